// Any step may run the monster into something deadly. Nothing is decided for it after that, or its death
// animation would be replaced.
#include "game/monsters/ai/behaviour.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/monsters/ai/attack_check.h"
#include "game/monsters/ai/dodging.h"
#include "game/monsters/ai/movement.h"
#include "game/monsters/ai/pursuit.h"
#include "game/monsters/ai/senses.h"

#include <algorithm>

namespace {

constexpr float IDLE_INTERVAL = 15; // seconds, and up to as many more
constexpr float NOISE_REACHED = 64; // units
constexpr float LONGEST_PLAIN_STRAFE = 8;

bool is_alive(const GameEntity* self)
{
    // inuse comes first, since a step may have freed the entity and its health would then mean
    // nothing.
    return self->inuse && self->health > 0;
}

void turn_unless_blind(GameEntity* self)
{
    turn_towards(self, self->goal_yaw);
}

// False when that was its end.
bool shuffle(GameEntity* self, float dist)
{
    if (dist != 0)
        ai_move(self, dist);
    return is_alive(self);
}

void now_and_then(GameEntity* self, Think* pastime)
{
    float& next_time = self->monster.next_idle_time;
    if (!pastime || level.level_time <= next_time)
        return;
    // A time of 0 means that nothing has been scheduled yet. The first call only sets a time, so
    // monsters that start together do not all fidget at once.
    const bool is_scheduled = next_time != 0;
    if (is_scheduled)
        pastime(self);
    // The first pastime comes up to 15 s after the first call, later ones 15 to 30 s apart: one
    // played at 112 is followed by the next between 127 and 142.
    next_time = level.level_time + (is_scheduled ? IDLE_INTERVAL : 0) + IDLE_INTERVAL * random_fraction();
}

bool watch_enemy(GameEntity* self)
{
    if (!sees_enemy(self))
        return false;
    record_sighting(self);
    return true;
}

void fight_from_post(GameEntity* self)
{
    self->goal_yaw = yaw_towards(self, self->enemy->s.origin);
    // A temporary hold ends as soon as the enemy is not exactly in front. A lasting one stays, and
    // the monster only turns on the spot.
    if (self->s.angles[YAW] != self->goal_yaw && has_ai_flag(self, AIFLAG_HOLD_GROUND_TEMP)) {
        self->monster.ai_flags &= ~(AIFLAG_HOLD_GROUND | AIFLAG_HOLD_GROUND_TEMP);
        self->monster.run(self);
    }
    turn_unless_blind(self);
    const bool attacked = ai_checkattack(self);
    // watch_enemy stands first so that a sighting is recorded even in a frame with an attack. A
    // new target is looked for only if there was neither.
    if (!watch_enemy(self) && !attacked)
        FindTarget(self);
}

bool step_aside(GameEntity* self, float dist)
{
    // The side is taken from goal_yaw, not from the facing, so a monster that is still turning
    // already strafes around its enemy.
    return M_walkmove(self, self->goal_yaw + (self->monster.slide_left ? 90.0F : -90.0F), dist);
}

bool step_to_other_side(GameEntity* self, float dist)
{
    // The change of side is kept, so the next frame goes on in the new direction and not back into
    // the obstacle.
    self->monster.slide_left = !self->monster.slide_left;
    return step_aside(self, dist);
}

bool is_strafing(const GameEntity* self)
{
    return self->monster.attack_mode == ATTACKMODE_SLIDE;
}

void ai_run_slide(GameEntity* self, float dist)
{
    turn_towards(self, enemy_yaw);
    // Any flag at all lifts the limit; a monster with none covers at most 8 units a frame
    // sideways.
    if (self->flags == 0)
        dist = std::min(dist, LONGEST_PLAIN_STRAFE);
    if (step_aside(self, dist))
        return;

    // A dodge that is blocked ends at once, without a try on the other side. Only an ordinary
    // strafe gets that second try.
    if (has_ai_flag(self, AIFLAG_EVADING))
        monster_done_dodge(self);
    else if (step_to_other_side(self, dist))
        return;
    self->monster.attack_mode = ATTACKMODE_STRAIGHT;
}

// True when it has found something to deal with on the way.
bool investigate_noise(GameEntity* self, float dist)
{
    // Close enough to the source, or with the source gone, it stops and stands. The temporary mark
    // lets keeps_following_noise or fight_from_post lift the hold later.
    if (!has_enemy(self) || realrange(self, self->enemy) < NOISE_REACHED) {
        self->monster.ai_flags |= AIFLAG_HOLD_GROUND | AIFLAG_HOLD_GROUND_TEMP;
        self->monster.stand(self);
        return false;
    }
    // This spends the frame's step, which is why ai_run passes has_moved as true afterwards.
    M_MoveToGoal(self, dist);
    return is_alive(self) && FindTarget(self);
}

// One frame of the hunt, which has one step towards the goal to spend.
struct Hunt {
    GameEntity* self;
    float dist;
    // True when a noise has already used up the step; close_in and the strafe then leave the
    // monster where it is.
    bool has_moved;

    void close_in() const
    {
        if (!has_moved)
            M_MoveToGoal(self, dist);
    }

