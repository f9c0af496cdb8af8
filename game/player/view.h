// Where a player's eye is and how it sways, and the view weapon with it.
#pragma once

#include "game/core/maths.h"
#include "game/records/globals.h"

constexpr float DEFAULT_FOV = 90; // degrees

// How long the view takes to swing back.
constexpr float DAMAGE_KICK_SECONDS = 0.5F;
constexpr float LANDING_KICK_SECONDS = 0.3F;

// Where a player is in its stride during one frame.
struct Bob {
    float xyspeed;    // horizontal, in units a second
    float bobmove;    // the share of a step that a frame takes
    int bobcycle;     // steps taken
    float bobfracsin; // 0 as a foot lands, 1 in mid-step

    // The sway changes sides with every step.
    float side() const { return bobcycle % 2 != 0 ? -1 : 1; }
};

// A dead player's head lies on its side, turned to the killer.
inline Vec3 dead_view_angles(const ClientRecord* client)
{
    return {-15, client->deathyaw, 40};
}

// Until something that ends on this frame number does; negative afterwards.
inline int frames_left(float end_frame)
{
    return truncated(end_frame - static_cast<float>(level.frame_number));
}

// Shows the view weapon, if the player has a weapon, and lets the client predict its own movement.
void restore_first_person(ClientRecord* client);

Bob advance_bob(GameEntity* player);

// Also steers a guided missile, behind which the eye then is.
void SV_CalcViewOffset(GameEntity* player, const Axes& aim, const Bob& bob);
void SV_CalcGunOffset(GameEntity* player, const Axes& aim, const Bob& bob);
