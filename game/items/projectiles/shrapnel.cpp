/*
 * Spawns small bouncing pieces that hurt what they strike, either as a flak volley or singly from
 * a bomb. Both ways use the same kind and touch handler, and both end in limit_life, which sets a
 * random time for removal. Flak pieces go through one more step: they leave with a common velocity
 * and keep their own sideways push in movedir until Shrapnel_Think adds it.
 */
#include "game/items/projectiles/shrapnel.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/random.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"
#include "game/world/gibs.h"

namespace {

constexpr Hit SHRAPNEL_HIT{.damage = 20, .knockback = 8, .means = mod_hg_splash};
constexpr float LIFETIME = 3;           // seconds
constexpr float LIFETIME_SPREAD = 1.5F; // either way

// Flak leaves the barrel as one lump and opens into a cloud on the way.
constexpr float FLAK_OPENING_DELAY = 0.2F;   // seconds
constexpr float FLAK_VERTICAL_SPREAD = 100;  // units a second
constexpr float FLAK_HORIZONTAL_SPREAD = 80; // units a second
constexpr int FLAK_SPEED_PER_LIFT = 6;
constexpr float FLAK_SPIN = 300; // degrees a second, at most

void shrapnel_touch(GameEntity* piece, GameEntity* other, const Contact& contact)
{
    // A piece at rest is harmless. One that strikes nothing it can hurt is kept and bounces on.
    if (!piece->velocity.is_zero() && strike(piece, other, contact, SHRAPNEL_HIT))
        G_FreeEdict(piece);
}

constexpr ProjectileKind SHRAPNEL{
    .classname = "shrapnel",
    .model = DEBRIS_SMALL,
    .movetype = MOVE_BOUNCE,
    .touch = saved<shrapnel_touch>,
};

void limit_life(GameEntity* piece)
{
    // Between 1.5 and 4.5 seconds. For flak this counts from the opening of the cloud, not from
    // the shot.
    free_after(piece, LIFETIME + LIFETIME_SPREAD * random_signed());
}

void Shrapnel_Think(GameEntity* piece)
{
    piece->velocity += piece->movedir;
    limit_life(piece);
}

} // namespace

void fire_flakcannon(GameEntity* shooter, Vec3 start, Vec3 dir, int count, int speed)
{
    const Axes axes = AngleVectors(vectoangles(dir));
    // Whole-number division: a speed of 1000 gives a lift of 166.
    const int lift = speed / FLAK_SPEED_PER_LIFT;
    const Vec3 velocity = axes.forward * static_cast<float>(speed) + axes.up * static_cast<float>(lift);
    for (int fired = 0; fired < count; ++fired) {
        GameEntity* piece = spawn_projectile(shooter, start, velocity, SHRAPNEL);
        piece->angular_velocity = random_signed_vector() * FLAK_SPIN;
        piece->s.angles = random_signed_vector() * 360;
        // Here movedir is no unit direction but a change of velocity, up to 100 up or down and 80
        // to either side.
        piece->movedir = axes.up * (random_signed() * FLAK_VERTICAL_SPREAD);
        piece->movedir += axes.right * (random_signed() * FLAK_HORIZONTAL_SPREAD);
        set_think(piece, saved<Shrapnel_Think>, FLAK_OPENING_DELAY);
        gi.linkentity(piece);
    }
}

void throw_shrapnel(GameEntity* owner, Vec3 origin, Vec3 velocity)
{
    GameEntity* piece = spawn_projectile(owner, origin, velocity, SHRAPNEL);
    piece->s.effects = EFFECT_GRENADE_TRAIL;
    piece->angular_velocity = TUMBLE;
    // There is no cloud to open, so the life of the piece is limited from the start.
    limit_life(piece);
    gi.linkentity(piece);
}
