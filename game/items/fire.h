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

// An entity keeps a FireDamage in a Vec3 field.
Vec3 as_triple(FireDamage hit);
FireDamage from_triple(Vec3 triple);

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

constexpr const char* FIRE_MODEL = "models/fire/tris.md2";

// Sets the target burning for 30 seconds from now, unless it resists a fire that comes from that point.
void FYR_Ignite(GameEntity* target, GameEntity* attacker, Vec3 point);

// True for what cannot burn at this moment.
bool FYR_Inflammable(const GameEntity* ent);

bool FYR_InWater(const GameEntity* ent);

// A fire entity that belongs to its master. It is not solid, not linked, and has no model and no think.
GameEntity* spawn_fire(GameEntity* master, Vec3 origin);

// A fire whose master is gone becomes its own. Asked at every think, before the slot can be used again.
void FYR_CheckMaster(GameEntity* fire);

// One hit, which may also ignite; and one for everything that the fire reaches within the radius.
void FYR_BurnDamage(GameEntity* victim, GameEntity* fire, Vec3 point, FireDamage hit, std::uint32_t flags,
                    MeansOfDeath means);
void FYR_BurnRadius(GameEntity* fire, FireDamage hit, const GameEntity* ignore, float radius);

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
void FYR_BecomeSmallExplosion(GameEntity* fire); // steam, in liquid
void FYR_BecomeSmoke(GameEntity* fire);
void FYR_BecomeSteam(GameEntity* fire);

// Puts out everything that has caught fire. Drops and clouds run out by themselves.
void FYR_KillAllFires();
