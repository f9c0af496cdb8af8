/*
 * Flies a player on fuel that is counted in frames. Use_Jet turns the held count into an end frame
 * in jetfuelend, and Jet_Active compares that frame with the level's clock, so switching off,
 * dropping and flying all hang on this one field. While the pack burns, Jet_ApplyJet turns
 * commands into velocity, or into a bob when no direction is pressed, and adds roll and sparks.
 * The bob and the lift off the ground share nudge, which moves the origin and leaves velocity
 * alone.
 */
#include "game/items/jetpack.h"

#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/messages.h"
#include "game/core/sound.h"
#include "game/items/holdings.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "game/world/gibs.h"

namespace {

constexpr int FULL_TANK = 800;             // frames
constexpr float JETPACK_RESPAWN_TIME = 60; // seconds
constexpr float JET_VOLUME = 0.8F;

// Units a second, gained in each frame.
constexpr float FORWARD_THRUST = 60;
constexpr float SIDE_THRUST = 40;
constexpr float UP_THRUST = 30;

// One part in so many of the velocity is lost in each frame.
constexpr Vec3 DRAG_DIVISOR{6, 6, 7};
constexpr float MAX_LEVEL_SPEED = 300; // units a second, along x and along y

constexpr float EIGHTH = 0.125F; // the engine's precision for positions and velocities
constexpr int BOB_FRAMES = 24;
constexpr float BOB_STEP = 2;            // units a frame, at most
constexpr float GROUND_CLEARANCE = 0.5F; // units
constexpr float ROLL_PER_SPEED = 0.05F;  // degrees for each unit a second sideways

constexpr float NOZZLE_DISTANCE = 7; // units behind the eye
constexpr float SPARK_SPEED = 50;
constexpr int EXPLOSION_GIBS = 4;

float cut_to_eighths(float value)
{
    // Cutting toward zero lets drag finish: 0.125 less its sixth is about 0.104, which becomes 0.
    // Rounding to the nearest eighth would keep 0.125 for good, and Jet_ApplyLifting tests for
    // exact zero.
    return std::trunc(value / EIGHTH) * EIGHTH;
}

// How far a key or a stick is pressed makes no difference.
float direction_of(int move)
{
    return move > 0 ? 1.0F : move < 0 ? -1.0F : 0.0F;
}

// Forward thrust follows the view, so looking up 30 degrees adds 30 to the climb; sideways thrust
// is flattened, so a rolled view adds no height.
Vec3 thrust_of(const MoveCommand& cmd, const Axes& axes)
{
    const Vec3 level_right{axes.right.x, axes.right.y, 0};
    return axes.forward * (FORWARD_THRUST * direction_of(cmd.forwardmove)) +
           level_right * (SIDE_THRUST * direction_of(cmd.sidemove)) +
           Vec3{0, 0, UP_THRUST * direction_of(cmd.upmove)};
}

Vec3 accelerated(Vec3 velocity, Vec3 thrust)
{
    for (int axis = 0; axis < 3; ++axis)
        velocity[axis] = cut_to_eighths(velocity[axis] - velocity[axis] / DRAG_DIVISOR[axis] + thrust[axis]);
    // Drag alone would let level forward thrust settle near 360, where a sixth equals 60, so level
    // speed needs this cap. Height has none: upmove alone levels off just under 210, seven times
    // 30.
    velocity.x = std::clamp(velocity.x, -MAX_LEVEL_SPEED, MAX_LEVEL_SPEED);
    velocity.y = std::clamp(velocity.y, -MAX_LEVEL_SPEED, MAX_LEVEL_SPEED);
    return velocity;
}

// False when a floor or a ceiling is in the way.
bool nudge(GameEntity* player, Vec3 move)
{
    const Vec3 target = player->s.origin + move;
    if (trace_entity(player, player->s.origin, target, CLIPMASK_MONSTER).plane.normal.z != 0)
        return false;
    player->s.origin = target;
    return true;
}

// The bob of a player who hovers.
void Jet_ApplyLifting(GameEntity* player)
{
    // One bob is 24 frames of 15 degrees: frame 6 gives 90 degrees and 2 units up, frame 18 gives
    // 2 units down.
    const float phase = static_cast<float>(level.frame_number % BOB_FRAMES) * (360.0F / BOB_FRAMES);
    Vec3 move{0, 0, cut_to_eighths(BOB_STEP * sin_degrees(phase))};
    if (player->velocity.is_zero())
        move -= Vec3{EIGHTH, EIGHTH, EIGHTH};
    nudge(player, move);
}

void Jet_ApplyRolling(GameEntity* player, Vec3 right)
{
    // Moving right at 300 units a second gives a roll of -15 degrees.
    player->client->viewkickangles[ROLL] = -DotProduct(player->velocity, right) * ROLL_PER_SPEED;
}

void Jet_ApplySparks(const GameEntity* player, Vec3 forward)
{
    show_impact(TEMP_SPARKS, eye_position(player) - forward * NOZZLE_DISTANCE, forward * -SPARK_SPEED);
}

} // namespace

