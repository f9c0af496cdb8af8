/*
 * Sets up the banners and teleporters that a map places. A banner is scenery that steps through
 * its frames by thinking again and again. A teleporter is an invisible trigger: its touch function
 * looks up the destination, moves the player there and sends them off the way the destination
 * faces.
 */
#include "game/player/ctf/map_entities.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/world/setup.h"
#include "game/world/teleporter.h"

namespace {

constexpr std::uint32_t BANNER_BLUE = 1; // a spawn flag
constexpr int SKIN_RED_BANNER = 0;
constexpr int SKIN_BLUE_BANNER = 1;
constexpr int BANNER_FRAMES = 16;

constexpr float DESTINATION_LIFT = 16; // units
constexpr float EXIT_SPEED = 200;      // units a second

void CTFBannerAnimate(GameEntity* self)
{
    self->s.frame = (self->s.frame + 1) % BANNER_FRAMES;
    think_again(self);
}

void spawn_banner(GameEntity* self, const char* model)
{
    // Outside capture the flag a banner removes itself, and the caller must not use it afterwards.
    if (!ctf) {
        G_FreeEdict(self);
        return;
    }
    self->movetype = MOVE_NONE;
    self->solid = SOLIDITY_NONE;
    self->s.modelindex = gi.modelindex(model);
    self->s.skinnum = self->spawnflags & BANNER_BLUE ? SKIN_BLUE_BANNER : SKIN_RED_BANNER;
    // A random first frame keeps neighbouring banners from waving in step.
    self->s.frame = random_below(BANNER_FRAMES);
    gi.linkentity(self);
    set_think(self, saved<CTFBannerAnimate>);
}

void CTFTeleporterTouch(GameEntity* self, GameEntity* other, const Contact&)
{
    const GameEntity* destination = teleport_destination(self, other);
    if (!destination)
        return;

    const Vec3 angles = destination->s.angles;
    begin_teleport(other, destination, self->enemy);
    // The body only turns, while the view takes the destination's pitch as well. The exit velocity
    // follows the full angles, so a destination that looks upward throws the player upward.
    other->s.angles = {0, angles[YAW], 0};
    other->client->ps.viewangles = other->client->aimangles = angles;
    other->velocity = forward_of(angles) * EXIT_SPEED;
    finish_teleport(other);
}

} // namespace

void SP_misc_ctf_banner(GameEntity* self)
{
    spawn_banner(self, "models/ctf/banner/tris.md2");
}

void SP_misc_ctf_small_banner(GameEntity* self)
{
    spawn_banner(self, "models/ctf/banner/small.md2");
}

void SP_trigger_teleport(GameEntity* self)
{
    if (!check_teleporter_target(self))
        return;
    self->svflags |= SVFLAG_NOCLIENT;
    self->solid = SOLIDITY_TRIGGER;
    self->touch = saved<CTFTeleporterTouch>;
    if (!set_brush_model(self))
        return;
    gi.linkentity(self);

    // Clients are not told about the trigger, so something else must hum and flash in its place.
    GameEntity* hum = G_Spawn();
    hum->s.origin = box_centre(self);
    hum->s.sound = gi.soundindex("world/hum1.wav");
    gi.linkentity(hum);
    // The touch function hands this entity to begin_teleport.
    self->enemy = hum;
}

void SP_info_teleport_destination(GameEntity* self)
{
    // Raises the spot itself, so whatever reads the origin later gets the lifted point.
    self->s.origin.z += DESTINATION_LIFT;
}
