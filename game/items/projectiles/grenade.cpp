/*
 * Launches grenades that share one touch and one timer function. They go off on touching something
 * that takes damage or when the timer runs out, and otherwise bounce with a sound. Spawn flags set
 * by fire_grenade2 mark hand grenades and choose their bounce sound and means of death.
 */
#include "game/items/projectiles/grenade.h"

#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"

namespace {

// Spawn flags.
constexpr std::uint32_t GRENADE_HAND = 0x1;
// Set only along with GRENADE_HAND, and looked at only when that is set.
constexpr std::uint32_t GRENADE_HELD = 0x2;

const char* bounce_sound(const GameEntity* grenade)
{
    // The double impact and mini grenades lack the flag, so they sound like launched ones despite
    // their hand grenade model.
    if (!(grenade->spawnflags & GRENADE_HAND))
        return GRENADE_BOUNCE_SOUND;
    return random_fraction() > 0.5F ? "weapons/hgrenb1a.wav" : "weapons/hgrenb2a.wav";
}

void Grenade_Explode(GameEntity* grenade)
{
    if (grenade->spawnflags & GRENADE_HAND)
        detonate(grenade, mod_handgrenade,
                 grenade->spawnflags & GRENADE_HELD ? mod_held_grenade : mod_hg_splash);
    else
        detonate(grenade, mod_grenade, mod_g_splash);
    end_in_explosion(grenade, GRENADE_EXPLOSION);
}

void Grenade_Touch(GameEntity* grenade, GameEntity* other, const Contact& contact)
{
    if (grenade_finds_victim(grenade, other, contact, CHANNEL_VOICE))
        Grenade_Explode(grenade);
}

constexpr GrenadeKind plain_grenade(const char* classname, const char* model)
{
    return {.classname = classname,
            .model = model,
            .touch = saved<Grenade_Touch>,
            .on_timer = saved<Grenade_Explode>};
}

constexpr GrenadeKind LAUNCHER_GRENADE = plain_grenade("grenade", GRENADE_MODEL);
constexpr GrenadeKind HAND_GRENADE = plain_grenade("hgrenade", HAND_GRENADE_MODEL);
constexpr GrenadeKind DOUBLE_IMPACT_GRENADE = plain_grenade(DOUBLE_IMPACT_CLASS, HAND_GRENADE_MODEL);
constexpr GrenadeKind MINI_GRENADE = plain_grenade("minigrenade", HAND_GRENADE_MODEL);

} // namespace

// True only when the grenade should go off, with its enemy then set to the victim. On false the
// caller must leave the grenade alone: begin_touch has ended the touch, or it has merely bounced.
bool grenade_finds_victim(GameEntity* grenade, GameEntity* other, const Contact& contact, int channel)
{
    if (!begin_touch(grenade, other, contact))
        return false;
    if (other->takes_damage == TAKEDMG_NO) {
        play_sound(grenade, channel, bounce_sound(grenade));
        return false;
    }
    grenade->enemy = other;
    return true;
}

void fire_grenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot)
{
    launch_grenade(shooter, start, dir, shot, LAUNCHER_GRENADE);
}

void fire_grenade2(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot, bool held)
{
    GameEntity* grenade = launch_grenade(shooter, start, dir, shot, HAND_GRENADE);
    grenade->spawnflags = held ? GRENADE_HAND | GRENADE_HELD : GRENADE_HAND;
    grenade->s.sound = gi.soundindex("weapons/hgrenc1b.wav");
    // With no time left it goes off within this call, so the flags have to be set above for the
    // right means of death.
    if (shot.timer <= 0)
        Grenade_Explode(grenade);
    else
        play_sound(shooter, CHANNEL_WEAPON, "weapons/hgrent1a.wav");
}

void fire_grenade3(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot)
{
    launch_grenade(shooter, start, dir, shot, DOUBLE_IMPACT_GRENADE);
}

void fire_minigrenade(GameEntity* shooter, Vec3 start, Vec3 offset, const GrenadeShot& shot)
{
    // The shot's speed becomes the upward part: an offset of {30, 0, 0} and a speed of 120 give
    // {30, 0, 120}.
    toss_grenade(shooter, start, offset + Vec3{0, 0, static_cast<float>(shot.speed)}, shot, MINI_GRENADE);
}
