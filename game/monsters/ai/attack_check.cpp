/*
 * Settles in each call whether a monster attacks its enemy and by what means. ai_checkattack first
 * makes sure that there is an enemy worth fighting, then size_up_enemy fills enemy_vis,
 * enemy_range and enemy_yaw, and only then is the monster's checkattack callback asked.
 * M_CheckAttack and check_boss_attack are such callbacks: they read those shared values, so they
 * need them fresh for the same monster, and they leave their choice in attack_mode. A blow or a
 * shot starts only once the monster has turned to its enemy; the other modes are left for the
 * running code to act on.
 */
#include "game/monsters/ai/attack_check.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/monsters/ai/life.h"
#include "game/monsters/ai/movement.h"
#include "game/monsters/ai/pursuit.h"
#include "game/monsters/ai/senses.h"

namespace {

constexpr std::uint32_t BOSS_LINE_OF_FIRE = CLIPMASK_OPAQUE | CONTENT_MONSTER;
// A window stops this trace but not the boss's, so an enemy behind glass is obstructed for
// M_CheckAttack and in plain reach for check_boss_attack.
constexpr std::uint32_t LINE_OF_FIRE = BOSS_LINE_OF_FIRE | CONTENT_WINDOW;

constexpr float NOISE_INTEREST = 5;       // seconds for which a noise is worth following
// With AIFLAG_RELENTLESS an enemy at -79 is still attacked, and one at -80 is done with.
constexpr int RELENTLESS_UNTIL = -80;     // the enemy's health
constexpr float LONGEST_BLIND_WAIT = 20;  // seconds; beyond it blind fire is given up
constexpr float LONGEST_ATTACK_PAUSE = 2; // seconds

// The chance of strafing when it does not attack.
constexpr float WALKER_STRAFES = 0.4F;
constexpr float FLYER_STRAFES = 0.6F;
constexpr float FLYING_BOSS_STRAFES = 0.3F;

TraceResult trace_eye_to_eye(const GameEntity* self, std::uint32_t mask)
{
    return trace_line(eye_position(self), eye_position(self->enemy), self, mask);
}

// No trace ever stops on an enemy that is not solid.
bool is_obstructed(const TraceResult& line, const GameEntity* enemy)
{
    // A solid enemy must be the very thing that the line ends on. One that is not solid can't be,
    // so there anything that the line hits counts as an obstacle.
    return line.ent != enemy && (enemy->solid != SOLIDITY_NONE || line.hit());
}

bool may_fire_blind(const GameEntity* self, const GameEntity* obstacle)
{
    const MonsterInfo& monster = self->monster;
    if (is_monster(obstacle) || visible(self, self->enemy) || !monster.can_blind_fire)
        return false;
    // The wait runs from trail_stamp: with a stamp of 100 and a wait of 3, nothing is fired blind
    // before level time 103. roll_blind_fire lengthens the wait at each roll, and above 20 s this
    // test refuses for as long as the wait stays there.
    if (monster.blind_fire_wait > LONGEST_BLIND_WAIT || level.level_time < monster.next_attack_time ||
        level.level_time < monster.trail_stamp + monster.blind_fire_wait)
        return false;

    // The mask holds only CONTENT_MONSTER, so walls do not stop this line. It is there to keep the
    // monster from firing into another creature on the way to the point.
    const TraceResult line = trace_line(eye_position(self), monster.blind_fire_point, self, CONTENT_MONSTER);
    return !line.allsolid && !line.startsolid && (!line.hit() || line.ent == self->enemy);
}

bool attack_at_close_quarters(GameEntity* self)
{
    // A monster without a blow of its own shoots even at arm's length.
    self->monster.attack_mode = self->monster.melee ? ATTACKMODE_MELEE : ATTACKMODE_MISSILE;
    return true;
}

bool is_ready_to_shoot(const GameEntity* self)
{
    return self->monster.attack && level.level_time >= self->monster.next_attack_time &&
           enemy_range != RANGEBAND_FAR;
}

// The chance for a single check, not for a second. Holding ground outweighs the range. At near
// range it is 0.05 on easy, 0.1 in the middle and 0.2 from hard upwards; one that holds its ground
// gets 0.2, 0.4 and 0.8.
float shooting_chance(const GameEntity* self)
{
    const float chance = holds_ground(self) ? 0.4F : enemy_range == RANGEBAND_NEAR ? 0.1F : 0.02F;
    if (skill.value() == SKILL_EASY)
        return chance / 2;
    return skill.value() >= SKILL_HARD ? chance * 2 : chance;
}

bool decide_to_shoot(GameEntity* self, float chance, bool without_fail)
{
    if (random_fraction() >= chance && !without_fail)
        return false;
    // The mode only announces the shot. ai_run_missile fires it, and only if the monster faces its
    // enemy by then.
    self->monster.attack_mode = ATTACKMODE_MISSILE;
    AttackFinished(self, LONGEST_ATTACK_PAUSE * random_fraction());
    return true;
}

void strafe_or_close_in(GameEntity* self, float strafing_chance)
{
    self->monster.attack_mode = random_fraction() < strafing_chance ? ATTACKMODE_SLIDE : ATTACKMODE_STRAIGHT;
}

// Drops a noise that has grown old.
bool keeps_following_noise(GameEntity* self)
{
    if (has_enemy(self) && level.level_time - self->enemy->noise_time <= NOISE_INTEREST) {
        stay_alert(self);
        return true;
    }
    // The goal must not stay on the source of the old noise, or the monster would go on walking
    // there; movetarget takes it back to its path.
    if (self->goalentity == self->enemy)
        self->goalentity = self->movetarget;
    self->monster.ai_flags &= ~AIFLAG_HEARD_TARGET;
    // Only a hold marked as temporary is lifted. One without that mark outlasts the noise.
    if (has_ai_flag(self, AIFLAG_HOLD_GROUND_TEMP))
        self->monster.ai_flags &= ~(AIFLAG_HOLD_GROUND | AIFLAG_HOLD_GROUND_TEMP);
    return false;
}

bool is_done_with_enemy(const GameEntity* self)
{
    if (!has_enemy(self))
        return true;
    // While healing, the enemy is a body to be raised, so the test is turned round: it is done
    // with once it has health again.
    if (has_ai_flag(self, AIFLAG_HEALING))
        return self->enemy->health > 0;
    return self->enemy->health <= (has_ai_flag(self, AIFLAG_RELENTLESS) ? RELENTLESS_UNTIL : 0);
}

// Otherwise it goes back to its path, or stands.
bool turn_to_old_enemy(GameEntity* self)
{
    self->monster.ai_flags &= ~AIFLAG_HEALING;
    self->enemy = nullptr;
    if (exists(self->oldenemy) && self->oldenemy->health > 0) {
        self->enemy = self->oldenemy;
        // Cleared as it is taken up, so the same old enemy is not returned to a second time from
        // here.
        self->oldenemy = nullptr;
        HuntTarget(self);
        return true;
    }

    if (exists(self->movetarget)) {
        self->goalentity = self->movetarget;
        self->monster.walk(self);
    } else {
        stand_for_good(self);
    }
    return false;
}

void size_up_enemy(GameEntity* self)
{
    stay_alert(self);
    // Range and yaw are measured below even when the enemy is out of sight, but a sighting is
    // recorded and the search renewed only when it is seen.
    enemy_vis = visible(self, self->enemy);
    if (enemy_vis) {
        record_sighting(self);
        renew_search(self);
    }
    enemy_range = range(self, self->enemy);
    enemy_yaw = yaw_towards(self, self->enemy->s.origin);
}

bool attack_once_facing(GameEntity* self, Think* attack)
{
    turn_towards(self, enemy_yaw);
    if (!FacingIdeal(self))
        return false;
    // A missing callback still gives true, so the caller resets the attack mode and the monster
    // does not stay stuck in it.
    if (attack)
        attack(self);
    return true;
}

bool means_to_shoot(const GameEntity* self)
{
    return self->monster.attack_mode == ATTACKMODE_MISSILE || self->monster.attack_mode == ATTACKMODE_BLIND;
}

void ai_run_melee(GameEntity* self)
{
    if (attack_once_facing(self, self->monster.melee))
        self->monster.attack_mode = ATTACKMODE_STRAIGHT;
}

// The attack may choose a mode of its own, to strafe while it fires.
void ai_run_missile(GameEntity* self)
{
    if (attack_once_facing(self, self->monster.attack) && means_to_shoot(self))
        self->monster.attack_mode = ATTACKMODE_STRAIGHT;
}

} // namespace

