#include "game/items/weapons/rocket_launcher.h"

#include "game/core/random.h"
#include "game/items/projectiles/guided_missile.h"
#include "game/items/projectiles/napalm.h"
#include "game/items/projectiles/perforator.h"
#include "game/items/projectiles/rocket.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/muzzle.h"
#include "game/items/weapons/state_machine.h"

namespace {

constexpr GunFrames FRAMES{
    .activate_last = 4, .fire_last = 12, .idle_last = 50, .deactivate_last = 54, .pauses = {25, 33, 42, 50}};
constexpr int FRAME_SHOT = 5;

constexpr int LEAST_DAMAGE = 100;
constexpr float DAMAGE_SPREAD = 20; // added at most
constexpr int SPEED = 650;

struct Blast {
    int damage;
    float radius;
    bool takes_quad = true;
};

constexpr Blast PLAIN_BLAST{.damage = 120, .radius = 120};
constexpr Blast GUIDED_BLAST{.damage = 200, .radius = 200, .takes_quad = false};
constexpr Blast PERFORATOR_BLAST{.damage = 80, .radius = 80};

void launch(GameEntity* player, decltype(fire_rocket)* spawn, const Blast& blast)
{
    const RocketShot rocket{
        .damage = with_quad(LEAST_DAMAGE + truncated(random_fraction() * DAMAGE_SPREAD)),
        .speed = SPEED,
        .radius_damage = blast.takes_quad ? with_quad(blast.damage) : blast.damage,
        .damage_radius = blast.radius,
    };
    const Muzzle muzzle = recoiling_muzzle(player, LAUNCHER_OFFSET, LIGHT_RECOIL);
    spawn(player, muzzle.point, muzzle.forward, rocket);
    finish_shot(player, muzzle, FLASH_ROCKET);
}

void Weapon_RocketLauncher_Fire(GameEntity* player)
{
    launch(player, fire_rocket, PLAIN_BLAST);
}

void Weapon_NapalmRockets_Fire(GameEntity* player)
{
    launch(player, fire_flamerocket, PLAIN_BLAST);
}

void Weapon_GuidedMisiles_Fire(GameEntity* player)
{
    launch(player, fire_guidedrocket, GUIDED_BLAST);
}

void Weapon_Homing_Fire(GameEntity* player)
{
    launch(player, fire_homing, PLAIN_BLAST);
}

void Weapon_Perforator_Fire(GameEntity* player)
{
    launch(player, fire_perforator, PERFORATOR_BLAST);
}

} // namespace

void Weapon_RocketLauncher(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, Weapon_RocketLauncher_Fire);
}

void Weapon_NapalmRockets(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, Weapon_NapalmRockets_Fire);
}

void Weapon_GuidedMisiles(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, Weapon_GuidedMisiles_Fire);
}

void Weapon_Homing(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, Weapon_Homing_Fire);
}

void Weapon_Perforator(GameEntity* player)
{
    Weapon_Generic(player, FRAMES, {FRAME_SHOT}, Weapon_Perforator_Fire);
}
