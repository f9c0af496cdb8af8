/*
 * Launches four grenades that share the launching code but differ in their handlers for touch and
 * timer. For the cluster, rail and BFG grenades, a touch that finds a victim runs the same
 * explosion as the timer. The sticking grenade fastens itself to what it touches and leaves the
 * explosion to the timer. The cluster and rail grenades add smaller grenades or rail shots after
 * their blast and are freed last, while the BFG grenade's entity lives on as a BFG explosion.
 */
#include "game/items/projectiles/special_grenades.h"

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/projectiles/bfg_ball.h"
#include "game/items/projectiles/grenade.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"
#include "game/items/projectiles/rail.h"

namespace {

// The last piece has gone full circle and shares the heading of the first.
constexpr float CLUSTER_HEADINGS[] = {0, 72, 144, 216, 288, 360};
// The middle values: scatter_cluster varies speed and timer for each piece.
constexpr GrenadeShot CLUSTER_PIECE{.damage = 75, .speed = 400, .timer = 1, .damage_radius = 125};
constexpr float CLUSTER_OUTWARD_SPEED = 50;
constexpr float CLUSTER_SPEED_SPREAD = 90;
constexpr float CLUSTER_TIMER_SPREAD = 0.5F; // seconds

constexpr int RAIL_SHOTS = 10;
constexpr int RAIL_DAMAGE = 40;
constexpr int RAIL_KICK = 120;
constexpr float RAIL_PITCH = -5;  // degrees: a little upwards, to clear the floor
constexpr float RAIL_SCATTER = 2; // degrees

constexpr Vec3 STUCK_SPIN{0, 0, 100}; // degrees a second

constexpr int BFG_FLASH_DAMAGE = 200;
constexpr float BFG_FLASH_RADIUS = 800;

void scatter_cluster(const GameEntity* grenade)
{
    for (const float heading : CLUSTER_HEADINGS) {
        // A fresh copy for each heading, so that the random changes do not add up from piece to
        // piece.
        GrenadeShot piece = CLUSTER_PIECE;
        // From 310 to 490, cut to a whole number. The timer below comes to between 0.5 and 1.5
        // seconds.
        piece.speed = truncated(static_cast<float>(piece.speed) + random_signed() * CLUSTER_SPEED_SPREAD);
        piece.timer += random_signed() * CLUSTER_TIMER_SPREAD;
        // Level with the floor. Scaled by the outward speed, the vector handed on is 50 long and
        // not a unit direction.
        const Vec3 outward{cos_degrees(heading), sin_degrees(heading), 0};
        fire_minigrenade(if_present(grenade->owner), grenade->s.origin, outward * CLUSTER_OUTWARD_SPEED,
                         piece);
    }
}

void ClusterGrenade_Explode(GameEntity* grenade)
{
    // The blast comes before the pieces exist, so it cannot hit them. The grenade is freed last
    // because scatter_cluster still reads its owner and origin.
    detonate(grenade, mod_clustergrenades, mod_clustergrenades);
    show_explosion(grenade, GRENADE_EXPLOSION);
    scatter_cluster(grenade);
    G_FreeEdict(grenade);
}

void ClusterGrenade_Touch(GameEntity* grenade, GameEntity* other, const Contact& contact)
{
    // Grenades of this class from the same owner pass without setting each other off.
    if (is_class(other, DOUBLE_IMPACT_CLASS) && other->owner == grenade->owner)
        return;
    if (grenade_finds_victim(grenade, other, contact, CHANNEL_WEAPON))
        ClusterGrenade_Explode(grenade);
}

void fire_rail_ring(const GameEntity* grenade)
{
    // 36 degrees. Shot 3, for instance, heads for 108 degrees, give or take 2, with a pitch
    // between -7 and -3.
    constexpr float STEP = 360.0F / RAIL_SHOTS;
    for (int shot = 0; shot < RAIL_SHOTS; ++shot) {
        const Vec3 angles{RAIL_PITCH + random_signed() * RAIL_SCATTER,
                          STEP * static_cast<float>(shot) + random_signed() * RAIL_SCATTER, 0};
        // The owner is looked up for each shot, since the shots before it may have changed
        // matters.
        fire_rail(if_present(grenade->owner), explosion_point(grenade), forward_of(angles), RAIL_DAMAGE,
                  RAIL_KICK);
    }
}

void RailGrenade_Explode(GameEntity* grenade)
{
    detonate(grenade, mod_railgrenades, mod_railgrenades);
    show_explosion(grenade, GRENADE_EXPLOSION);
    fire_rail_ring(grenade);
    G_FreeEdict(grenade);
}

void RailGrenade_Touch(GameEntity* grenade, GameEntity* other, const Contact& contact)
{
    if (grenade_finds_victim(grenade, other, contact, CHANNEL_VOICE))
        RailGrenade_Explode(grenade);
}

void StickingGrenade_Explode(GameEntity* grenade)
{
    // It fell off a victim that was removed, whose slot may be another's by now.
    if (grenade->movetype != MOVE_STUCK)
        grenade->enemy = nullptr;
    detonate(grenade, mod_stickinggrenades, mod_stickinggrenades);
    end_in_explosion(grenade, GRENADE_EXPLOSION);
}

void StickingGrenade_Touch(GameEntity* grenade, GameEntity* other, const Contact& contact)
{
    if (!begin_touch(grenade, other, contact))
        return;
    // On something that cannot be hurt the grenade makes its bounce sound and has no enemy.
    // Otherwise the victim is remembered as enemy until the timer runs out.
    if (other->takes_damage == TAKEDMG_NO)
        play_sound(grenade, CHANNEL_VOICE, GRENADE_BOUNCE_SOUND);
    else
        grenade->enemy = other;
    // Once stuck, the grenade no longer blocks anything. The link at the end passes the change on
    // to the world.
    grenade->solid = SOLIDITY_NONE;
    Stick(grenade, other);
    grenade->angular_velocity = STUCK_SPIN;
    gi.linkentity(grenade);
}

void BFGrenade_Explode(GameEntity* grenade)
{
    make_impact_noise(grenade->owner, grenade->s.origin);
    // The enemy gets a blow of its own, without knockback or damage flags, and is therefore left
    // out of the radius damage below.
    if (Blow blow = direct_blast(grenade, mod_bfgrenades); blow.damage > 0) {
        blow.knockback = 0;
        blow.flags = 0;
        T_Damage(grenade->enemy, blow);
    }
    T_RadiusDamage(grenade, if_present(grenade->owner), static_cast<float>(grenade->dmg), grenade->enemy,
                   BFG_BLAST_RADIUS, mod_bfgrenades);
    show_explosion(grenade, GRENADE_EXPLOSION);

    // The same sound on two channels: a second one on the same channel would cut off the first.
    play_sound(grenade, CHANNEL_VOICE, BFG_BLAST_SOUND);
    play_sound(grenade, CHANNEL_ITEM, BFG_BLAST_SOUND);
    grenade->movetype = MOVE_NONE;
    // The first blast is over, so the splash fields can take the values for the BFG explosion that
    // follows. The grenade is not freed here, as become_bfg_explosion goes on using the entity.
    grenade->splash_dmg = BFG_FLASH_DAMAGE;
    grenade->splash_radius = BFG_FLASH_RADIUS;
    become_bfg_explosion(grenade);
}

void BFGrenade_Touch(GameEntity* grenade, GameEntity* other, const Contact& contact)
{
    if (grenade_finds_victim(grenade, other, contact, CHANNEL_VOICE))
        BFGrenade_Explode(grenade);
}

// Each kind pairs a touch handler with a timer handler. This one also sets a classname of its own.
constexpr GrenadeKind CLUSTER_GRENADE{
    .classname = "cluster", .touch = saved<ClusterGrenade_Touch>, .on_timer = saved<ClusterGrenade_Explode>};
constexpr GrenadeKind RAIL_GRENADE{.touch = saved<RailGrenade_Touch>, .on_timer = saved<RailGrenade_Explode>};
constexpr GrenadeKind STICKING_GRENADE{.touch = saved<StickingGrenade_Touch>,
                                       .on_timer = saved<StickingGrenade_Explode>};
constexpr GrenadeKind BFG_GRENADE{.touch = saved<BFGrenade_Touch>, .on_timer = saved<BFGrenade_Explode>};

} // namespace

void fire_clustergrenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot)
{
    launch_grenade(shooter, start, dir, shot, CLUSTER_GRENADE);
}

void fire_railgrenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot)
{
    launch_grenade(shooter, start, dir, shot, RAIL_GRENADE);
}

void fire_stickinggrenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot)
{
    launch_grenade(shooter, start, dir, shot, STICKING_GRENADE);
}

void fire_bfgrenade(GameEntity* shooter, Vec3 start, Vec3 dir, const GrenadeShot& shot)
{
    GameEntity* grenade = launch_grenade(shooter, start, dir, shot, BFG_GRENADE);
    // Added to the effects that the launch has set, so that those are kept.
    grenade->s.effects |= EFFECT_SHELL;
    grenade->s.renderfx |= RENDER_SHELL_GREEN;
}
