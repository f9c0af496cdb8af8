// The steering itself is part of the player's view, which rides behind the missile.
#include "game/items/projectiles/guided_missile.h"

#include "game/core/entities.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"
#include "game/items/projectiles/rocket.h"
#include "game/player/camera.h"

namespace {

// Whatever the launcher's own figures are.
constexpr float BLAST_DAMAGE = 100;
constexpr float BLAST_RADIUS = 140;

constexpr ExplosionLook GUIDED_EXPLOSION{.differs_in_liquid = true, .to = MULTICAST_SEEING};

void begin_steering(GameEntity* player, GameEntity* missile)
{
    ClientRecord* client = player->client;
    client->guidedmissile = missile;
    client->ps.gunindex = 0;
    client->ps.pmove.pm_flags |= PMFLAG_NOPREDICT;
    ensure_body_double(player);
}

// Its owner may have gone on to another missile.
void end_steering(const GameEntity* missile)
{
    if (is_player(missile->owner) && missile->owner->client->guidedmissile == missile)
        RemoveGuided(missile->owner);
}

void GuidedRocket_Steer(GameEntity* missile)
{
    make_impact_noise(missile->owner, missile->s.origin);
    end_steering(missile);
    SpawnExplosion(missile->s.origin, missile->owner, mod_guidedrockets, BLAST_DAMAGE, BLAST_RADIUS);
    missile->velocity = {}; // the view has steered it once more since it stopped
    end_in_explosion(missile, GUIDED_EXPLOSION);
}

void guidedrocket_touch(GameEntity* missile, GameEntity* other, const Contact& contact)
{
    if (contact.is_sky())
        end_steering(missile);
    if (begin_touch(missile, other, contact))
        GuidedRocket_Think(missile);
}

constexpr ProjectileKind GUIDED_MISSILE = rocket_kind("rocket", saved<guidedrocket_touch>);

} // namespace

void fire_guidedrocket(GameEntity* shooter, Vec3 start, Vec3 dir, const RocketShot& shot)
{
    GameEntity* missile = spawn_rocket(shooter, start, dir, shot, GUIDED_MISSILE);
    missile->think = saved<GuidedRocket_Think>;
    if (is_player(shooter))
        begin_steering(shooter, missile);
    launch_missile(missile);
}

void GuidedRocket_Think(GameEntity* missile)
{
    missile->takes_damage = TAKEDMG_NO;
    missile->velocity = {};

    // Something that keeps bumping into it must not keep putting the blast off.
    if (missile->think != GuidedRocket_Steer)
        set_think(missile, saved<GuidedRocket_Steer>);
}

void RemoveGuided(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (!client->guidedmissile)
        return;
    client->guidedmissile = nullptr;
    if (client->chasecamon)
        return;
    release_body_double(player);
    if (client->turretstate != TURRET_NONE)
        return;

    client->ps.pmove.pm_flags &= ~PMFLAG_NOPREDICT;
    if (player->dead_state == DEADSTATE_ALIVE && client->pers.weapon)
        client->ps.gunindex = gi.modelindex(client->pers.weapon->view_model_file);
}
