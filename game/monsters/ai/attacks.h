// The steps that the families' attacks share: aiming, blows, bursts, blind fire.
// Without an enemy none of them fires or strikes.
#pragma once

#include "game/records/entity.h"
#include "game/records/shot.h"

#include <optional>

struct Missile;

// A shot's start and its unit direction.
struct Aim {
    Vec3 start;
    Vec3 dir;
};

// Seconds of the enemy's movement by which machine guns trail behind it.
constexpr float TRAILING = -0.2F;

Aim aim_from(Vec3 start, Vec3 target);

// From the muzzle of that flash to where the enemy's eye will be in so many seconds.
std::optional<Aim> aim_at_enemy(const GameEntity* self, int flash, float lead = 0);

// For a gun that sweeps: so many degrees to the left of its facing, and at the pitch of the enemy's eye.
// This one aims without an enemy too: level.
Aim aim_sweeping(const GameEntity* self, int flash, float degrees);

// The aim at the enemy and the shot in one.
void fire_bullet_at_enemy(GameEntity* self, int flash, const BulletShot& shot, float lead = 0);
void fire_bolt_at_enemy(GameEntity* self, int flash, Missile bolt, std::uint32_t effect);

// The chick's and the tank's rockets: 50 damage, and faster with each skill level.
Missile skilled_rocket();

// At the enemy's eye if asked to or if the muzzle is below it, else at its feet; leading it more often at the
// easier skills. Nothing when someone else is in the way or a wall is near.
std::optional<Aim> aim_rocket(const GameEntity* self, Vec3 start, bool at_the_eye);

struct BlindAim : Aim {
    bool is_straight;
};

// At blind_fire_point, or else so many units to its left or right: the first way that is half clear.
std::optional<BlindAim> aim_rocket_blind(const GameEntity* self, Vec3 start, float sideways);

// For an attack callback in ATTACKMODE_BLIND: whether a volley goes out. The longer the enemy has been gone
// the less likely it is, and either way the wait for the next grows by at_least and up to spread more
// seconds.
bool roll_blind_fire(GameEntity* self, float at_least, float spread);

// Clears AIFLAG_BLIND_FIRE; true when it was set.
bool end_blind_fire(GameEntity* self);

// Whether it repeats an attack: always at close quarters, and at the hardest skill every other time anyway.
bool presses_the_attack(const GameEntity* self);

// Sets pause_until to the end of a burst of 1 to 2.5 s, for hold_frame_until.
void begin_long_burst(GameEntity* self);

// A flyer's choice of attack, with the attack mode to match: the harder the skill, the more often it strafes.
void fire_hovering_or_strafing(GameEntity* self, Saved<const MonsterMove> hovering,
                               Saved<const MonsterMove> strafing);

// Where a blow comes from: the middle, the mins.x side or the maxs.x side of the box.
enum Limb { LIMB_MIDDLE, LIMB_LEFT, LIMB_RIGHT };

struct MeleeBlow {
    Limb limb = LIMB_MIDDLE;
    float height = 0;
    int damage = 0;
    int dice = 0; // a random number below this is added to the damage
    int kick = 0; // a negative one pulls
};

// True when it struck a creature, which may be freed by now.
bool strike(GameEntity* self, const MeleeBlow& blow);
