// After its first bounce a bolt has no owner and can hit who fired it. Its enemy keeps the credit.
#include "game/items/projectiles/pulse_bolt.h"

#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/core/random.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"

namespace {

constexpr float LIFETIME = 6; // seconds
constexpr int FIRST_SPARK_COLOUR = 0xE4;
constexpr int SPARK_COLOURS = 4;

void pulserifle_sparks(GameEntity* bolt)
{
    // The four colours run from 0xE4 to 0xE7.
    show_spray(TEMP_PULSE_SPARKS, 0, bolt->s.origin, {}, FIRST_SPARK_COLOUR + random_below(SPARK_COLOURS));
    G_FreeEdict(bolt);
}

void pulserifle_touch(GameEntity* bolt, GameEntity* other, const Contact& contact)
{
    if (!begin_touch(bolt, other, contact))
        return;
    // The noise and the hit go by enemy, because owner is null after the first bounce.
    make_impact_noise(bolt->enemy, bolt->s.origin);
    const Hit hit{.damage = bolt->dmg, .knockback = 1, .flags = DMGFLAG_ENERGY, .means = mod_pulserifle};
    // A strike that reports false leaves the bolt in flight, to bounce on.
    if (strike_for(bolt->enemy, bolt, other, contact, hit))
        return G_FreeEdict(bolt);

    // The engine lets a missile pass through its owner, so this is what makes the shooter solid to
    // the bolt.
    bolt->owner = nullptr;
    if (contact.has_surface)
        show_impact(TEMP_SPARKS, bolt->s.origin, contact.normal);
}

constexpr ProjectileKind PULSE_BOLT{
    .model = NAIL_MODEL,
    .sound = BOLT_FLIGHT_SOUND,
    .movetype = MOVE_WALLBOUNCE,
    .renderfx = RENDER_FULL_BRIGHT,
    .touch = saved<pulserifle_touch>,
};

} // namespace

void fire_pulserifle(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, std::uint32_t effect)
{
    GameEntity* bolt = spawn_missile(shooter, start, normalized(dir), speed, PULSE_BOLT);
    bolt->s.effects = effect;
    bolt->dmg = damage;
    // Set before the launch, since the touch handler relies on it and may run within this very
    // call.
    bolt->enemy = shooter;
    // Bounces do not restart this timer: the bolt gets six seconds in all and then ends in sparks.
    set_think(bolt, saved<pulserifle_sparks>, LIFETIME);
    launch_missile(bolt);
    // Nothing may use the bolt after this, as a touch at the muzzle can free it.
    touch_if_muzzle_blocked(bolt);
}
