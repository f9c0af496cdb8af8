// Damage that a hook deals can kill its own player, whose death releases the hook. So after a blow the
// player is asked whether it still has one.
#include "game/player/ctf/grapple.h"

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/core/physics.h"
#include "game/core/sound.h"
#include "game/items/noise.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/muzzle.h"

namespace {

// Same value as PULL_SPEED but a separate quantity: this is how fast the hook flies, that is how
// fast its player is drawn in.
constexpr int HOOK_SPEED = 650; // units a second
constexpr float PULL_SPEED = 650;
constexpr float HANG_DISTANCE = 64; // units
constexpr float SHORTEST_CABLE = 64;
constexpr int GRINDING_DAMAGE = 1; // at every pull

constexpr Vec3 THROW_OFFSET{24, 8, -6};
constexpr Vec3 CABLE_OFFSET{16, 16, -8};

void sound_on_player(GameEntity* player, const char* name)
{
    play_shot_sound(player, CHANNEL_WEAPON | CHANNEL_RELIABLE, name);
}

void sound_on_hook(GameEntity* hook, const char* name)
{
    play_sound(hook, CHANNEL_WEAPON, name, ATTENUATION_NORMAL, shot_volume(hook->owner));
}

// The player lets go of a hook as it is freed (detach_from_players).
void CTFResetGrapple(GameEntity* hook)
{
    sound_on_player(hook->owner, "weapons/grapple/grreset.wav");
    G_FreeEdict(hook);
}

// The callers read true as a blow that did its harm. The harm can come back on the hook's own
// player, so after true the hook may already be freed.
bool hurt(GameEntity* hook, GameEntity* target, const Contact& contact, int damage)
{
    return strike(hook, target, contact, {.damage = damage, .knockback = 1, .means = mod_grapple});
}

// Reached only when the blow in CTFGrappleTouch did no harm. From here on hook->enemy is set,
// which is how CTFGrapplePull tells a stuck hook from a flying one. The hook stops being solid, so
// it does not block the player being pulled to it.
void attach(GameEntity* hook, GameEntity* anchor, Vec3 normal)
{
    hook->owner->client->grapplestate = GRAPPLE_PULLING;
    hook->enemy = anchor;
    hook->solid = SOLIDITY_NONE;
    sound_on_player(hook->owner, "weapons/grapple/grpull.wav");
    sound_on_hook(hook, "weapons/grapple/grhit.wav");
    show_impact(TEMP_SPARKS, hook->s.origin, normal);
}

void CTFGrappleTouch(GameEntity* hook, GameEntity* other, const Contact& contact)
{
    GameEntity* player = hook->owner;
    // Only a flying hook can strike or stick, so a touch that arrives after it has stuck changes
    // nothing.
    if (other == player || player->client->grapplestate != GRAPPLE_FLYING)
        return;
    if (contact.is_sky()) {
        CTFResetGrapple(hook);
        return;
    }

    hook->velocity = {};
    PlayerNoise(player, hook->s.origin, NOISE_IMPACT);
    // A hook does not stick to what it hurts. The release goes by way of the player, not the hook:
    // if the blow killed the player, the hook is gone and client->grapple no longer points to it.
    if (hurt(hook, other, contact, hook->dmg))
        CTFPlayerResetGrapple(player);
    else
        attach(hook, other, contact.normal);
}

constexpr ProjectileKind HOOK{.model = "models/weapons/grapple/hook/tris.md2",
                              .touch = saved<CTFGrappleTouch, NEEDS_PLAYER_OWNER>};

void CTFFireGrapple(GameEntity* player, Vec3 start, Vec3 dir, int damage, int speed, std::uint32_t effect)
{
    GameEntity* hook = spawn_missile(player, start, normalized(dir), speed, HOOK);
    hook->s.effects = effect;
    hook->dmg = damage;
    // The client must know the hook, and be in the flying state, before the muzzle check below.
    // That check may touch at once, and the touch handler ignores a player who is not flying a
    // hook. As the touch may also free the hook, nothing may use the hook after it.
    player->client->grapple = hook;
    player->client->grapplestate = GRAPPLE_FLYING;
    gi.linkentity(hook);
    touch_if_muzzle_blocked(hook);
}

// False when the hook no longer holds.
bool follow_anchor(GameEntity* hook)
{
    const GameEntity* player = hook->owner;
    GameEntity* anchor = hook->enemy;
    if (anchor->solid == SOLIDITY_NONE)
        return false;

    // On a box the hook is put at the centre at every pull, so it keeps up however the target
    // moves. On any other shape it stays at the point it struck and takes over the anchor's
    // velocity, so that it rides along with a mover.
    if (anchor->solid == SOLIDITY_BOX) {
        hook->s.origin = box_centre(anchor);
        gi.linkentity(hook);
    } else {
        hook->velocity = anchor->velocity;
    }

    // Teammates are pulled on but not ground down: the blow is skipped where CheckTeamDamage says
    // so.
    if (!CheckTeamDamage(anchor, player) && hurt(hook, anchor, {}, GRINDING_DAMAGE)) {
        // The blow may have killed the player and released the hook. The hook must then not be
        // touched again, not even for the sound.
        if (!player->client->grapple)
            return false;
        sound_on_hook(hook, "weapons/grapple/grhurt.wav");
    }
    // The blow may also have finished the anchor, and then the hook lets go.
    return anchor->inuse && anchor->dead_state == DEADSTATE_ALIVE;
}

void CTFGrappleDrawCable(const GameEntity* hook)
{
    const Vec3 hand = muzzle_at(hook->owner, CABLE_OFFSET).point;
    if (distance_between(hand, hook->s.origin) >= SHORTEST_CABLE)
        show_beam(TEMP_CABLE, hook, hook->s.origin, hand, those_seeing(hook->s.origin));
}

// The velocity is set afresh at every call, not added to, so the pull stays at 650 units a second
// from any distance and gravity never builds up. Hanging changes neither; it only marks that the
// player has arrived.
void pull_towards(GameEntity* player, Vec3 point)
{
    ClientRecord* client = player->client;
    const Vec3 way = point - eye_position(player);
    // The state check makes this happen once per throw, so the hanging sound does not repeat. The
    // distance is taken from the eyes, not from the origin: 63 units hangs, 64 does not yet.
    if (client->grapplestate == GRAPPLE_PULLING && VectorLength(way) < HANG_DISTANCE) {
        client->ps.pmove.pm_flags |= PMFLAG_NOPREDICT;
        sound_on_player(player, "weapons/grapple/grhang.wav");
        client->grapplestate = GRAPPLE_HANGING;
    }
    player->velocity = normalized(way) * PULL_SPEED;
    SV_AddGravity(player);
}

} // namespace