bool ai_checkattack(GameEntity* self)
{
    // An early answer must not leave it with what the last monster saw.
    enemy_vis = false;
    enemy_yaw = self->goal_yaw;

    // One on its way to a combat point, or after a noise of the last 5 s, does not attack. When
    // the noise is too old, keeps_following_noise clears the flag and the check goes on below in
    // the same frame.
    if (self->goalentity && (has_ai_flag(self, AIFLAG_TO_COMBAT_POINT) ||
                             (has_ai_flag(self, AIFLAG_HEARD_TARGET) && keeps_following_noise(self))))
        return false;
    // True here means that the frame went into walking off or standing, not that anything was
    // attacked.
    if (is_done_with_enemy(self) && !turn_to_old_enemy(self))
        return true;
    // Hunting the old enemy ran a callback, which may have freed either of them.
    if (!self->inuse || !exists(self->enemy))
        return false;

    size_up_enemy(self);
    // A refusal may still have changed attack_mode to strafing or closing in, which the running
    // code reads afterwards.
    if (!self->monster.checkattack(self))
        return false;
    // A callback that agrees without choosing a blow or a shot counts as an attack only while the
    // enemy is visible.
    if (means_to_shoot(self))
        ai_run_missile(self);
    else if (self->monster.attack_mode == ATTACKMODE_MELEE)
        ai_run_melee(self);
    else
        return enemy_vis;
    return true;
}

