/*
 * Translates a monster's aim, damage and speed into the arguments of the shared projectile
 * functions, then shows the muzzle flash at the same start point. Grenades and the rocket kinds
 * get a blast radius derived from their damage, while the BFG's caller states its own. The railgun
 * alone looks at where its muzzle is before it fires.
 */
#include "game/monsters/ai/weapons.h"

#include "game/core/collision.h"
#include "game/core/messages.h"
#include "game/items/projectiles/bfg_ball.h"
#include "game/items/projectiles/bolt.h"
#include "game/items/projectiles/bullet.h"
#include "game/items/projectiles/grenade.h"
#include "game/items/projectiles/napalm.h"
#include "game/items/projectiles/perforator.h"
#include "game/items/projectiles/rail.h"
#include "game/items/projectiles/rocket.h"

namespace {

constexpr float GRENADE_FUSE = 2.5F; // seconds

// Units by which a blast's radius exceeds its damage.
constexpr int GRENADE_REACH = 40;
// Half the reach of a grenade: at 50 damage a rocket's blast spans 70 units and a grenade's 90.
constexpr int ROCKET_REACH = 20;

// Shared by the four rocket functions, so a change here alters all of them. The blast carries the
// same damage as the rocket itself, and raising the damage widens the blast as well.
RocketShot warhead(Missile rocket)
{
    return {.damage = rocket.damage,
            .speed = rocket.speed,
            .radius_damage = rocket.damage,
            .damage_radius = static_cast<float>(rocket.damage + ROCKET_REACH)};
}

} // namespace

void monster_fire_bullet(GameEntity* self, Vec3 start, Vec3 dir, const BulletShot& shot, int flash)
{
    fire_bullet(self, start, dir, shot);
    show_monster_flash(self, flash, start);
}

// The shot describes a single pellet, so its damage is per pellet and the total depends on how
// many of the count hit.
void monster_fire_shotgun(GameEntity* self, Vec3 start, Vec3 dir, const BulletShot& pellet, int count,
                          int flash)
{
    fire_shotgun(self, start, dir, pellet, count);
    show_monster_flash(self, flash, start);
}

void monster_fire_blaster(GameEntity* self, Vec3 start, Vec3 dir, Missile bolt, int flash,
                          std::uint32_t effect)
{
    fire_blaster(self, start, dir, bolt.damage, bolt.speed, effect, false);
    show_monster_flash(self, flash, start);
}

void monster_fire_grenade(GameEntity* self, Vec3 start, Vec3 dir, Missile grenade, int flash)
{
    // The fuse is the same for every monster; only damage and speed come from the caller.
    fire_grenade(self, start, dir,
                 {.damage = grenade.damage,
                  .speed = grenade.speed,
                  .timer = GRENADE_FUSE,
                  .damage_radius = static_cast<float>(grenade.damage + GRENADE_REACH)});
    show_monster_flash(self, flash, start);
}

void monster_fire_rocket(GameEntity* self, Vec3 start, Vec3 dir, Missile rocket, int flash)
{
    fire_rocket(self, start, dir, warhead(rocket));
    show_monster_flash(self, flash, start);
}

void monster_fire_flamerocket(GameEntity* self, Vec3 start, Vec3 dir, Missile rocket, int flash)
{
    fire_flamerocket(self, start, dir, warhead(rocket));
    show_monster_flash(self, flash, start);
}

void monster_fire_homingrocket(GameEntity* self, Vec3 start, Vec3 dir, Missile rocket, int flash)
{
    fire_homing(self, start, dir, warhead(rocket));
    show_monster_flash(self, flash, start);
}

void monster_fire_perforator(GameEntity* self, Vec3 start, Vec3 dir, Missile rocket, int flash)
{
    fire_perforator(self, start, dir, warhead(rocket));
    show_monster_flash(self, flash, start);
}

// The radius does not follow from the ball's damage here, so a caller that changes one must think
// of the other.
void monster_fire_bfg(GameEntity* self, Vec3 start, Vec3 dir, Missile ball, float damage_radius, int flash)
{
    fire_bfg(self, start, dir, ball.damage, ball.speed, damage_radius);
    show_monster_flash(self, flash, start);
}

void monster_fire_railgun(GameEntity* self, Vec3 start, Vec3 dir, int damage, int kick, int flash)
{
    // A monster close to a wall can have its muzzle inside it, and a rail must not begin there.
    // The flash is shown either way, so the attack is still seen.
    if (!(point_contents(start) & CLIPMASK_SOLID))
        fire_rail(self, start, dir, damage, kick);
    show_monster_flash(self, flash, start);
}
