// The four techs, of which a player may hold one.
#pragma once

#include "game/records/item.h"

void CTFSetupTechSpawn();
void TechThink(GameEntity* tech);
void CTFRespawnTech(GameEntity* tech);
bool CTFPickup_Tech(GameEntity* tech, GameEntity* player);
void CTFDrop_Tech(GameEntity* player, const ItemDef* item);
void CTFDeadDropTech(GameEntity* player);

// The tech that the player holds, or null.
const ItemDef* CTFWhat_Tech(const GameEntity* player);
void SetTechStat(GameEntity* player);

int CTFApplyResistance(GameEntity* victim, int damage);
int CTFApplyStrength(const GameEntity* attacker, int damage);
bool CTFApplyStrengthSound(GameEntity* player);
bool CTFApplyHaste(const GameEntity* player);
void CTFApplyHasteSound(GameEntity* player);
bool CTFHasRegeneration(const GameEntity* player);
void CTFApplyRegeneration(GameEntity* player);
