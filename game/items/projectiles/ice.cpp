// Cold never kills: T_Damage leaves its victim at 1 health, and that is who freezes.
// A player thaws in ClientThink, a monster by the think that takes the place of its own.
#include "game/items/projectiles/ice.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"
#include "game/items/weapons/magazine.h"
#include "game/items/weapons/muzzle.h"

#include <utility>

namespace {

constexpr float FIRST_EXTENT = 4; // half the block's size
constexpr int FIRST_DAMAGE = 40;
constexpr Vec3 HOLD_OFFSET{20, 4, -4}; // from the eye to the block's near face
constexpr int THROW_SPEED = 800;
constexpr float FLIGHT_TIME = 2; // seconds

constexpr float BURST_REACH = 40;     // the burst's radius, over its damage
constexpr float COLD_FALLOFF = 0.85F; // points lost for each unit
constexpr float FROZEN_TIME = 4;      // seconds
constexpr float FROZEN_TIME_SPREAD = 2;

// The offset is 20 units to the block's near face, and the block's own extent is added to reach
// its centre. An extent of 4 puts the centre 24 units ahead and one of 10 puts it 30 ahead, so a
// bigger block never comes closer to the eye.
Vec3 IcePosFromPlayer(const GameEntity* player, float extent)
{
    return muzzle_at(player, HOLD_OFFSET + Vec3{extent, 0, 0}).point;
}

// Undoes freeze_monster. It also serves as the sign that a thaw is waiting: call_off_thaw compares
// the monster's think with this function.
void UnfreezeMonster(GameEntity* monster)
{
    break_ice(monster);
    monster->s.effects = 0;
    monster->s.renderfx = 0;
    if (monster->flags & ENTFLAG_FROZEN_FLYER) {
        monster->flags = (monster->flags & ~ENTFLAG_FROZEN_FLYER) | ENTFLAG_FLY;
        monster->movetype = MOVE_STEP;
    }
    // The parked think goes back before it is called, so that the call can set the monster's next
    // think itself without having that overwritten here.
    monster->think = std::exchange(monster->frozen_think, nullptr);
    if (monster->think)
        monster->think(monster);
}

void freeze_player(GameEntity* player, float seconds)
{
    // A freezing player lets go of the block it holds, through ThrowIce, which does nothing if
    // there is none.
    player->client->weaponhum = 0;
    player->thaw_time = level.level_time + seconds;
    ThrowIce(player);
}

// What has no think of its own, such as a dead soldier that its map gave health, parks none and thaws
// without.
void freeze_monster(GameEntity* monster, float seconds)
{
    // This has to come before set_think, which replaces the think that is being parked.
    monster->frozen_think = monster->think;
    set_think(monster, saved<UnfreezeMonster, NEEDS_TO_BE_THINK>, seconds);
    monster->s.effects |= EFFECT_SHELL;
    monster->s.renderfx |= RENDER_SHELL_WHITE;
    // A flyer trades its flying flag for a mark and drops as a tossed body. The mark tells
    // UnfreezeMonster to give back both the flag and MOVE_STEP; a monster that never flew has no
    // mark and keeps its movement.
    if (monster->flags & ENTFLAG_FLY) {
        monster->flags = (monster->flags & ~ENTFLAG_FLY) | ENTFLAG_FROZEN_FLYER;
        monster->movetype = MOVE_TOSS;
        monster->groundentity = nullptr;
    }
}

void freeze(GameEntity* victim)
{
    victim->flags |= ENTFLAG_FROZEN;
    play_sound(victim, CHANNEL_AUTO, "weapons/frozen.wav");
    victim->s.sound = 0;
    // With a random fraction of 0.5 the freeze lasts 4 + 2 * 0.5 = 5 seconds.
    const float seconds = FROZEN_TIME + FROZEN_TIME_SPREAD * random_fraction();
    if (is_player(victim))
        freeze_player(victim, seconds);
    else
        freeze_monster(victim, seconds);
}

// Whoever is frozen already is left out, so more cold neither hurts them nor starts their freeze
// again. For a monster a second freeze would park UnfreezeMonster as its own think.
bool feels_cold(const GameEntity* ent)
{
    return is_creature(ent) && ent->health > 0 && ent->takes_damage != TAKEDMG_NO &&
           !(ent->flags & ENTFLAG_FROZEN);
}

void T_FreezeRadiusDamage(GameEntity* inflictor, GameEntity* attacker, float damage, const GameEntity* ignore,
                          MeansOfDeath means, float radius)
{
    const Vec3 centre = inflictor->s.origin;
    for (GameEntity* victim : entities_within(centre, radius)) {
        if (victim == ignore || !feels_cold(victim))
            continue;
        // At 40 damage, a victim whose centre is 20 units away takes 40 - 17 = 23 points. The
        // points run out at about 47 units, well inside the 80 that IceTouch passes as the radius.
        float points = damage - COLD_FALLOFF * distance_between(centre, box_centre(victim));
        if (victim == attacker)
            points *= 0.5F;
        if (points <= 0 || !CanDamage(victim, inflictor))
            continue;

        T_Damage(victim, {.inflictor = inflictor,
                          .attacker = attacker,
                          .dir = victim->s.origin - centre,
                          .point = centre,
                          .damage = truncated(points),
                          .knockback = truncated(points),
                          .flags = DMGFLAG_RADIUS | DMGFLAG_NO_ARMOR | DMGFLAG_NO_KNOCKBACK,
                          .means = means});
        // Health of exactly 1 is the sign that the cold has reached its floor. A victim that had 1
        // to begin with freezes as well.
        if (victim->health == 1 && !is_safe_from(victim, attacker))
            freeze(victim);
    }
}

// The owner field outlasts the throw, so it cannot tell a held block from a flying one. The
// client's iceblock can, because ThrowIce clears it.
bool is_held(const GameEntity* ice)
{
    return is_player(ice->owner) && ice->owner->client->iceblock == ice;
}

void IceTouch(GameEntity* ice, GameEntity* other, const Contact& contact)
{
    // A thrown block that meets its thrower gets its launch velocity back and flies on, since
    // begin_touch then ends the touch.
    if (other == ice->owner && !is_held(ice))
        ice->velocity = ice->movedir;
    if (!begin_touch(ice, other, contact))
        return;

    const auto damage = static_cast<float>(ice->dmg);
    // Nobody is passed as the one to ignore: there is no separate direct blow, so what the block
    // hit takes its cold from the burst. A damage of 40 gives a radius of 80.
    T_FreezeRadiusDamage(ice, if_present(ice->owner), damage, nullptr, mod_freeze, damage + BURST_REACH);
    if (is_held(ice)) {
        ice->owner->client->iceblock = nullptr;
        ice->owner->client->burstcount = 1; // the gun counts on from here before it makes another
    }
    // The burst block stays for one more frame, no longer solid, so that its event can reach the
    // clients before the entity is freed.
    ice->solid = SOLIDITY_NONE;
    ice->s.event = EVENT_PLAYER_TELEPORT;
    free_after(ice, FRAME_TIME);
    gi.linkentity(ice);
}

constexpr ProjectileKind ICE{
    .classname = "ice",
    .model = "models/ice/tris.md2",
    .effects = EFFECT_BLUE_GLOW | EFFECT_SHELL,
    .renderfx = RENDER_SHELL_BLUE | RENDER_TRANSLUCENT,
    .touch = saved<IceTouch>,
};

} // namespace

