#include "game/items/weapons/muzzle.h"

#include "game/records/globals.h"

namespace {

// G_ProjectSource, mirrored or centred by the hand that holds the weapon.
Vec3 P_ProjectSource(const ClientRecord* client, Vec3 point, Vec3 offset, const Axes& axes)
{
    if (client->pers.handedness == HAND_LEFT)
        offset.y = -offset.y;
    else if (client->pers.handedness == HAND_CENTRE)
        offset.y = 0;
    return G_ProjectSource(point, offset, axes);
}

} // namespace

Muzzle muzzle_at(const GameEntity* player, Vec3 offset, Vec3 deflection)
{
    const Axes axes = AngleVectors(player->client->aimangles + deflection);
    offset.z += static_cast<float>(player->eye_height);
    return {axes, P_ProjectSource(player->client, player->s.origin, offset, axes)};
}

Vec3 aim_turned(const GameEntity* player, float yaw)
{
    return forward_of(player->client->aimangles + Vec3{0, yaw, 0});
}
