// Things that burn: creatures on fire, drops, clouds and balls of flame, and the nuke's flash.
// Whoever is credited with a fire may be null, or gone by the time it hurts.
#pragma once

#include "game/records/callbacks.h"
#include "game/records/damage.h"

// One hit of fire: base points, and 1 to extra more unless extra is 0.
struct FireDamage {
    int extra = 0;
    int base = 0;
    int ignite_chance = 0; // percent

    constexpr FireDamage operator*(int factor) const
    {
        return {extra * factor, base * factor, ignite_chance * factor};
    }
};

// What a fireball or a piece of a cloud carries, and hands on to the drop that it throws.
struct Fuel {
    FireDamage direct;    // for what it touches
    FireDamage around;    // for everything within its radius
    int drop_chance = 0;  // percent: that it throws a burning drop
    int burst_chance = 0; // percent: that the drop bursts on a brush instead of lying there
};

struct FlameCloud {
    int pieces = 0;
    float width = 0; // of the box that they are scattered in
    float height = 0;
    float delay = 0;        // seconds before a piece bursts
    float random_delay = 0; // and up to this many more
    bool burning = false;   // a bursting piece burns what is around it
    Fuel fuel;
};

struct Flash {
    float ignite_radius = 0;
    float damage_radius = 0;
    float flash_radius = 0; // within which players are dazzled and monsters flinch
    int damage = 0;
    MeansOfDeath means = mod_unknown;
};

void FYR_Ignite(GameEntity* target, GameEntity* attacker, Vec3 point);

// True for what cannot burn at this moment.
bool FYR_Inflammable(const GameEntity* ent);

bool FYR_InWater(const GameEntity* ent);

void FYR_FlameCloud(GameEntity* master, Vec3 point, const FlameCloud& cloud);

// The effects are drawn at effect_point.
void FYR_FlashExplosion(GameEntity* attacker, Vec3 point, Vec3 effect_point, const GameEntity* ignore,
                        const Flash& flash);

// Stores the fuel, and the radius that it burns within, in a fire entity: pos_start, pos_end, count, dmg
// and splash_radius.
void load_fuel(GameEntity* fire, const Fuel& fuel, float radius);

// The touch of a missile that has fuel and a master.
void FYR_FireballTouch(GameEntity* ball, GameEntity* other, const Contact& contact);

// Each turns a fire entity into its ending, in place.
void FYR_BecomeSmoke(GameEntity* fire);
void FYR_BecomeSteam(GameEntity* fire);

void FYR_KillAllFires();
