// The wander-and-shoot script. It knows of the game only what the engine sees.
#include "host/scripted_player.h"

namespace host {
namespace {

// Plays one client by turning what the engine knows of it into a few commands a frame. play_frame
// looks for the nearest enemy in sight, lets fight or wander build one command, and sends that
// repeatedly, each time with an equal share of the frame. Heading, strafe and last position carry
// over between frames. All chance comes from one generator, so adding, dropping or reordering a
// draw changes everything that a seed plays afterwards.
constexpr int STAT_SCORE = 14;
constexpr int COMMANDS_PER_FRAME = 2;
constexpr std::int16_t FULL_MOVE = 400;
constexpr std::uint8_t LIGHT_LEVEL = 128; // bright enough for monsters to see the player
constexpr float FIGHT_RANGE = 700;
constexpr float PICKUP_RANGE = 400;
constexpr float STUCK_DISTANCE = 4; // less headway in a frame means that something is in the way
constexpr int AIM_ERROR = 3;        // degrees

bool is_enemy(const EntityHead& ent)
{
    const bool is_alive = ent.solid == SOLIDITY_BOX && !(ent.svflags & SVFLAG_DEADMONSTER);
    return is_alive && (ent.client || (ent.svflags & SVFLAG_MONSTER));
}

bool is_pickup(const EntityHead& ent)
{
    return ent.solid == SOLIDITY_TRIGGER && ent.s.modelindex && !(ent.svflags & SVFLAG_NOCLIENT);
}

} // namespace

ScriptedPlayer::ScriptedPlayer(Server& server, int slot, std::uint32_t seed) : server_(&server), slot_(slot)
{
    // Mixing in the slot gives players who share a seed different sequences.
    std::seed_seq seeds{seed, static_cast<std::uint32_t>(slot)};
    generator_.seed(seeds);
}

// The standard's distributions differ between libraries; its generators do not.
int ScriptedPlayer::below(int limit)
{
    // The limit must be above zero; 3 yields 0, 1 or 2.
    return static_cast<int>(generator_() % limit);
}

const EntityHead& ScriptedPlayer::body() const
{
    return head_of(server_->entity(slot_));
}

const PlayerState& ScriptedPlayer::state() const
{
    return head_of(body().client).ps;
}

Vec3 ScriptedPlayer::eye() const
{
    return body().s.origin + state().viewoffset;
}

int ScriptedPlayer::score() const
{
    return state().stats[STAT_SCORE];
}

void ScriptedPlayer::play_frame()
{
    if (!server_->has_begun(slot_))
        return;

    const std::optional<Vec3> enemy = nearest_in_sight(is_enemy, FIGHT_RANGE);
    MoveCommand cmd = enemy ? fight(*enemy) : wander();
    cmd.msec = FRAME_MSEC / COMMANDS_PER_FRAME;
    cmd.lightlevel = LIGHT_LEVEL;

    // A fresh press of the button respawns the dead and ends an intermission.
    if (state().pmove.pm_type != PMTYPE_NORMAL)
        cmd.buttons = one_in(4) ? BUTTON_ATTACK | BUTTON_ANY : 0;

    // Noted after wander has compared against the previous value and before think can move the
    // player, so the next frame measures the headway of a whole frame.
    last_origin_ = body().s.origin;
    for (int sent = 0; sent < COMMANDS_PER_FRAME; ++sent)
        server_->think(slot_, cmd);

    // A player without a body may be looking at a join menu.
    if (state().pmove.pm_type == PMTYPE_SPECTATOR && one_in(5))
        server_->command(slot_, "invuse");
    else if (one_in(50))
        server_->command(slot_, "weapnext");
}

std::optional<Vec3> ScriptedPlayer::nearest_in_sight(bool (*wanted)(const EntityHead&), float range)
{
    Engine& engine = server_->engine();
    std::optional<Vec3> nearest;
    for (int slot = 1; slot < engine.entities.size(); ++slot) {
        const EntityHead& other = head_of(engine.entities[slot]);
        if (slot == slot_ || !other.inuse || !wanted(other))
            continue;
        const float distance = VectorLength(other.s.origin - eye());
        if (distance < range &&
            !engine.world.trace(eye(), {}, other.s.origin, nullptr, CLIPMASK_SOLID).hit()) {
            // The range shrinks to each find, so only something nearer can replace it. With
            // targets in sight at 500, 600 and 300, the first is taken, the second ignored and the
            // third returned.
            range = distance;
            nearest = other.s.origin;
        }
    }
    return nearest;
}

MoveCommand ScriptedPlayer::fight(Vec3 enemy)
{
    if (one_in(8))
        strafe_ = static_cast<std::int16_t>((below(3) - 1) * FULL_MOVE);
    const Vec3 error{between(-AIM_ERROR, AIM_ERROR), between(-AIM_ERROR, AIM_ERROR), 0};
    const Vec3 view = angles_of(enemy - eye()) + error;

    // It goes on collecting while it shoots.
    Vec3 way;
    if (const std::optional<Vec3> pickup = nearest_in_sight(is_pickup, PICKUP_RANGE))
        way = normalized(*pickup - body().s.origin) * FULL_MOVE;
    // Only the yaw counts here, so that looking up or down takes nothing from the forward share.
    const Axes axes = axes_of({0, view[YAW], 0});
    return {.buttons = BUTTON_ATTACK | BUTTON_ANY,
            .angles = command_angles(view, state().pmove),
            .forwardmove = static_cast<std::int16_t>(DotProduct(way, axes.forward)),
            .sidemove = static_cast<std::int16_t>(strafe_ - DotProduct(way, axes.left)),
            .upmove = one_in(15) ? FULL_MOVE : std::int16_t{0}};
}

MoveCommand ScriptedPlayer::wander()
{
    const bool is_stuck = VectorLength(body().s.origin - last_origin_) < STUCK_DISTANCE;
    if (is_stuck || one_in(30)) {
        heading_ = between(0, 359);
        // For 5 to 19 frames pickups are ignored, so that a player stuck on the way to one gets
        // round the obstacle instead of turning straight back into it.
        frames_to_roam_ = 5 + below(15);
    } else if (frames_to_roam_ > 0) {
        --frames_to_roam_;
    } else if (const std::optional<Vec3> pickup = nearest_in_sight(is_pickup, PICKUP_RANGE)) {
        heading_ = angles_of(*pickup - body().s.origin)[YAW];
    }

    const bool is_submerged = server_->engine().world.contents_at(eye()) & CLIPMASK_LIQUID;
    return {.angles = command_angles({0, heading_, 0}, state().pmove),
            .forwardmove = FULL_MOVE,
            .upmove = is_stuck || is_submerged ? FULL_MOVE : std::int16_t{0}};
}

} // namespace host
