/*
 * Launches a spinning rocket that explodes on anything but flesh. In flesh it deals an entry hit,
 * sticks, and passes from its touch handler to its think, which drills the victim a little at a
 * time. It explodes once its two seconds are over or the victim is gone or no longer solid.
 * Between thinks, enemy holds the victim, fuse_time the end of the drilling and count the turn of
 * the sound.
 */
#include "game/items/projectiles/perforator.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"
#include "game/items/projectiles/rocket.h"

namespace {

constexpr Vec3 DRILL_SPIN{0, 0, 800}; // degrees a second
constexpr float DRILL_TIME = 2;       // seconds
constexpr int ENTRY_DAMAGE = 10;
constexpr int DRILL_DAMAGE = 3; // every frame
constexpr int MONSTER_DRILL_DAMAGE = 1;
constexpr std::uint32_t DRILL_FLAGS =
    DMGFLAG_NO_KNOCKBACK | DMGFLAG_ARMOR_AND_HEALTH | DMGFLAG_NO_POWER_ARMOR;

void Perforator_Explode(GameEntity* rocket)
{
    detonate(rocket, mod_perforator_splash, mod_perforator_splash);
    end_in_explosion(rocket, ROCKET_EXPLOSION);
}

// Across the rocket, between its right and its top.
Vec3 blood_direction(const GameEntity* rocket)
{
    const Axes axes = AngleVectors(rocket->s.angles);
    // Only the ratio of the two numbers matters, as the sum is normalized: equal ones point
    // halfway between right and top.
    const auto right = static_cast<float>(std::rand());
    const auto up = static_cast<float>(std::rand());
    return normalized(axes.right * right + axes.up * up);
}

void Perforator_StuckThink(GameEntity* rocket)
{
    GameEntity* victim = rocket->enemy;
    // exists comes before the read of solid, so that a victim which has been removed is not looked
    // into.
    if (level.level_time > rocket->fuse_time || !exists(victim) || victim->solid == SOLIDITY_NONE)
        return Perforator_Explode(rocket);

    // A rocket whose owner has gone does not count as a monster's, and drills for 3 and not for 1.
    const bool is_monsters = exists(rocket->owner) && !is_player(rocket->owner);
    strike(rocket, victim, {.normal = blood_direction(rocket)},
           {.damage = is_monsters ? MONSTER_DRILL_DAMAGE : DRILL_DAMAGE,
            .flags = DRILL_FLAGS,
            .means = mod_perforator});

    // It is heard every other frame.
    if (rocket->count == 0)
        play_sound(rocket, CHANNEL_AUTO, "smack.wav");
    rocket->count = !rocket->count;
    think_again(rocket);
}

void Perforator_Touch(GameEntity* rocket, GameEntity* other, const Contact& contact)
{
    if (!begin_impact(rocket, other, contact))
        return;
    // Corpses count as flesh too, so a dead body is drilled, while a crate that can be damaged
    // sets the rocket off.
    const bool is_flesh = is_creature(other) || other->dead_state != DEADSTATE_ALIVE;
    if (other->takes_damage == TAKEDMG_NO || !is_flesh)
        return Perforator_Explode(rocket);

    rocket->enemy = other;
    strike(rocket, other, {}, {.damage = ENTRY_DAMAGE, .means = mod_perforator});
    // It has to sit inside the victim without colliding with it. The link at the end tells the
    // engine of the change.
    rocket->solid = SOLIDITY_NONE;
    // Set before the first drilling think, which compares it with the time: a hit at 10 seconds
    // drills until 12 have passed.
    rocket->fuse_time = level.level_time + DRILL_TIME;
    set_think(rocket, saved<Perforator_StuckThink>);
    Stick(rocket, other);
    rocket->angular_velocity = DRILL_SPIN;
    gi.linkentity(rocket);
}

constexpr ProjectileKind PERFORATOR = rocket_kind("perforator", saved<Perforator_Touch>);

} // namespace

void fire_perforator(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot)
{
    GameEntity* rocket = spawn_rocket(shooter, start, dir, shot, PERFORATOR);
    rocket->angular_velocity = DRILL_SPIN;
    launch_missile(rocket);
}
