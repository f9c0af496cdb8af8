// The tracker itself only throws a living victim about. The harm is done by the daemon that it leaves.
#include "game/items/projectiles/tracker.h"

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/messages.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"

#include <utility>

namespace {

constexpr float AIMLESS_LIFETIME = 10; // seconds
constexpr std::uint32_t DISRUPTION = DMGFLAG_ENERGY | DMGFLAG_NO_POWER_ARMOR;
constexpr int KNOCKBACK_FACTOR = 3;
constexpr int CORPSE_FACTOR = 4;
// Added to the upward speed of a victim that neither flies nor swims.
constexpr float VICTIM_LIFT = 140; // units a second

constexpr int DAEMON_PULSES = 10; // one a frame, among which the tracker's damage is shared out
constexpr int FALLBACK_GIB_DAMAGE = 500;

// One pulse of harm. It does not push the victim, which the tracker's own hit has already thrown.
void torment(GameEntity* daemon, GameEntity* victim, int damage)
{
    T_Damage(victim, {.inflictor = daemon,
                      .attacker = if_present(daemon->owner),
                      .point = victim->s.origin,
                      .normal = {0, 0, 1},
                      .damage = damage,
                      .flags = DISRUPTION | DMGFLAG_NO_KNOCKBACK,
                      .means = mod_disruptor});
}

void dismiss(GameEntity* daemon, GameEntity* victim)
{
    // A player's mark runs out by itself through paindaemonend, but the effect on other victims
    // has to be cleared. If a second daemon holds the same victim, its next pulse sets the effect
    // again.
    if (exists(victim) && !is_player(victim))
        victim->s.effects &= ~EFFECT_PAIN_DAEMON;
    G_FreeEdict(daemon);
}

void tracker_pain_daemon_think(GameEntity* daemon)
{
    // A dying player frees the daemons that name it, and this one has work left.
    GameEntity* victim = std::exchange(daemon->enemy, nullptr);
    // The half frame absorbs rounding in the clock: ten frames after the spawn still count, eleven
    // do not.
    const bool is_over = level.level_time - daemon->time_mark > (DAEMON_PULSES + 0.5F) * FRAME_TIME;
    if (is_over || !exists(victim) || victim->health <= 0)
        return dismiss(daemon, victim);

    torment(daemon, victim, daemon->dmg);
    if (victim->health <= 0) {
        // The pulse has killed, and a second blow takes the body to its gib limit: a limit of -40
        // gives 40 damage, and a limit of 0 gives 500.
        torment(daemon, victim, victim->gib_limit != 0 ? -victim->gib_limit : FALLBACK_GIB_DAMAGE);
        return dismiss(daemon, victim);
    }

    // Lasts until the next frame, when the next pulse renews it.
    if (is_player(victim))
        victim->client->paindaemonend = static_cast<float>(level.frame_number + 1);
    else
        victim->s.effects |= EFFECT_PAIN_DAEMON;
    // The victim has survived the pulse, so it can be named again for the next one.
    daemon->enemy = victim;
    daemon->owner = if_present(daemon->owner);
    think_again(daemon);
}

void tracker_pain_daemon_spawn(GameEntity* owner, GameEntity* victim, int damage)
{
    if (!exists(victim))
        return;
    GameEntity* daemon = G_Spawn();
    daemon->classname = PAIN_DAEMON_CLASS;
    daemon->owner = owner;
    daemon->enemy = victim;
    daemon->dmg = damage;
    // The pulses are timed from here.
    daemon->time_mark = level.level_time;
    set_think(daemon, saved<tracker_pain_daemon_think>);
}

void tracker_explode(GameEntity* tracker)
{
    // Shown before the tracker is freed, as the effect needs its origin.
    show_effect(TEMP_TRACKER_BURST, tracker->s.origin, those_seeing(tracker->s.origin));
    G_FreeEdict(tracker);
}

void tracker_touch(GameEntity* tracker, GameEntity* other, const Contact& contact)
{
    if (!begin_impact(tracker, other, contact))
        return;
    const bool is_alive = is_creature(other) && other->health > 0;
    // With a dmg of 45 the knockback is 135. A living victim gets no damage set here, a corpse
    // gets 180 and anything else 45.
    Hit hit{.knockback = KNOCKBACK_FACTOR * tracker->dmg, .flags = DISRUPTION, .means = mod_disruptor};
    if (!is_alive)
        hit.damage = is_creature(other) ? CORPSE_FACTOR * tracker->dmg : tracker->dmg;
    strike(tracker, other, contact, hit);

    // The hit may have removed the victim, so inuse is asked again before it is lifted or given a
    // daemon.
    if (is_alive && other->inuse) {
        if (!(other->flags & (ENTFLAG_FLY | ENTFLAG_SWIM)))
            other->velocity.z += VICTIM_LIFT;
        // Whole-number division: 45 gives ten pulses of 4, which is 40 in all, and less than 10
        // gives pulses of 0.
        tracker_pain_daemon_spawn(if_present(tracker->owner), other, tracker->dmg / DAEMON_PULSES);
    }
    tracker_explode(tracker);
}

Vec3 aim_point(const GameEntity* target)
{
    if (is_player(target))
        return eye_position(target);
    // A corner at zero is taken to mean that the target has no linked box yet, so its origin has
    // to do.
    return target->absmin.is_zero() || target->absmax.is_zero() ? target->s.origin : linked_centre(target);
}

void tracker_fly(GameEntity* tracker)
{
    // It would circle for ever about a player who has become a spectator.
    const GameEntity* target = tracker->enemy;
    if (!exists(target) || target->health <= 0 || target->solid == SOLIDITY_NONE)
        return tracker_explode(tracker);

    tracker->owner = if_present(tracker->owner);
    tracker->monster.chase_point = aim_point(target);
    // The heading is set afresh at each think, with no limit on how sharply the tracker turns.
    const Vec3 dir = normalized(tracker->monster.chase_point - tracker->s.origin);
    tracker->velocity = dir * tracker->speed;
    tracker->s.angles = vectoangles2(dir);
    think_again(tracker);
}

constexpr ProjectileKind TRACKER{
    .classname = "tracker",
    .model = ROCKET_MODEL,
    .sound = ROCKET_FLIGHT_SOUND,
    .effects = EFFECT_TRACKER,
    .touch = saved<tracker_touch>,
};

} // namespace

void fire_tracker(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, GameEntity* target)
{
    GameEntity* tracker = spawn_missile(shooter, start, normalized(dir), speed, TRACKER);
    tracker->s.angles = vectoangles2(tracker->movedir);
    tracker->enemy = target;
    tracker->dmg = damage;
    // With a target there is no time limit: the tracker ends on a touch or when tracker_fly gives
    // the target up.
    if (target)
        set_think(tracker, saved<tracker_fly, NEEDS_TO_BE_THINK>);
    else
        free_after(tracker, AIMLESS_LIFETIME);
    launch_missile(tracker);
    // Last, as a blocked muzzle can bring on the touch at once, which needs dmg and frees the
    // tracker.
    touch_if_muzzle_blocked(tracker);
}