    // True when a strafe is all that it does in this frame.
    bool manoeuvre(bool attacked) const
    {
        // Dodging forces a strafe even out of sight. Any other strafe ends when the enemy is not
        // visible.
        if (has_ai_flag(self, AIFLAG_EVADING))
            self->monster.attack_mode = ATTACKMODE_SLIDE;
        else if (!enemy_vis && is_strafing(self))
            self->monster.attack_mode = ATTACKMODE_STRAIGHT;

        if (!is_strafing(self)) {
            if (has_ai_flag(self, AIFLAG_RUSHING))
                turn_towards(self, enemy_yaw);
            return false;
        }
        if (!has_moved)
            ai_run_slide(self, dist);
        // Asked again because ai_run_slide goes back to closing in when both sides are blocked.
        // The hunt then continues in this same frame.
        return !attacked && is_strafing(self);
    }

    void press_attack() const
    {
        // After a strafe the mode is still ATTACKMODE_SLIDE, so the monster does not take a second
        // step here.
        if (dist != 0 && self->monster.attack_mode == ATTACKMODE_STRAIGHT && !holds_ground(self))
            close_in();
        watch_enemy(self);
    }

    void chase() const
    {
        close_in();
        // The step may have cost it its enemy, so this is checked again before the sighting is
        // recorded.
        if (has_enemy(self))
            record_sighting(self);
    }

    void search() const
    {
        // In a cooperative game another player may be within reach, so a new target is preferred
        // to the lost trail.
        if (coop && FindTarget(self))
            return;
        // When the search is over it still takes a step towards its goal, and a start of 0 marks
        // that no search is under way.
        if (search_is_over(self)) {
            close_in();
            self->monster.search_started = 0;
        } else {
            pursue(self, dist);
        }
    }

    void run() const
    {
        // This must come first: it sets enemy_vis and enemy_yaw, which manoeuvre reads, and it may
        // change the attack mode and even the enemy.
        const bool attacked = ai_checkattack(self);
        if (manoeuvre(attacked) || !is_alive(self))
            return;
        if (attacked)
            press_attack();
        else if (sees_enemy(self))
            chase();
        else
            search();
    }
};

} // namespace

void ai_move(GameEntity* self, float dist)
{
    M_walkmove(self, self->s.angles[YAW], dist);
}

void ai_stand(GameEntity* self, float dist)
{
    if (!shuffle(self, dist))
        return;
    if (holds_ground(self) && has_enemy(self)) {
        fight_from_post(self);
        return;
    }
    // One that has just found a target must not be sent walking or idling below, and one that
    // holds its ground must not leave its post.
    if (FindTarget(self) || holds_ground(self))
        return;

    // Once the pause is over it walks. Until then it may pass the time, unless it lies in ambush,
    // where it keeps still.
    if (level.level_time > self->monster.pause_until)
        self->monster.walk(self);
    else if (!(self->spawnflags & MONSTERSPAWN_AMBUSH))
        now_and_then(self, self->monster.idle);
}

void ai_walk(GameEntity* self, float dist)
{
    M_MoveToGoal(self, dist);
    if (is_alive(self) && !FindTarget(self))
        now_and_then(self, self->monster.search);
}

void ai_turn(GameEntity* self, float dist)
{
    if (shuffle(self, dist) && !FindTarget(self))
        turn_unless_blind(self);
}

void ai_charge(GameEntity* self, float dist)
{
    if (!has_enemy(self))
        return;
    // Updated only while the enemy is visible, so the point stays where it was last seen, and
    // blind fire aims there.
    if (visible(self, self->enemy))
        self->monster.blind_fire_point = self->enemy->s.origin;
    // In blind fire goal_yaw is left as it is, or the monster would turn to where its unseen enemy
    // really stands.
    if (!has_ai_flag(self, AIFLAG_BLIND_FIRE))
        self->goal_yaw = yaw_towards(self, self->enemy->s.origin);
    M_ChangeYaw(self);

    if (dist == 0)
        return;
    // Rushing takes precedence over strafing: the step then goes to the goal, not along the facing
    // or to the side.
    if (has_ai_flag(self, AIFLAG_RUSHING))
        M_MoveToGoal(self, dist);
    else if (!is_strafing(self))
        ai_move(self, dist);
    else if (!step_aside(self, dist))
        step_to_other_side(self, dist);
}

void ai_run(GameEntity* self, float dist)
{
    // Until it gets to its combat point it only moves: no attack, no strafe and no search.
    if (has_ai_flag(self, AIFLAG_TO_COMBAT_POINT)) {
        M_MoveToGoal(self, dist);
        return;
    }

    self->monster.ai_flags &= ~AIFLAG_CROUCHED;
    // The mode of crouching is dropped above, but the box may still be low. Comparing heights
    // raises it only when needed.
    if (self->maxs.z != self->monster.standing_height)
        monster_duck_up(self);

    // Read before investigate_noise runs, so it still tells that the step is spent even if the
    // flag has changed by then.
    const bool follows_noise = has_ai_flag(self, AIFLAG_HEARD_TARGET);
    if (!follows_noise || investigate_noise(self, dist))
        Hunt{.self = self, .dist = dist, .has_moved = follows_noise}.run();
}

// It may have found an enemy in this very frame. A fidget would replace its run and leave it standing for
// good.
bool feels_like_fidgeting(const GameEntity* self, float chance)
{
    return !holds_ground(self) && random_fraction() <= chance && !has_enemy(self);
}
