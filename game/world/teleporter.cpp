/*
 * Sets up teleporter pads and moves players between them. A source pad gets a separate, smaller
 * trigger that holds a copy of its target and has the pad as owner. Touching the trigger looks up
 * the destination, then begin_teleport unlinks and moves the player, the caller sets the angles,
 * and finish_teleport clears the spot and links the player again. That order matters, as the
 * player is out of the world in between.
 */
#include "game/world/teleporter.h"

#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/player/ctf/grapple.h"
#include "game/world/setup.h"

namespace {

constexpr Prop PAD{.model = "models/objects/dmspot/tris.md2", .mins = {-32, -32, -24}, .maxs = {32, 32, -16}};
constexpr int SKIN_PAD_IDLE = 0;
constexpr int SKIN_PAD_ACTIVE = 1;

constexpr float PAD_CLEARANCE = 10;    // lifts the arriving player's feet above the pad
constexpr std::uint8_t HOLD_TIME = 20; // in units of 8 ms

void teleporter_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    const GameEntity* destination = teleport_destination(self, other);
    if (!destination)
        return;
    // The trigger itself is unseen, so its owner, the pad, is the gate that flashes.
    begin_teleport(other, destination, self->owner);
    other->s.origin.z += PAD_CLEARANCE;
    other->s.angles = other->client->ps.viewangles = other->client->aimangles = {};
    finish_teleport(other);
}

} // namespace

bool check_teleporter_target(GameEntity* self)
{
    if (self->target)
        return true;
    gi.dprintf("teleporter without a target.\n");
    G_FreeEdict(self);
    return false;
}

const GameEntity* teleport_destination(const GameEntity* trigger, const GameEntity* traveller)
{
    if (!is_player(traveller))
        return nullptr;
    const GameEntity* destination = entities_named(trigger->target).first();
    if (!destination)
        gi.dprintf("Couldn't find destination\n");
    return destination;
}

void begin_teleport(GameEntity* player, const GameEntity* destination, GameEntity* gate)
{
    CTFPlayerResetGrapple(player);
    gi.unlinkentity(player);
    // Setting old_origin too keeps clients from drawing a slide from the old place to the new one.
    player->s.origin = player->s.old_origin = destination->s.origin;
    player->velocity = {};

    PlayerMoveState& pmove = player->client->ps.pmove;
    // The hold lasts 20 times 8 ms, which is 160 ms.
    pmove.pm_time = HOLD_TIME;
    pmove.pm_flags |= PMFLAG_TELEPORTHOLD;
    // The view is the angles of the player's commands plus this delta. With a destination yaw of
    // 90 and a last command of 30, the delta is 60, and the same command now looks along 90.
    const Vec3 turn = destination->s.angles - player->client->resp.lastcmdangles;
    pmove.delta_angles = {pack_angle(turn.x), pack_angle(turn.y), pack_angle(turn.z)};

    player->s.event = EVENT_PLAYER_TELEPORT;
    if (exists(gate))
        gate->s.event = EVENT_PLAYER_TELEPORT;
}

void finish_teleport(GameEntity* player)
{
    // Must come before linking, while the player cannot be found in its own box.
    KillBox(player);
    gi.linkentity(player);
}

void SP_misc_teleporter(GameEntity* self)
{
    if (!check_teleporter_target(self))
        return;
    self->s.skinnum = SKIN_PAD_ACTIVE;
    self->s.effects = EFFECT_TELEPORTER;
    self->s.sound = gi.soundindex("world/amb10.wav");
    place_prop(self, PAD);

    GameEntity* trigger = G_Spawn();
    trigger->touch = saved<teleporter_touch>;
    trigger->solid = SOLIDITY_TRIGGER;
    trigger->target = self->target;
    trigger->owner = self;
    trigger->s.origin = self->s.origin;
    // A column 16 units wide over the middle of the 64 unit pad, so that brushing its edge does
    // not teleport.
    trigger->mins = {-8, -8, 8};
    trigger->maxs = {8, 8, 24};
    gi.linkentity(trigger);
}

void SP_misc_teleporter_dest(GameEntity* self)
{
    self->s.skinnum = SKIN_PAD_IDLE;
    place_prop(self, PAD);
}