void CTFGrappleFire(GameEntity* player, Vec3 offset, int damage, std::uint32_t effect)
{
    if (player->client->grapple)
        return;

    const Muzzle muzzle = recoiling_muzzle(player, THROW_OFFSET + offset, LIGHT_RECOIL);
    sound_on_player(player, "weapons/grapple/grfire.wav");
    CTFFireGrapple(player, muzzle.point, muzzle.forward, damage, HOOK_SPEED, effect);
    // The hook may already be freed here, if the muzzle was blocked, so the noise is placed by the
    // muzzle.
    PlayerNoise(player, muzzle.point, NOISE_WEAPON);
}

void CTFGrapplePull(GameEntity* hook)
{
    GameEntity* player = hook->owner;
    // While the hook flies it has no enemy, and only the cable is drawn. When follow_anchor fails
    // the hook may be gone already; the reset then finds nothing to release, and returning at once
    // keeps the lines below off a freed entity.
    if (hook->enemy && !follow_anchor(hook)) {
        CTFPlayerResetGrapple(player);
        return;
    }
    CTFGrappleDrawCable(hook);
    if (player->client->grapplestate != GRAPPLE_FLYING)
        pull_towards(player, hook->s.origin);
}

void CTFPlayerResetGrapple(GameEntity* player)
{
    if (GameEntity* hook = player->client->grapple)
        CTFResetGrapple(hook);
}

bool is_grapple_hook(const GameEntity* ent)
{
    // Sticking leaves the touch function in place, so this holds for a flying hook and a stuck one
    // alike.
    return ent->touch == CTFGrappleTouch;
}
