// A turret is a team of a breach, which aims and fires, and a base, which only follows its yaw.
//
// On the breach, owner is whoever mans it, move_angles the wanted aim, move_origin the muzzle (forward, right
// and up), pos_start the highest pitch and lowest yaw, pos_end the lowest pitch and highest yaw, and delay
// the time of a rider's next shot.
#include "game/world/turret.h"

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/messages.h"
#include "game/core/sound.h"
#include "game/core/targets.h"
#include "game/items/projectiles/bolt.h"
#include "game/items/projectiles/bullet.h"
#include "game/items/projectiles/plasma.h"
#include "game/items/projectiles/rail.h"
#include "game/items/projectiles/rocket.h"
#include "game/player/view.h"
#include "game/world/setup.h"

#include <algorithm>

namespace {

// Turns, fires and crews map turrets. The breach's think drives it all: it drops a gunner who is
// gone, limits the wanted aim, sets the angular velocities of the team, and then serves whoever is
// in owner. A player writes the aim and fires from held buttons; a driver writes the aim from its
// own think and asks for a shot through a spawn flag. An unmanned breach looks for a player
// standing behind it. Weapon, damage and speed are read from the team master first, so a base that
// leads the team can choose them.
constexpr float MOUNT_SPOT = 32;   // behind the breach
constexpr float MOUNT_REACH = 16;  // around that spot
constexpr float MOUNT_HEIGHT = 64; // above and below it
constexpr float RIDER_SEAT = 40;   // behind the breach

constexpr float DISMOUNT_SPEED = 300; // units a second, backwards
constexpr float DISMOUNT_LIFT = 150;  // units a second
constexpr float DISMOUNT_STEP = 5;    // units upwards

struct TurretShot {
    GameEntity* gunner;
    Vec3 muzzle;
    Axes aim;
    int damage;
    int speed;
};

void shoot_rocket(const TurretShot& shot)
{
    // The blast reaches 40 units further than the damage number, so the default health of 110
    // gives a radius of 150.
    fire_rocket(shot.gunner, shot.muzzle, shot.aim.forward,
                {.damage = shot.damage,
                 .speed = shot.speed,
                 .radius_damage = shot.damage,
                 .damage_radius = static_cast<float>(shot.damage) + 40});
}

void shoot_bullet(const TurretShot& shot)
{
    show_spray(TEMP_SPLASH, 8, shot.muzzle, shot.aim.forward, SPLASH_GUN_SMOKE);
    fire_bullet(shot.gunner, shot.muzzle, shot.aim.forward,
                {.damage = shot.damage, .spread = {300, 500}, .means = mod_machinegun});
}

void shoot_slug(const TurretShot& shot)
{
    fire_rail(shot.gunner, shot.muzzle, shot.aim.forward, shot.damage, 0);
}

void shoot_plasma(const TurretShot& shot)
{
    fire_plasma(shot.gunner, shot.muzzle, shot.aim.forward, shot.aim.up, shot.aim.right, shot.damage,
                shot.speed);
}

void shoot_bolt(const TurretShot& shot)
{
    fire_blaster(shot.gunner, shot.muzzle, shot.aim.forward, shot.damage, shot.speed, EFFECT_LIGHT, true);
}

struct TurretWeapon {
    void (*shoot)(const TurretShot& shot);
    const char* sound;
};

// By the team master's count.
constexpr TurretWeapon WEAPONS[] = {
    {shoot_rocket, "weapons/rocklf1a.wav"}, {shoot_bullet, "weapons/machgf1b.wav"},
    {shoot_slug, "weapons/railgf1a.wav"},   {shoot_plasma, "weapons/plasma.wav"},
    {shoot_bolt, "tank/tnkatck3.wav"},
};

// Only a breach has defaults for these keys, so its value stands in for what a base leaves out.
template <typename Number>
Number team_setting(GameEntity* breach, Number GameEntity::*key)
{
    // Zero on the master counts as not set. A base without a random key thus fires at its breach's
    // 800, while one with 600 overrides it.
    const Number value = turret_master(breach)->*key;
    return value != 0 ? value : breach->*key;
}

void turret_breach_fire(GameEntity* self)
{
    const GameEntity* master = turret_master(self);
    // The count comes from the map, so one outside the table must be refused before it is used as
    // an index. Such a turret still turns but never shoots.
    if (master->count < 0 || master->count >= std::ssize(WEAPONS))
        return;
    const TurretWeapon& weapon = WEAPONS[master->count];

    const Axes aim = AngleVectors(self->s.angles);
    const Vec3 offset = self->move_origin;
    const Vec3 muzzle = self->s.origin + aim.forward * offset.x + aim.right * offset.y + aim.up * offset.z;
    // Mounting sets only the breach's owner, so when another part leads the team a player is found
    // through the fallback. A driver is entered as owner of both.
    weapon.shoot({.gunner = exists(master->owner) ? master->owner : self->owner,
                  .muzzle = muzzle,
                  .aim = aim,
                  .damage = team_setting(self, &GameEntity::health),
                  .speed = truncated(team_setting(self, &GameEntity::random))});
    // The shot can set off damage that frees the breach itself, hence the test before it is used
    // as the source of the sound.
    if (self->inuse)
        play_sound_at(muzzle, self, CHANNEL_WEAPON, weapon.sound);
}

// A whole turn stays 360, which a yaw limit may be.
float within_one_turn(float degrees)
{
    if (degrees >= 0 && degrees <= 360)
        return degrees;
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270. A positive multiple such as
    // 720 leaves 0 and becomes 360, while -360 ends at 0.
    const float rest = std::fmod(degrees, 360.0F);
    return rest < 0 || (rest == 0 && degrees > 0) ? rest + 360 : rest;
}

float shorter_way(float degrees)
{
    // Corrects by one turn at most, so it suits differences of angles already brought within a
    // turn: 270 becomes -90, and -200 becomes 160.
    return degrees > 180 ? degrees - 360 : degrees < -180 ? degrees + 360 : degrees;
}

void limit_aim(GameEntity* self)
{
    Vec3& aim = self->move_angles;
    aim = AnglesNormalize(aim);
    const float pitch = shorter_way(aim[PITCH]);
    // The pitch leaves here signed, not in 0..360. With the default limits, 300 is read as -60 and
    // held at -30.
    aim[PITCH] =
        pitch > self->pos_start[PITCH] ? self->pos_start[PITCH] : std::max(pitch, self->pos_end[PITCH]);

    const float lowest = self->pos_start[YAW];
    const float highest = self->pos_end[YAW];
    const auto arc_to = [yaw = aim[YAW]](float limit) { return std::abs(shorter_way(limit - yaw)); };
    // An aim outside the arc goes to the limit that is nearer around the circle. With limits 10
    // and 90, an aim of 350 is 20 degrees from the first and 100 from the second, so it becomes
    // 10.
    if (aim[YAW] < lowest || aim[YAW] > highest)
        aim[YAW] = arc_to(lowest) < arc_to(highest) ? lowest : highest;
}

void turn_towards_aim(GameEntity* self)
{
    // The raw difference can span more than half a circle, so it is shortened below. From yaw 350
    // to an aim of 10 it is -340, which becomes a turn of 20 through zero.
    const Vec3 turn = self->move_angles - AnglesNormalize(self->s.angles);
    const float most = self->speed * FRAME_TIME;
    self->angular_velocity = {};
    // The step is capped for one frame and then scaled to a rate, so the breach arrives on its aim
    // instead of swinging past it.
    for (const int axis : {PITCH, YAW})
        self->angular_velocity[axis] =
            std::max(-most, std::min(shorter_way(turn[axis]), most)) * FRAMES_PER_SECOND;

    // The other parts get the yaw rate alone; pitch stays with the breach, and serve_driver passes
    // it on to a driver.
    for (GameEntity* member : team_from(turret_master(self)))
        member->angular_velocity[YAW] = self->angular_velocity[YAW];
}

void serve_driver(GameEntity* self, GameEntity* driver)
{
    driver->angular_velocity[PITCH] = self->angular_velocity[PITCH];
    driver->angular_velocity[YAW] = self->angular_velocity[YAW];

    const auto [distance, bearing, height] = driver->move_origin;
    const float yaw = self->s.angles[YAW] + bearing;
    const auto slope = static_cast<float>(std::tan(self->s.angles[PITCH] * (PI / 180)));
    // The seat circles the breach at a fixed distance and rises or sinks with the barrel. At
    // distance 40 and pitch 10 the slope lifts it by about 7 units.
    const Vec3 seat = self->s.origin + Vec3{cos_degrees(yaw), sin_degrees(yaw), slope} * distance;
    const Vec3 snapped{SnapToEights(seat.x), SnapToEights(seat.y), SnapToEights(seat.z + height)};
    // The driver is not placed on the seat but given the speed that closes the gap in one frame,
    // so the team's push carries it there.
    driver->velocity = (snapped - driver->s.origin) * FRAMES_PER_SECOND;

    if (self->spawnflags & TURRET_FIRE_REQUEST) {
        // Cleared before firing, so one request gives one shot.
        self->spawnflags &= ~TURRET_FIRE_REQUEST;
        turret_breach_fire(self);
    }
}

void serve_rider(GameEntity* self, const ClientRecord& rider)
{
    // limit_aim has already run in this think, so the raw view angles are limited at the start of
    // the next one, before they turn anything.
    self->move_angles = rider.aimangles;
    if ((rider.heldbuttons & BUTTON_ATTACK) && level.level_time > self->delay) {
        self->delay = level.level_time + self->wait;
        turret_breach_fire(self);
    }
}

bool can_mount(const GameEntity* self, const GameEntity* player)
{
    const ClientRecord* client = player->client;
    if (client->ps.pmove.pm_type != PMTYPE_NORMAL || player->health <= 0 ||
        client->turretstate != TURRET_NONE)
        return false;
    Vec3 gap = self->s.origin - forward_of(self->s.angles) * MOUNT_SPOT - player->s.origin;
    // A height difference under 64 is forgiven and only the horizontal distance counts. A larger
    // one stays in the vector and by itself exceeds the reach of 16.
    if (std::abs(gap.z) < MOUNT_HEIGHT)
        gap.z = 0;
    return VectorLength(gap) < MOUNT_REACH;
}

void mount(GameEntity* self, GameEntity* player)
{
    self->owner = player;
    player->velocity = {};
    // release_turret turns this movetype back into walking and resets the gravity, so a change to
    // what is set here may need its counterpart there.
    player->movetype = MOVE_PUSH;
    player->gravity_scale = 1;

    ClientRecord* client = player->client;
    client->turret = self;
    client->turretstate = TURRET_MOUNTED;
    client->jetfuelend = 0;
    client->weapstate = WEAPSTATE_READY;
    client->weaponhum = 0;
    client->ps.gunindex = 0;
    client->ps.pmove.pm_flags |= PMFLAG_NOPREDICT;
    gi.linkentity(player);
    gi.centerprintf(player, "Turret mounted\n\nPress FIRE to fire, JUMP to abandon");
}

void await_rider(GameEntity* self)
{
    for (GameEntity* player : active_players()) {
        if (can_mount(self, player)) {
            mount(self, player);
            return;
        }
    }
}

// A gunner can be gone without having let go, and its slot taken by something else.
bool is_manned_by(const GameEntity* self, const GameEntity* gunner)
{
    if (!gunner->inuse)
        return false;
    if (is_player(gunner))
        return gunner->client->turret == self && gunner->client->turretstate != TURRET_NONE;
    return is_class(gunner, "turret_driver") && gunner->target_ent == self;
}

void turret_breach_think(GameEntity* self)
{
    // This must come first, since the code below reads the owner's client or writes to the owner
    // as a driver.
    if (self->owner && !is_manned_by(self, self->owner))
        vacate_turret(self);
    limit_aim(self);
    turn_towards_aim(self);
    // Serving comes after the turn because a driver copies the angular velocity that was just
    // worked out.
    think_again(self);

    if (!self->owner)
        await_rider(self);
    else if (is_player(self->owner))
        serve_rider(self, *self->owner->client);
    else
        serve_driver(self, self->owner);
}

void turret_breach_finish_init(GameEntity* self)
{
    GameEntity* muzzle = self->target ? G_PickTarget(self->target) : nullptr;
    // The target only marks the muzzle and is freed once its offset is taken. A breach that
    // targets itself must not be freed, so it is treated as having none.
    if (muzzle && muzzle != self) {
        self->move_origin = muzzle->s.origin - self->s.origin;
        G_FreeEdict(muzzle);
    } else {
        gi.dprintf("%s at %s needs a target\n", self->classname, vtos(self->s.origin));
    }
    // turret_blocked reads the damage from the master whichever part is blocked, so the breach's
    // value is copied there.
    turret_master(self)->dmg = self->dmg;
    self->think = saved<turret_breach_think, NEEDS_TO_BE_THINK>;
    turret_breach_think(self);
}

void turret_blocked(GameEntity* self, GameEntity* other)
{
    if (other->takes_damage == TAKEDMG_NO)
        return;
    GameEntity* master = turret_master(self);
    T_Damage(other, {.inflictor = self,
                     .attacker = exists(master->owner) ? master->owner : master,
                     .point = other->s.origin,
                     .damage = master->dmg,
                     .knockback = 10,
                     .means = mod_crush});
}

} // namespace