bool M_CheckAttack(GameEntity* self)
{
    if (!has_enemy(self))
        return false;
    MonsterInfo& monster = self->monster;
    // A dead enemy needs no clear line, which lets a relentless or healing monster go on at a
    // body.
    if (self->enemy->health > 0) {
        const TraceResult line = trace_eye_to_eye(self, LINE_OF_FIRE);
        if (is_obstructed(line, self->enemy)) {
            if (!may_fire_blind(self, line.ent))
                return false;
            monster.attack_mode = ATTACKMODE_BLIND;
            return true;
        }
    }

    const bool is_close = enemy_range == RANGEBAND_MELEE;
    // On easy, three out of four checks at close quarters come to nothing, and the monster just
    // keeps closing in.
    if (is_close && (skill.value() != SKILL_EASY || random_below(4) == 0))
        return attack_at_close_quarters(self);
    if (is_close || !monster.attack) {
        monster.attack_mode = ATTACKMODE_STRAIGHT;
        return false;
    }

    if (!is_ready_to_shoot(self))
        return false;
    if (decide_to_shoot(self, shooting_chance(self), self->enemy->solid == SOLIDITY_NONE))
        return true;
    // Reached only when the roll for a shot was lost. While the monster is not ready to shoot, the
    // return above leaves the mode as it was.
    strafe_or_close_in(self, self->flags & ENTFLAG_FLY ? FLYER_STRAFES : WALKER_STRAFES);
    return false;
}

bool check_boss_attack(GameEntity* self, const BossTemper& temper)
{
    if (!has_enemy(self))
        return false;
    if (self->enemy->health > 0) {
        const TraceResult line = trace_eye_to_eye(self, BOSS_LINE_OF_FIRE);
        // Without attacks_the_intangible the line must end on the enemy itself, so a living enemy
        // that is not solid is never attacked.
        if (temper.attacks_the_intangible ? is_obstructed(line, self->enemy) : line.ent != self->enemy)
            return false;
    }

    // Set as soon as the line is clear, even if no attack follows. M_CheckAttack leaves goal_yaw
    // alone.
    self->goal_yaw = enemy_yaw;
    if (enemy_range == RANGEBAND_MELEE)
        return attack_at_close_quarters(self);
    if (!is_ready_to_shoot(self))
        return false;

    // Melee and far range have been dealt with above, so whatever is not near gets mid_range.
    // Skill does not alter a boss's chances.
    const float by_range = enemy_range == RANGEBAND_NEAR ? temper.near_range : temper.mid_range;
    const bool without_fail = temper.attacks_the_intangible && self->enemy->solid == SOLIDITY_NONE;
    if (decide_to_shoot(self, holds_ground(self) ? temper.holding_ground : by_range, without_fail))
        return true;
    // A boss on foot keeps whatever mode it had.
    if (self->flags & ENTFLAG_FLY)
        strafe_or_close_in(self, FLYING_BOSS_STRAFES);
    return false;
}
