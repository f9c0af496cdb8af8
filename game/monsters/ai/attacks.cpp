/*
 * Supplies the aims, rolls and blows from which attack callbacks are put together. The aims that
 * need an enemy or a clear way come back empty when they lack it, and the helpers that also fire
 * do so only on a value. Much of the rest works through fields of the monster that other code
 * reads: roll_blind_fire lengthens the wait that may_fire_blind checks, begin_long_burst sets the
 * time to which a frame is held, and fire_hovering_or_strafing leaves a mode that ai_run_missile
 * respects.
 */
#include "game/monsters/ai/attacks.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/items/projectiles/melee.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/weapons.h"

namespace {

// A rocket that bursts in the nearer half of its way would hurt the monster more than its enemy.
constexpr float SAFE_FRACTION = 0.5F;

// Certain below 1 s of waiting, 0.4 from there to just under 7.5 s, and 0.1 from then on.
float blind_fire_chance(float wait)
{
    if (wait < 1)
        return 1;
    return wait < 7.5F ? 0.4F : 0.1F;
}

} // namespace

Aim aim_from(Vec3 start, Vec3 target)
{
    return {start, normalized(target - start)};
}

std::optional<Aim> aim_at_enemy(const GameEntity* self, int flash, float lead)
{
    if (!has_enemy(self))
        return std::nullopt;
    // A negative lead aims behind: at a speed of 300 and a lead of -0.2, the shot goes 60 units
    // behind the eye.
    return aim_from(muzzle_point(self, flash), eye_position(self->enemy) + self->enemy->velocity * lead);
}

Aim aim_sweeping(const GameEntity* self, int flash, float degrees)
{
    const Vec3 start = muzzle_point(self, flash);
    // The pitch is taken from the muzzle, not from the monster's own eye, so it fits the point
    // where the shot starts.
    const float pitch = has_enemy(self) ? vectoangles(eye_position(self->enemy) - start)[PITCH] : 0;
    return {start, forward_of({pitch, self->s.angles[YAW] + degrees, 0})};
}

void fire_bullet_at_enemy(GameEntity* self, int flash, const BulletShot& shot, float lead)
{
    if (const auto aim = aim_at_enemy(self, flash, lead))
        monster_fire_bullet(self, aim->start, aim->dir, shot, flash);
}

void fire_bolt_at_enemy(GameEntity* self, int flash, Missile bolt, std::uint32_t effect)
{
    if (const auto aim = aim_at_enemy(self, flash))
        monster_fire_blaster(self, aim->start, aim->dir, bolt, flash, effect);
}

Missile skilled_rocket()
{
    // Only the speed depends on skill: a value of 0 gives 500, a value of 2 gives 700.
    return {.damage = 50, .speed = truncated(500 + 100 * skill.value())};
}

std::optional<Aim> aim_rocket(const GameEntity* self, Vec3 start, bool at_the_eye)
{
    if (!has_enemy(self))
        return std::nullopt;
    const GameEntity* enemy = self->enemy;
    Vec3 target = eye_position(enemy);
    // absmin.z is the bottom of the enemy's box. From a muzzle below that, the line to the feet
    // would be the harder one, so the eye stays the target.
    if (!at_the_eye && start.z >= enemy->absmin.z)
        target.z = enemy->absmin.z;
    // The chance of leading is 0.2 at the hardest skill and 0.15 more for each level below it. The
    // lead is the flight time: 350 units at a speed of 700 add half a second of the enemy's
    // movement.
    if (random_fraction() < 0.2F + 0.15F * (SKILL_HARDEST - skill.value()))
        target +=
            enemy->velocity * (distance_between(start, target) / static_cast<float>(skilled_rocket().speed));

    const TraceResult way = trace_line(start, target, self, CLIPMASK_SHOT);
    // The way may end on the enemy or on the world, nothing else. In the nearer half, up to and
    // including 0.5, only a player is worth the burst.
    if ((way.ent != enemy && way.ent != world()) || (way.fraction <= SAFE_FRACTION && !is_player(way.ent)))
        return std::nullopt;
    return aim_from(start, target);
}

std::optional<BlindAim> aim_rocket_blind(const GameEntity* self, Vec3 start, float sideways)
{
    if (!has_enemy(self))
        return std::nullopt;
    const Vec3 right = AngleVectors(self->s.angles).right;
    // Straight first, then left, then right; the first way that is clear enough wins, so the order
    // is a preference.
    for (const float shift : {0.0F, -sideways, sideways}) {
        const Vec3 target = self->monster.blind_fire_point + right * shift;
        const TraceResult way = trace_line(start, target, self, CLIPMASK_SHOT);
        if (!way.startsolid && !way.allsolid && way.fraction >= SAFE_FRACTION)
            return BlindAim{aim_from(start, target), shift == 0};
    }
    return std::nullopt;
}

bool roll_blind_fire(GameEntity* self, float at_least, float spread)
{
    MonsterInfo& monster = self->monster;
    // The roll uses the wait as it stood before this call. From a wait of 0, with at_least 2 and
    // spread 3, the volley is certain, and the next roll finds a wait of 2 to 5 s and a chance of
    // 0.4.
    const bool fires = random_fraction() <= blind_fire_chance(monster.blind_fire_wait);
    monster.blind_fire_wait += at_least + spread * random_fraction();
    // A zero point means that no place to fire at is known. The wait has grown all the same.
    return fires && !monster.blind_fire_point.is_zero();
}

bool end_blind_fire(GameEntity* self)
{
    const bool was_blind = has_ai_flag(self, AIFLAG_BLIND_FIRE);
    self->monster.ai_flags &= ~AIFLAG_BLIND_FIRE;
    return was_blind;
}

bool presses_the_attack(const GameEntity* self)
{
    return (skill.value() == SKILL_HARDEST && random_fraction() < 0.5F) || enemy_in_melee_range(self);
}

void begin_long_burst(GameEntity* self)
{
    // random_below(16) gives 0 to 15, so the burst lasts 10 to 25 frames.
    self->monster.pause_until = level.level_time + static_cast<float>(10 + random_below(16)) * FRAME_TIME;
}

void fire_hovering_or_strafing(GameEntity* self, Move hovering, Move strafing)
{
    // At the easiest skill only a draw of exactly 0 makes it strafe.
    const float strafing_chance = skill.value() == SKILL_EASY ? 0 : 1 - 0.5F / skill.value();
    // The chance is 0.5 at a skill value of 1, 0.75 at 2 and about 0.83 at 3.
    const bool strafes = random_fraction() <= strafing_chance;
    // Half of the strafes change sides, so that the monster does not always drift the same way.
    if (strafes && random_fraction() <= 0.5F)
        self->monster.slide_left = !self->monster.slide_left;
    // Neither mode counts as meaning to shoot, so ai_run_missile does not overwrite it once this
    // callback returns.
    self->monster.attack_mode = strafes ? ATTACKMODE_SLIDE : ATTACKMODE_STRAIGHT;
    play_move(self, strafes ? strafing : hovering);
}

bool strike(GameEntity* self, const MeleeBlow& blow)
{
    if (!has_enemy(self))
        return false;
    const float side = blow.limb == LIMB_LEFT ? self->mins.x : blow.limb == LIMB_RIGHT ? self->maxs.x : 0;
    // The dice add 0 to dice - 1: a damage of 20 with dice of 10 deals 20 to 29.
    return fire_hit(self, {MELEE_DISTANCE, side, blow.height}, blow.damage + random_below(blow.dice),
                    blow.kick);
}
