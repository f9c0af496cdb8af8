// The ball pulses twelve times, and its animation frame is the measure of each pulse.
#include "game/items/projectiles/positron.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/projectiles/impact.h"
#include "game/monsters/ai/senses.h"

namespace {

constexpr float BEAM_RANGE = 2048;
constexpr float DELAY_ON_WALL = 0.4F; // seconds
constexpr Vec3 BALL_SPIN{0, 200, 0};  // degrees a second

constexpr int FRAME_SPENT = 18;
constexpr int DAMAGE_PER_FRAME = 12;
constexpr float PULSE_REACH = 40; // a pulse's radius, over its damage

constexpr float SHAKE_RANGE = 500;
constexpr float SHAKE_DEGREES = 10;    // at most, at the ball itself
// This brings the shake to nothing just at SHAKE_RANGE: 10 - 0.02 * 500 = 0, and at 250 units it
// is 5 degrees.
constexpr float SHAKE_FALLOFF = 0.02F; // degrees lost for each unit

void Shake(const GameEntity* ball)
{
    for (const GameEntity* player : active_players()) {
        const float distance = realrange(ball, player);
        // The range test also keeps the strength from going below zero, and a player out of the
        // ball's sight feels nothing.
        if (distance <= SHAKE_RANGE && visible(ball, player))
            player->client->viewkickangles[PITCH] =
                random_signed() * (SHAKE_DEGREES - SHAKE_FALLOFF * distance);
    }
}

void Positron_Think(GameEntity* ball)
{
    // Tested before the damage, so the spent frame does not pulse.
    if (ball->s.frame >= FRAME_SPENT)
        return G_FreeEdict(ball);
    Shake(ball);
    // Owner and enemy can both vanish between two pulses, so they are looked up again before each
    // one.
    ball->owner = if_present(ball->owner);
    ball->enemy = if_present(ball->enemy);
    // The first pulse, at frame 0, does no damage. The last, at frame 17, does 204 over a radius
    // of 244.
    const auto damage = static_cast<float>(DAMAGE_PER_FRAME * ball->s.frame);
    T_RadiusDamage(ball, ball->owner, damage, ball->enemy, damage + PULSE_REACH, mod_positron);
    // A multiple of three is followed by a step of two, so the frames run 0, 2, 3, 5, 6, 8 and so
    // on to 17, and then 18 ends it.
    ball->s.frame += ball->s.frame % 3 == 0 ? 2 : 1;
    think_again(ball);
}

void Positron_Exp(GameEntity* ball)
{
    ball->owner = if_present(ball->owner);
    ball->angular_velocity = BALL_SPIN;
    // The ball is given its model only now, so nothing of it shows while it waits out its delay.
    ball->s.modelindex = gi.modelindex("models/positron/tris.md2");
    ball->s.effects = EFFECT_LIGHT;
    ball->s.renderfx = RENDER_TRANSLUCENT;
    gi.linkentity(ball);
    set_think(ball, saved<Positron_Think, NEEDS_TO_BE_THINK | NEEDS_FREEABLE>);
    play_sound(ball, CHANNEL_AUTO, "weapons/pt_blast.wav");
}

} // namespace

void MakePositron(GameEntity* owner, GameEntity* ignore, Vec3 point, float delay)
{
    GameEntity* ball = G_Spawn();
    ball->s.origin = point;
    ball->movetype = MOVE_FLYMISSILE;
    ball->owner = owner;
    // The pulses pass over this entity. The beam gives null and so spares nobody.
    ball->enemy = ignore;
    // The added frame keeps the first think in the future even when the delay is 0.
    set_think(ball, saved<Positron_Exp>, delay + FRAME_TIME);
    gi.linkentity(ball);
}

void PositronBeamFire(GameEntity* shooter, Vec3 start, Vec3 dir)
{
    // The beam itself hurts nothing: it only finds the place for the ball.
    const TraceResult end = trace_line(start, start + dir * BEAM_RANGE, shooter, CLIPMASK_LASER);
    show_trail(TEMP_BFG_LASER, start, end.endpos, those_hearing(start));
    // Sky gets no ball. On something that can be damaged it opens without the extra wait.
    if (!end.hit_sky())
        MakePositron(shooter, nullptr, end.endpos, end.ent->takes_damage != TAKEDMG_NO ? 0 : DELAY_ON_WALL);
}
