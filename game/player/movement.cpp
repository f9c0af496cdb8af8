// The engine hands over a player's commands between frames, as many as the client sends.
#include "game/player/movement.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/physics.h"
#include "game/core/sound.h"
#include "game/items/jetpack.h"
#include "game/items/noise.h"
#include "game/items/weapons/state_machine.h"
#include "game/player/animation.h"
#include "game/player/chase.h"
#include "game/player/ctf/grapple.h"
#include "game/player/ctf/techs.h"
#include "game/player/view.h"

#include <algorithm>

namespace {

constexpr float RUN_SPEED = 300; // units a second, at a speed factor of 1
constexpr std::array<float, 4> SPEED_BY_DEPTH{1, 0.875F, 0.75F, 0.6F};
constexpr float STEROIDS_SPEED = 2;
constexpr float STEROIDS_JUMP = 1.35F;
constexpr int JUMP_UPMOVE = 10;            // the least that counts as pressing jump
constexpr float SHORTEST_INTERMISSION = 5; // seconds

// The player being moved: the engine's trace callback has no argument for it.
const GameEntity* pm_passent = nullptr;

TraceResult PM_trace(const Vec3* start, const Vec3* mins, const Vec3* maxs, const Vec3* end)
{
    // gi.Pmove calls this while it runs, so run_engine_step must set pm_passent first. The dead
    // are traced with a mask of their own.
    return gi.trace(start, mins, maxs, end, pm_passent,
                    pm_passent->health > 0 ? CLIPMASK_PLAYER : CLIPMASK_DEAD);
}

bool presses_jump(const MoveCommand& cmd)
{
    return cmd.upmove >= JUMP_UPMOVE;
}

// The engine would not go beyond its own top speed, so a fast player is pushed here and commands nothing.
void speed_up(GameEntity* player, MoveCommand& cmd, float speed)
{
    const Axes aim = AngleVectors(player->client->aimangles);
    Vec3 push = aim.forward * (cmd.forwardmove * speed) + aim.right * (cmd.sidemove * speed);
    if (player->water_depth == DEPTH_DRY)
        push.z = 0;

    const float drag = SPEED_BY_DEPTH[std::clamp(player->water_depth, DEPTH_DRY, DEPTH_HEAD)];
    // From rest on dry ground at speed 1.5, a forward move of 400 pushes by 600, and the velocity
    // is then cut to 450. Water lowers both the push and the limit.
    const float top_speed = speed * drag * RUN_SPEED;
    player->velocity += push * drag;
    if (VectorLength(player->velocity) > top_speed)
        player->velocity = normalized(player->velocity) * top_speed;
    cmd.forwardmove = 0;
    cmd.sidemove = 0;
}

void slow_down(MoveCommand& cmd, float speed)
{
    // At speed 0.5 the limit is 150, so a move of 400 becomes 150 and one of -400 becomes -150. A
    // negative speed counts as 0, because clamp needs a lower bound that does not exceed the
    // upper.
    const auto limit = static_cast<std::int16_t>(truncated(std::max(speed, 0.0F) * RUN_SPEED));
    for (std::int16_t* move : {&cmd.forwardmove, &cmd.sidemove})
        *move = std::clamp(*move, static_cast<std::int16_t>(-limit), limit);
}

void apply_class_speed(GameEntity* player, MoveCommand& cmd)
{
    const ClientRecord* client = player->client;
    // Steroids double the factor before the case is chosen: 0.75 becomes 1.5 and is sped up, 0.4
    // becomes 0.8 and is still slowed. At exactly 1 the command goes to the engine unchanged, as
    // it does for a fast player in the air.
    const float speed = client->speedfactor * (still_running(client->steroidsend) ? STEROIDS_SPEED : 1);
    if (speed < 1)
        slow_down(cmd, speed);
    else if (speed > 1 && (player->groundentity || player->water_depth != DEPTH_DRY))
        speed_up(player, cmd, speed);
}

PlayerMoveType move_type_of(const GameEntity* player)
{
    // The order counts: a player in MOVE_NOCLIP moves as a spectator even when dead or without a
    // player model.
    if (player->movetype == MOVE_NOCLIP)
        return PMTYPE_SPECTATOR;
    if (!has_player_model(player))
        return PMTYPE_GIB;
    return player->dead_state == DEADSTATE_ALIVE ? PMTYPE_NORMAL : PMTYPE_DEAD;
}

void apply_forces(GameEntity* player, const MoveCommand& cmd)
{
    PlayerMoveState& state = player->client->ps.pmove;
    state.pm_type = move_type_of(player);
    if (player->client->turretstate) {
        state.gravity = 0;
    } else {
        state.gravity = static_cast<std::int16_t>(truncated(sv_gravity.value() * player->gravity_scale));
        // The scale holds for one command: whatever wants other gravity must set it again before
        // the next.
        player->gravity_scale = 1;
    }

    if (Jet_Active(player))
        Jet_ApplyJet(player, cmd);
    if (state.pm_type == PMTYPE_GIB)
        SV_Physics_FallFloat(player);
}

PlayerMoveRecord run_engine_step(const GameEntity* player, const MoveCommand& cmd)
{
    PlayerMoveRecord move{};
    move.s = player->client->ps.pmove;
    // The entity's own position and velocity win over the stored state, as the game may have
    // changed them since the last command.
    move.s.origin = pack_eighths(player->s.origin);
    move.s.velocity = pack_eighths(player->velocity);
    // Compared after the two lines above, so that it tells the engine of changes made outside its
    // own steps.
    move.snapinitial = move.s != player->client->prevpmove;
    move.cmd = cmd;
    move.trace = PM_trace;
    move.pointcontents = gi.pointcontents;

    pm_passent = player;
    gi.Pmove(&move);
    return move;
}

void take_position(GameEntity* player, const PlayerMoveRecord& move)
{
    player->client->ps.pmove = player->client->prevpmove = move.s;
    player->s.origin = unpack_eighths(move.s.origin);
    player->mins = move.mins;
    player->maxs = move.maxs;

    // The engine's step may brake a jetpack, but not drive it.
    const bool jet = Jet_Active(player);
    const Vec3 velocity = unpack_eighths(move.s.velocity);
    for (int axis = 0; axis < 3; ++axis) {
        // With a jetpack, a velocity of 200 on an axis falls to the engine's 180 but is not raised
        // to 220.
        if (!jet || std::abs(velocity[axis]) < std::abs(player->velocity[axis]))
            player->velocity[axis] = velocity[axis];
    }
}

void jump(GameEntity* player)
{
    const ClientRecord* client = player->client;
    // Scales the upward speed that take_position has just stored: 270 with a factor of 1 and
    // steroids becomes 364.5. A factor of 0 takes the jump away, and its sound with it.
    player->velocity.z *= client->jumpfactor;
    if (still_running(client->steroidsend))
        player->velocity.z *= STEROIDS_JUMP;
    if (client->jumpfactor != 0) {
        play_sound(player, CHANNEL_VOICE, "*jump1.wav");
        PlayerNoise(player, player->s.origin, NOISE_SELF);
    }
}

void take_footing(GameEntity* player, const PlayerMoveRecord& move, const MoveCommand& cmd)
{
    GameEntity* ground = move.groundentity;
    if (ground && Jet_Active(player) && Jet_AvoidGround(player))
        ground = nullptr;

    if (presses_jump(cmd)) {
        // A jump shows as ground under the player before the step and none after it. groundentity
        // still holds the old ground here, so set_ground has to come last.
        if (player->groundentity && !ground && move.waterlevel == DEPTH_DRY)
            jump(player);
        else if (player->client->turretstate)
            player->client->turretstate = TURRET_LEAVING;
    }
    player->water_depth = move.waterlevel;
    player->water_contents = move.watertype;
    player->eye_height = truncated(move.viewheight);
    set_ground(player, ground);
}

void touch_each_once(GameEntity* player, std::span<GameEntity* const> touched)
{
    for (auto other = touched.begin(); other != touched.end(); ++other) {
        // find returns the first place where the entity stands, so a later repeat is skipped: A,
        // B, A touches A and B once each.
        if (*other && std::find(touched.begin(), other, *other) == other)
            touch_entity(*other, player);
    }
}

void move_player(GameEntity* player, const MoveCommand& cmd)
{
    ClientRecord* client = player->client;
    apply_forces(player, cmd);
    const PlayerMoveRecord move = run_engine_step(player, cmd);
    take_position(player, move);
    take_footing(player, move, cmd);

    if (player->dead_state == DEADSTATE_ALIVE)
        client->ps.viewangles = client->aimangles = move.viewangles;
    else
        client->ps.viewangles = dead_view_angles(client);

    if (client->grapple)
        CTFGrapplePull(client->grapple);
    // Linking brings the entity's bounds to its new position, which the search for triggers
    // depends on.
    gi.linkentity(player);
    if (player->movetype != MOVE_NOCLIP)
        G_TouchTriggers(player);
    touch_each_once(player, std::span(move.touchents).first(std::clamp(move.numtouch, 0, MAX_TOUCHES)));
}

void take_buttons(GameEntity* player, const MoveCommand& cmd)
{
    ClientRecord* client = player->client;
    client->prevbuttons = client->heldbuttons;
    // While guiding a missile the player counts as pressing nothing, so a button still held when
    // it ends is taken as a new press.
    client->heldbuttons = client->guidedmissile ? 0 : cmd.buttons;
    // Presses add up over several commands, so a short tap between two frames is not lost.
    client->pressedbuttons |= client->heldbuttons & ~client->prevbuttons;

    // A shot does not wait for the frame, which then leaves the weapon alone.
    if ((client->pressedbuttons & BUTTON_ATTACK) && player->movetype != MOVE_NOCLIP &&
        !client->weaponthought) {
        client->weaponthought = true;
        Think_Weapon(player);
    }
}

void chase_on_jump(GameEntity* spectator, const MoveCommand& cmd)
{
    std::uint8_t& flags = spectator->client->ps.pmove.pm_flags;
    if (!presses_jump(cmd)) {
        flags &= ~PMFLAG_JUMPHELD;
        return;
    }
    // One press moves on by one player, however many commands it spans; letting go clears the
    // flag.
    if (flags & PMFLAG_JUMPHELD)
        return;

    flags |= PMFLAG_JUMPHELD;
    if (spectator->client->chasedplayer)
        ChaseNext(spectator);
    else
        GetChaseTarget(spectator);
}

void wait_in_intermission(GameEntity* player, const MoveCommand& cmd)
{
    player->client->ps.pmove.pm_type = PMTYPE_FROZEN;
    // If the pause began at 100, a button counts once the time is past 105, even if it has been
    // held since before.
    if (level.level_time > level.intermission_start + SHORTEST_INTERMISSION && (cmd.buttons & BUTTON_ANY))
        level.exit_pending = true;
}

} // namespace

void ClientThink(GameEntity* player, MoveCommand* cmd)
{
    if (!player->inuse)
        return;
    if (player->flags & ENTFLAG_FROZEN) {
        // Until the thaw time the whole command is dropped, view angles included; the first one
        // from then on breaks the ice and is carried out.
        if (level.level_time < player->thaw_time)
            return;
        break_ice(player);
    }

    apply_class_speed(player, *cmd);
    level.running_entity = player;
    if (level.intermission_start != 0) {
        wait_in_intermission(player, *cmd);
        return;
    }

    ClientRecord* client = player->client;
    client->resp.lastcmdangles = unpack_angles(cmd->angles);
    if (!client->chasedplayer)
        move_player(player, *cmd);

    player->brightness = cmd->lightlevel;
    take_buttons(player, *cmd);
    if (client->resp.isspectator)
        chase_on_jump(player, *cmd);
    CTFApplyRegeneration(player);
    // Comes last, so that chasers are updated from the position and view this command has
    // produced.
    update_chasers(player);
}
