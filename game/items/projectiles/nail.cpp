/*
 * Launches a nail that carries its damage and means of death on the entity, where the touch
 * handler reads them back to strike what it meets before it frees the nail.
 */
#include "game/items/projectiles/nail.h"

#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"

namespace {

constexpr float NAIL_LIFETIME = 6; // seconds

// A nail keeps its means of death in count.
void spike_touch(GameEntity* nail, GameEntity* other, const Contact& contact)
{
    if (!begin_impact(nail, other, contact))
        return;
    const auto means = static_cast<MeansOfDeath>(nail->count);
    const Hit hit{.damage = nail->dmg, .knockback = 1, .flags = DMGFLAG_BULLET, .means = means};
    // The gunshot effect needs a surface normal, and it is shown only when the strike reports
    // false.
    if (!strike(nail, other, contact, hit) && contact.has_surface)
        show_impact(TEMP_GUNSHOT, nail->s.origin, contact.normal);
    G_FreeEdict(nail);
}

constexpr ProjectileKind NAIL{.model = NAIL_MODEL, .touch = saved<spike_touch>};

} // namespace

void fire_nail(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, MeansOfDeath means)
{
    GameEntity* nail = spawn_missile(shooter, start, normalized(dir), speed, NAIL);
    nail->dmg = damage;
    nail->count = means;
    nail->enemy = shooter;
    free_after(nail, NAIL_LIFETIME);
    launch_missile(nail);
    // This comes last, since a blocked muzzle runs the touch at once and that can free the nail.
    touch_if_muzzle_blocked(nail);
}