void CreateIce(GameEntity* player)
{
    const Vec3 wanted = IcePosFromPlayer(player, FIRST_EXTENT);
    // The line starts inside the player, so a block made against a wall appears on the near side
    // of it.
    const Vec3 spot = trace_line(player->s.origin, wanted, player, CLIPMASK_SHOT).endpos;
    spend_ammo(player, 1);

    GameEntity* ice = spawn_projectile(player, spot, {}, ICE);
    ice->maxs = {FIRST_EXTENT, FIRST_EXTENT, FIRST_EXTENT};
    ice->mins = -ice->maxs;
    ice->dmg = FIRST_DAMAGE;
    // Linking works out the bounds from mins and maxs, so the box has to be set first.
    gi.linkentity(ice);
    player->client->iceblock = ice;
}

// The owner is read without a check, so this may run only while the block has one.
void IceThink(GameEntity* ice)
{
    GameEntity* owner = ice->owner;
    if ((owner->flags & ENTFLAG_FROZEN) || owner->dead_state != DEADSTATE_ALIVE ||
        owner->movetype == MOVE_NOCLIP)
        return ThrowIce(owner);
    ice->s.origin = IcePosFromPlayer(owner, ice->maxs.x);
    ice->velocity = ice->movedir;
}

void call_off_thaw(GameEntity* monster)
{
    monster->flags &= ~ENTFLAG_FROZEN_FLYER; // a dead monster flies no more
    if (monster->think != UnfreezeMonster)
        return;
    // Unlike UnfreezeMonster, this does not run the think at once. With none parked, the time is
    // cleared too, so that nothing stays scheduled.
    monster->think = std::exchange(monster->frozen_think, nullptr);
    monster->think_time = monster->think ? level.level_time + FRAME_TIME : 0;
}

void ThrowIce(GameEntity* player)
{
    // From here on is_held is false for this block, and a second call finds nothing to throw.
    GameEntity* ice = std::exchange(player->client->iceblock, nullptr);
    if (!ice)
        return;
    player->client->burstcount = 0;

    const Vec3 forward = forward_of(player->client->aimangles);
    ice->s.origin = IcePosFromPlayer(player, player->maxs.x);
    // movedir holds the whole velocity here, not a unit direction, because IceTouch copies it back
    // as it stands. At 800 units a second for 2 seconds the block covers at most 1600 units.
    ice->velocity = ice->movedir = forward * THROW_SPEED;
    free_after(ice, FLIGHT_TIME);
    check_dodge(player, ice->s.origin, forward, THROW_SPEED);
}
