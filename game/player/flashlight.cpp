/*
 * Keeps a light entity for a player and moves it to the surface that the player aims at.
 * Use_Flashlight creates the light, changes its mode or frees it, and flashlight_think follows the
 * aim in between. The light's owner and client->flashlight point at each other, and a null
 * flashlight means that it is off.
 */
#include "game/player/flashlight.h"

#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/muzzle.h"

namespace {

// ClientRecord::flashlightmode
enum FlashlightMode : std::int32_t { FLASHLIGHT_FULL, FLASHLIGHT_DIM, FLASHLIGHT_FULL_AGAIN };

constexpr float REACH = 8192; // units

void click(GameEntity* player)
{
    play_shot_sound(player, CHANNEL_WEAPON | CHANNEL_RELIABLE, "misc/lasfly.wav");
}

// The player lets go of a light as it is freed (detach_from_players).
void nightmareResetFlashlight(GameEntity* light)
{
    // Has to come before the light is freed, since both the owner and its hold on the light are
    // read here.
    if (is_player(light->owner) && light->owner->client->flashlight)
        click(light->owner);
    G_FreeEdict(light);
}

void flashlight_think(GameEntity* light)
{
    const GameEntity* player = light->owner;
    // end_life already puts out the light of a dying player. This check also covers the
    // intermission and an owner that no longer exists.
    if (level.intermission_start != 0 || !exists(player) || player->health <= 0) {
        nightmareResetFlashlight(light);
        return;
    }

    const Muzzle lamp = muzzle_at(player, GUN_OFFSET);
    const TraceResult beam =
        trace_line(lamp.point, lamp.point + lamp.forward * REACH, player, CLIPMASK_LASER);
    // With nothing in reach, or only sky, there is no surface to light, so the spot is hidden. It
    // goes on thinking and shows up again at the next surface.
    if (beam.hit() && !beam.hit_sky())
        light->svflags &= ~SVFLAG_NOCLIENT;
    else
        light->svflags |= SVFLAG_NOCLIENT;
    // Turned along the normal of the surface, so the spot faces away from the wall it lies on.
    light->s.angles = vectoangles(beam.plane.normal);
    light->s.origin = beam.endpos;
    think_again(light);
    gi.linkentity(light);
}

void switch_on(GameEntity* player)
{
    click(player);
    GameEntity* light = G_Spawn();
    light->classname = "flashlight";
    light->owner = player;
    light->movetype = MOVE_NOCLIP;
    light->clipmask = CLIPMASK_SHOT;
    // Hidden until a think has found a surface, because the origin set here is only the player's
    // own.
    light->svflags |= SVFLAG_NOCLIENT;
    light->s.origin = player->s.origin;
    light->s.modelindex = gi.modelindex("models/lsight/tris.md2");
    light->s.renderfx = RENDER_FULL_BRIGHT | RENDER_TRANSLUCENT;
    light->s.effects = EFFECT_LIGHT;
    set_think(light, saved<flashlight_think, NEEDS_PLAYER_OWNER>);
    gi.linkentity(light);
    player->client->flashlight = light;
}

void set_mode(ClientRecord* client, FlashlightMode mode)
{
    GameEntity* light = client->flashlight;
    client->flashlightmode = mode;
    light->s.effects = mode == FLASHLIGHT_DIM ? 0 : EFFECT_LIGHT;
    light->s.renderfx = RENDER_TRANSLUCENT;
    gi.linkentity(light);
}

} // namespace

// The third mode exists to tell two presses apart: from FLASHLIGHT_FULL a press dims the light,
// from FLASHLIGHT_FULL_AGAIN it switches it off.
void Use_Flashlight(GameEntity* player, const ItemDef*)
{
    ClientRecord* client = player->client;
    if (!client->flashlight)
        switch_on(player);
    else if (client->flashlightmode == FLASHLIGHT_FULL)
        set_mode(client, FLASHLIGHT_DIM);
    else if (client->flashlightmode == FLASHLIGHT_DIM)
        set_mode(client, FLASHLIGHT_FULL_AGAIN);
    else
        nightmareResetFlashlight(client->flashlight);
}

void nightmarePlayerResetFlashlight(GameEntity* player)
{
    if (GameEntity* light = player->client->flashlight)
        nightmareResetFlashlight(light);
}

void nightmareEffects(GameEntity* player)
{
    // The flag is only added here; without a bright light renderfx stays as it was.
    if (player->client->flashlight && player->client->flashlightmode != FLASHLIGHT_DIM)
        player->s.renderfx |= RENDER_FULL_BRIGHT;
}
