// All damage in the game goes through here. Any of these calls may free any entity.
#pragma once

#include "game/engine/presentation.h"
#include "game/records/damage.h"

// The MeansOfDeath of the damage being dealt, with MODFLAG_FRIENDLYFIRE between team mates.
extern int meansOfDeath;

void T_Damage(GameEntity* target, Blow blow);

// Hurts everything around the inflictor that it can reach: half a point less for each unit of distance,
// and the attacker by half. The second only hurts what stands in liquid without an environment suit.
void T_RadiusDamage(GameEntity* inflictor, GameEntity* attacker, float damage, const GameEntity* ignore,
                    float radius, MeansOfDeath means);
void T_WaterRadiusDamage(GameEntity* inflictor, GameEntity* attacker, float damage, const GameEntity* ignore,
                         float radius, MeansOfDeath means);

bool is_invulnerable(const GameEntity* ent);

// Whether protection or the team rules keep every ordinary blow of the attacker, who may be null, from
// hurting.
bool is_safe_from(const GameEntity* target, const GameEntity* attacker);

// Whether no wall stands between a blast and the target.
bool CanDamage(const GameEntity* target, const GameEntity* inflictor);
bool can_damage_from(const GameEntity* target, Vec3 point, const GameEntity* pass);

// Whether the two are different players of one capture-the-flag team.
bool CheckTeamDamage(const GameEntity* target, const GameEntity* attacker);

// Counts a monster's death, lets it drop its item and fire its death target, and runs the die callback.
void Killed(GameEntity* target, GameEntity* inflictor, GameEntity* attacker, int damage, Vec3 point);

// The sound and the shards of a frozen creature's ice breaking, by its death or by the thaw.
void break_ice(GameEntity* ent);

// Ends a medic's hold on a corpse, which may be null.
void cleanupHealTarget(GameEntity* corpse);
