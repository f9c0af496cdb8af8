/*
 * Flies the BFG's ball and plays its explosion. In flight bfg_think fires lasers at targets
 * nearby; on impact bfg_touch deals the blast and hands over to become_bfg_explosion. From then on
 * bfg_explode steps through the sprite's frames, and the first step deals the flash damage from
 * the splash fields that fire_bfg has filled in. The ball stays one entity throughout, so its
 * owner and its splash values carry over from flight to explosion.
 */
#include "game/items/projectiles/bfg_ball.h"

#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/core/sound.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"
#include "game/items/projectiles/piercing_laser.h"
#include "game/player/classes/class_table.h"

namespace {

constexpr float LASER_REACH = 256; // within which the ball picks its targets
constexpr int LASER_DAMAGE = 10;
constexpr int DEATHMATCH_LASER_DAMAGE = 5;
constexpr int LASER_SPARKS = 4;
constexpr int BLAST_DAMAGE = 200;

// The frames of the explosion's sprite.
constexpr int FRAME_FLASH = 0;
constexpr int FRAME_FADED = 5;

bool draws_laser(const GameEntity* ball, const GameEntity* ent)
{
    if (ent == ball || ent == ball->owner || ent->takes_damage == TAKEDMG_NO)
        return false;
    // Besides creatures, explosive boxes draw the laser; those whom CheckTeamDamage protects from
    // the owner do not.
    return (is_creature(ent) || is_class(ent, "misc_explobox")) &&
           !CheckTeamDamage(ent, if_present(ball->owner));
}

void fire_bfg_laser(GameEntity* ball, const GameEntity* target)
{
    const Vec3 origin = ball->s.origin;
    // The laser runs through the target's centre and may burn others on its way. The owner is
    // spared but still counts as the attacker.
    const LaserEnd end = burn_through({.source = ball,
                                       .attacker = ball->owner,
                                       .spared = ball->owner,
                                       .start = origin,
                                       .dir = normalized(box_centre(target) - origin),
                                       .damage = deathmatch ? DEATHMATCH_LASER_DAMAGE : LASER_DAMAGE,
                                       .means = mod_bfg_laser});
    if (end.is_stopped)
        show_laser_sparks(ball, end.trace, LASER_SPARKS);
    show_trail(TEMP_BFG_LASER, origin, end.trace.endpos, those_hearing(origin));
}

void bfg_think(GameEntity* ball)
{
    // Comes before the early return, so the ball goes on thinking when the owner's class deals no
    // laser damage.
    think_again(ball);
    if (is_player(ball->owner) && class_of(ball->owner->client).dealtfactor[mod_bfg_laser] == 0)
        return;
    for (const GameEntity* ent : entities_within(ball->s.origin, LASER_REACH)) {
        if (draws_laser(ball, ent))
            fire_bfg_laser(ball, ent);
    }
}

void deal_flash_damage(GameEntity* ball)
{
    // The radius is a divisor below, so zero must not get through.
    if (ball->splash_radius <= 0)
        return;
    for (GameEntity* victim : entities_within(ball->s.origin, ball->splash_radius)) {
        // Looked up anew for each victim, because damage to an earlier one may have removed the
        // owner.
        GameEntity* owner = if_present(ball->owner);
        if (victim->takes_damage == TAKEDMG_NO || victim == owner)
            continue;
        // The victim must be open to the ball and, while the owner is present, to the owner too,
        // so cover from either one protects.
        if (!CanDamage(victim, ball) || (owner && !CanDamage(victim, owner)))
            continue;

        const float distance = distance_between(ball->s.origin, box_centre(victim));
        // The square root makes the damage fall quickly near the centre. With 500 points and a
        // radius of 1000, a victim at 250 takes 500 * (1 - 0.5) = 250, where a linear fall would
        // leave 375.
        const float points =
            static_cast<float>(ball->splash_dmg) * (1 - std::sqrt(distance / ball->splash_radius));
        show_effect(TEMP_BFG_EXPLOSION, victim->s.origin, those_hearing(victim->s.origin));
        T_Damage(victim, {.inflictor = ball,
                          .attacker = owner,
                          .dir = ball->velocity,
                          .point = victim->s.origin,
                          .damage = truncated(points),
                          .flags = DMGFLAG_ENERGY,
                          .means = mod_bfg_effect});
    }
}

void bfg_explode(GameEntity* ball)
{
    // The frame number doubles as the state: it is FRAME_FLASH on the first call alone, so the
    // damage is dealt once.
    if (ball->s.frame == FRAME_FLASH)
        deal_flash_damage(ball);
    // The frame goes from 0 to 5 in five calls. The last one shows the faded frame for one more
    // frame time and then lets the entity go.
    if (++ball->s.frame < FRAME_FADED)
        think_again(ball);
    else
        free_after(ball, FRAME_TIME);
}

void bfg_touch(GameEntity* ball, GameEntity* other, const Contact& contact)
{
    if (!begin_impact(ball, other, contact))
        return;
    strike(ball, other, contact, {.damage = BLAST_DAMAGE, .means = mod_bfg_blast});
    // Passes over the entity just struck, which has already taken the direct hit.
    T_RadiusDamage(ball, if_present(ball->owner), BLAST_DAMAGE, other, BFG_BLAST_RADIUS, mod_bfg_blast);
    play_sound(ball, CHANNEL_VOICE, BFG_BLAST_SOUND);

    // Moves the ball back by one frame of flight, away from the surface. This needs the velocity
    // that the next line clears.
    ball->s.origin -= ball->velocity * FRAME_TIME;
    ball->velocity = {};
    // The automatic cycling has to stop, because bfg_explode now sets the frames itself.
    ball->s.effects &= ~EFFECT_CYCLE_FRAMES_FAST;
    ball->enemy = other;
    become_bfg_explosion(ball);
}

constexpr ProjectileKind BFG_BALL{
    .classname = "bfg blast",
    .model = "sprites/s_bfg1.sp2",
    .sound = BFG_FLIGHT_SOUND,
    .effects = EFFECT_BFG_GLOW | EFFECT_CYCLE_FRAMES_FAST,
    .touch = saved<bfg_touch>,
};

} // namespace

// Turns a projectile into the explosion. Its origin, owner and splash fields must be right
// beforehand, since the first bfg_explode reads them; without a splash radius it is only a show.
void become_bfg_explosion(GameEntity* projectile)
{
    projectile->solid = SOLIDITY_NONE;
    projectile->touch = nullptr;
    projectile->s.modelindex = gi.modelindex("sprites/s_bfg3.sp2");
    projectile->s.frame = FRAME_FLASH;
    projectile->s.sound = 0;
    set_think(projectile, saved<bfg_explode>);
    gi.linkentity(projectile);
    show_effect(TEMP_BFG_BIG_EXPLOSION, projectile->s.origin, those_seeing(projectile->s.origin));
}

// The damage and the radius given here feed the flash; the direct hit and the blast use constants
// of their own.
void fire_bfg(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, float damage_radius)
{
    GameEntity* ball = spawn_missile(shooter, start, dir, speed, BFG_BALL);
    ball->splash_dmg = damage;
    ball->splash_radius = damage_radius;
    ball->teammaster = ball;
    set_think(ball, saved<bfg_think>);
    // Comes last, when the think and the splash values are in place.
    launch_missile(ball);
}
