// The four techs. Each exists once, lying in the map or held by a player, who may hold only one.
#pragma once

#include "game/records/item.h"

// Once for every map.
void CTFSetupTechSpawn();

// Both move a lying tech to a deathmatch spot. Where there is none, the first leaves it and the second
// frees it.
void TechThink(GameEntity* tech);
void CTFRespawnTech(GameEntity* tech);

bool CTFPickup_Tech(GameEntity* tech, GameEntity* player);
void CTFDrop_Tech(GameEntity* player, const ItemDef* item);
void CTFDeadDropTech(GameEntity* player);

// The tech that the player holds, or null.
const ItemDef* CTFWhat_Tech(const GameEntity* player);
void SetTechStat(GameEntity* player);

// What the techs do. Each accepts any entity, and null.
int CTFApplyResistance(GameEntity* victim, int damage);
int CTFApplyStrength(const GameEntity* attacker, int damage);
bool CTFApplyStrengthSound(GameEntity* player); // true when the player holds the Power Amplifier
bool CTFApplyHaste(const GameEntity* player);
void CTFApplyHasteSound(GameEntity* player);
bool CTFHasRegeneration(const GameEntity* player);
void CTFApplyRegeneration(GameEntity* player);