void SP_item_jetpak(GameEntity* self)
{
    self->count = FULL_TANK;
    SpawnItem(self, item_def(ITEMID_JETPACK));
}

bool Pickup_Jetpak(GameEntity* ent, GameEntity* player)
{
    std::int32_t& fuel = count_held(player, ent->item);
    if (fuel >= FULL_TANK)
        return false;
    // A pack with a count of zero offers a full tank.
    add_up_to(fuel, ent->count ? ent->count : FULL_TANK, FULL_TANK);
    respawn_in_deathmatch(ent, JETPACK_RESPAWN_TIME);
    return true;
}

void Use_Jet(GameEntity* player, const ItemDef* item)
{
    ClientRecord* client = player->client;
    if (client->turretstate != TURRET_NONE) {
        gi.cprintf(player, PRINTLEVEL_HIGH, "You cannot use the Jetpack on a turret!\n");
        return;
    }
    play_sound(player, CHANNEL_ITEM, "items/protect.wav", ATTENUATION_NORMAL, JET_VOLUME);
    if (Jet_Active(player)) {
        client->jetfuelend = 0;
        return;
    }
    // Started in frame 1000 with 800 held, the pack burns through frame 1800. The count itself is
    // only read here.
    client->jetfuelend =
        static_cast<float>(level.frame_number) + static_cast<float>(count_held(player, item));
    play_sound(player, CHANNEL_AUTO, "hover/hovidle1.wav", ATTENUATION_NORMAL, JET_VOLUME);
}

void Drop_Jetpak(GameEntity* player, const ItemDef* item)
{
    // The end frame was set from the held count, so dropping fuel now would not shorten the burn.
    if (Jet_Active(player))
        gi.cprintf(player, PRINTLEVEL_HIGH, "You're using it!!\n");
    else
        drop_portion(player, item, count_held(player, item));
}

bool Jet_Active(const GameEntity* player)
{
    const float end = player->client->jetfuelend;
    // Zero means off and needs its own test, or frame 0 would count as burning.
    return end != 0 && static_cast<float>(level.frame_number) <= end;
}

void Jet_ApplyJet(GameEntity* player, const MoveCommand& cmd)
{
    ClientRecord* client = player->client;
    client->ps.pmove.gravity = 0;
    const Axes axes = AngleVectors(client->aimangles);

    // Once in a frame, however many commands a client sends.
    if (!still_running(client->jetnextthrust)) {
        client->jetnextthrust = static_cast<float>(level.frame_number + 1);
        const Vec3 thrust = thrust_of(cmd, axes);
        player->velocity = accelerated(player->velocity, thrust);
        if (thrust.is_zero())
            Jet_ApplyLifting(player);
    }
    Jet_ApplyRolling(player, axes.right);
    Jet_ApplySparks(player, axes.forward);
}

bool Jet_AvoidGround(GameEntity* player)
{
    return nudge(player, {0, 0, GROUND_CLEARANCE});
}

void Jet_BecomeExplosion(GameEntity* player, int damage)
{
    show_effect(TEMP_EXPLOSION1, player->s.origin, those_seeing(player->s.origin));
    play_sound(player, CHANNEL_BODY, "misc/udeath.wav");
    for (int gib = 0; gib < EXPLOSION_GIBS; ++gib)
        ThrowGib(player, GIB_MEAT, damage, GIBKIND_ORGANIC);
    ThrowClientHead(player, damage);
    player->takes_damage = TAKEDMG_NO;
}