Vec3 AnglesNormalize(Vec3 angles)
{
    return {within_one_turn(angles[PITCH]), within_one_turn(angles[YAW]), angles[ROLL]};
}

GameEntity* turret_master(GameEntity* part)
{
    return exists(part->teammaster) ? part->teammaster : part;
}

float turret_firing_interval(GameEntity* breach)
{
    return team_setting(breach, &GameEntity::wait);
}

void vacate_turret(GameEntity* breach)
{
    // The master may carry a different owner, or none, and is cleared only if it names the same
    // gunner.
    if (GameEntity* master = turret_master(breach); master->owner == breach->owner)
        master->owner = nullptr;
    breach->owner = nullptr;
    // Only the wanted pitch changes; the barrel sinks or rises to it at its normal speed, and the
    // yaw stays.
    breach->move_angles[PITCH] = 0;
}

void release_turret(GameEntity* player)
{
    ClientRecord* client = player->client;
    // The turret may have passed to another gunner since, who must not be thrown off.
    if (client->turret && client->turret->owner == player)
        vacate_turret(client->turret);
    client->turret = nullptr;
    if (client->turretstate == TURRET_NONE)
        return;

    client->turretstate = TURRET_NONE;
    player->gravity_scale = 1;
    // Another movetype means that something else has changed how the player moves since mounting,
    // and that is left alone.
    if (player->movetype == MOVE_PUSH)
        player->movetype = MOVE_WALK;
    if (!client->chasecamon && !client->guidedmissile)
        restore_first_person(client);
}

