// What armor takes of a blow. Both functions spend the armor, show its sparks and return the points saved.
#pragma once

#include "game/engine/presentation.h"
#include "game/records/damage.h"

int absorb_by_power_armor(GameEntity* target, const Blow& blow, int damage);
int absorb_by_body_armor(GameEntity* target, const Blow& blow, int damage);

// A power screen only covers the front.
bool power_screen_covers(const GameEntity* target, Vec3 point);

// Sparks or blood where the blow lands.
void SpawnDamage(TempEntity kind, const Blow& blow);

inline TempEntity sparks_of(const Blow& blow)
{
    return blow.flags & DMGFLAG_BULLET ? TEMP_BULLET_SPARKS : TEMP_SPARKS;
}
