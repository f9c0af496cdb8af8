/*
 * Launches a grenade that explodes at each touch and, once it lies still, every half second, until
 * its sixth explosion frees it. Two think functions hand over to each other: one watches the ball
 * in flight, the other sets off the blasts at rest. Touch and resting think share
 * BuckyBall_Explode, which keeps the count.
 */
#include "game/items/projectiles/buckyball.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"

namespace {

constexpr int EXPLOSIONS = 6;
constexpr int RELAUNCH_SPEED = 1000;     // kept in health
constexpr float RESTING_INTERVAL = 0.5F; // seconds between the explosions of a ball that lies still

void BuckyBall_Explode(GameEntity* ball)
{
    detonate(ball, mod_bucky, mod_bucky);
    show_explosion(ball, GRENADE_EXPLOSION);
    ball->enemy = nullptr;
    ball->count = stepped(ball->count, 1);
    if (ball->count >= EXPLOSIONS)
        G_FreeEdict(ball);
    else
        ball->velocity = normalized(ball->velocity) * static_cast<float>(ball->health);
}

void BuckyBall_Touch(GameEntity* ball, GameEntity* other, const Contact& contact)
{
    if (!begin_touch(ball, other, contact))
        return;
    // The direct victim of this one blast; BuckyBall_Explode clears it so that the next does not
    // inherit it.
    if (other->takes_damage != TAKEDMG_NO)
        ball->enemy = other;
    BuckyBall_Explode(ball);
}

bool is_airborne(const GameEntity* ball)
{
    // At the top of its arc, with velocity.z exactly 0, a flying ball counts as landed, but the
    // ground think tests again before it explodes.
    return !ball->groundentity && ball->velocity.z != 0;
}

void BuckyBall_OnGroundThink(GameEntity* ball);

void BuckyBall_Think(GameEntity* ball)
{
    if (is_airborne(ball))
        think_again(ball);
    else
        set_think(ball, saved<BuckyBall_OnGroundThink>, RESTING_INTERVAL);
}

void BuckyBall_OnGroundThink(GameEntity* ball)
{
    if (is_airborne(ball))
        return set_think(ball, saved<BuckyBall_Think>);
    // Set before the explosion, because the sixth one frees the ball.
    think_again(ball, RESTING_INTERVAL);
    BuckyBall_Explode(ball);
}

constexpr GrenadeKind BUCKYBALL{
    .classname = "buckyball",
    .model = HAND_GRENADE_MODEL,
    .touch = saved<BuckyBall_Touch>,
    .on_timer = saved<BuckyBall_Think>,
};

} // namespace

void fire_buckyball(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, float damage_radius)
{
    const GrenadeShot shot{
        .damage = damage, .speed = speed, .timer = FRAME_TIME, .damage_radius = damage_radius};
    launch_grenade(shooter, start, dir, shot, BUCKYBALL)->health = RELAUNCH_SPEED;
}
