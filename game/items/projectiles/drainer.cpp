// A dart's dmg is what it has left to drain. That runs down whether or not the dart still has a victim.
#include "game/items/projectiles/drainer.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/messages.h"
#include "game/core/sound.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"

namespace {

constexpr int DART_SPEED = 800;
constexpr float FLIGHT_TIME = 3;                                                   // seconds
constexpr Hit DRAIN{.damage = 2, .flags = DMGFLAG_NO_ARMOR, .means = mod_drainer}; // every frame
constexpr float DRAIN_VOLUME = 0.9F;

void fall_off(GameEntity* dart)
{
    dart->movetype = MOVE_TOSS;
    dart->enemy = dart->host = nullptr;
}

void drainer_dowork(GameEntity* dart)
{
    // A dart with 20 left drains 2 on each of ten thinks and is freed on the eleventh. With 5 it
    // drains three times, since the test comes before the subtraction.
    if (dart->dmg <= 0)
        return G_FreeEdict(dart);
    dart->dmg -= DRAIN.damage;
    dart->owner = if_present(dart->owner);
    // Scheduled before the victim is checked, so that a dart that has fallen off still runs down
    // and is freed.
    think_again(dart);

    if (!exists(dart->enemy) || dart->enemy->health < 1)
        return fall_off(dart);
    strike(dart, dart->enemy, {.normal = -forward_of(dart->s.angles)}, DRAIN);
    play_sound(dart, CHANNEL_AUTO, "drainer/drain.wav", ATTENUATION_NORMAL, DRAIN_VOLUME);
}

void bite(GameEntity* dart, GameEntity* victim)
{
    // No longer solid, the dart is not touched again while it sticks; the link below makes that
    // take effect.
    dart->solid = SOLIDITY_NONE;
    dart->enemy = victim;
    Stick(dart, victim);
    // Replaces the removal set at launch, so a dart that has bitten lasts as long as its dmg.
    set_think(dart, saved<drainer_dowork>);
    gi.linkentity(dart);
}

void drainer_touch(GameEntity* dart, GameEntity* other, const Contact& contact)
{
    if (!begin_touch(dart, other, contact))
        return;
    if (is_creature(other))
        return bite(dart, other);
    // What is not a creature takes all of dmg in one blow. If the strike does nothing, only the
    // impact is shown.
    if (!strike(dart, other, contact, {.damage = dart->dmg, .means = mod_hit}))
        show_impact(TEMP_GUNSHOT, dart->s.origin, contact.normal);
    G_FreeEdict(dart);
}

constexpr ProjectileKind DART{.model = "models/drainer/tris.md2", .touch = saved<drainer_touch>};

} // namespace

void fire_blooddrainer(GameEntity* shooter, Vec3 start, Vec3 dir, int damage)
{
    GameEntity* dart = spawn_missile(shooter, start, normalized(dir), DART_SPEED, DART);
    dart->dmg = damage;
    free_after(dart, FLIGHT_TIME);
    launch_missile(dart);
}
