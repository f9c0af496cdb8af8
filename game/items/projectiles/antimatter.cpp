// The shot arrives at once; a moment later a blast follows where it struck, and spares what it struck.
#include "game/items/projectiles/antimatter.h"

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/items/projectiles/bullet_path.h"
#include "game/items/projectiles/impact.h"

namespace {

constexpr int BLAST_DAMAGE = 80;
constexpr float BLAST_RADIUS = 100;
constexpr float BLAST_SETBACK = 4;
constexpr float BLAST_DELAY = 0.1F; // seconds
constexpr float BLAST_DELAY_SPREAD = 0.3F;

void BombExplosion(GameEntity* blast)
{
    // The struck entity is passed as the one to spare, as it took the shot itself. The shooter may
    // be gone by now, hence if_present.
    T_RadiusDamage(blast, if_present(blast->owner), static_cast<float>(blast->dmg), blast->enemy,
                   blast->splash_radius, mod_antimatter);
    end_in_explosion(blast, ROCKET_EXPLOSION);
}

void plant_blast(GameEntity* shooter, Vec3 dir, const TraceResult& end)
{
    GameEntity* blast = G_Spawn();
    // Steps back along the shot so that the blast does not start on the struck surface.
    blast->s.origin = end.endpos - dir * BLAST_SETBACK;
    blast->svflags = SVFLAG_NOCLIENT;
    blast->owner = shooter;
    blast->enemy = end.ent;
    blast->dmg = BLAST_DAMAGE;
    blast->splash_radius = BLAST_RADIUS;
    // A random fraction of 0.5 gives 0.1 + 0.3 * 0.5 = 0.25 seconds.
    set_think(blast, saved<BombExplosion>, BLAST_DELAY + BLAST_DELAY_SPREAD * random_fraction());
}

} // namespace

void fire_asha(GameEntity* shooter, Vec3 start, Vec3 dir, const BulletShot& shot)
{
    const BulletPath path = trace_bullet(shooter, start, dir, shot.spread, CHARGED_BULLET);
    if (path.has_struck()) {
        Blow blow = bullet_blow(shooter, dir, path, shot);
        // Drops the flags that bullet_blow has set, so this hit does not count as a bullet in
        // T_Damage.
        blow.flags = 0;
        T_Damage(path.end.ent, blow);
        plant_blast(shooter, dir, path.end);
    }
    // Runs after a miss as well, since the path may have crossed water.
    leave_bubbles(path);
}