void turret_client_check(GameEntity* turret)
{
    if (!exists(turret) || !is_player(turret->owner))
        return;
    GameEntity* rider = turret->owner;
    turret->move_angles = AnglesNormalize(turret->move_angles);
    const Vec3 forward = forward_of(turret->s.angles);
    // The rider is put in place directly. For a level breach at the origin facing yaw 0 that is
    // (-40, 0, 0), and leaving gives a velocity of (-300, 0, 150).
    rider->s.origin = turret->s.origin - forward * RIDER_SEAT;
    rider->velocity = {};

    if (rider->client->turretstate == TURRET_LEAVING) {
        rider->velocity = {-DISMOUNT_SPEED * forward.x, -DISMOUNT_SPEED * forward.y, DISMOUNT_LIFT};
        rider->s.origin.z += DISMOUNT_STEP;
        release_turret(rider);
    }
    gi.linkentity(rider);
}

void SP_turret_breach(GameEntity* self)
{
    if (!make_solid_brush(self))
        return;
    default_to(self->speed, 50);
    default_to(self->dmg, 10);
    default_to(self->wait, 1);
    default_to(self->health, 110);
    default_to(self->random, 800);
    default_to(st.minpitch, -30);
    default_to(st.maxpitch, 30);
    default_to(st.maxyaw, 360);

    // To a map a positive pitch is up.
    self->pos_start = {-st.minpitch, st.minyaw, 0};
    // The signs swap which limit is which: a minpitch of -30 becomes the highest pitch, 30, and a
    // maxpitch of 30 the lowest, -30.
    self->pos_end = {-st.maxpitch, st.maxyaw, 0};
    // Aiming where it was placed keeps the breach from swinging round before anyone mans it.
    self->goal_yaw = self->move_angles[YAW] = self->s.angles[YAW];

    self->blocked = saved<turret_blocked>;
    // The muzzle target and the team are looked up in a later think, as they may not exist yet
    // while the map spawns.
    set_think(self, saved<turret_breach_finish_init, NEEDS_TO_BE_THINK>);
    gi.linkentity(self);
}

void SP_turret_base(GameEntity* self)
{
    if (!make_solid_brush(self))
        return;
    // A base needs no think, since the breach sets its yaw rate.
    self->blocked = saved<turret_blocked>;
    gi.linkentity(self);
}
