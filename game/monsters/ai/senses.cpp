/*
 * Finds an enemy for a monster by sight or sound and sets the monster on it. FindTarget() picks
 * one candidate from the marks in level, works out whom it gives away, tests the senses and calls
 * FoundTarget(), which notes the enemy's position and starts the hunt or the walk to a combat
 * point. FoundTarget() also marks the monster in level.sight_entity, and through that mark others
 * learn of the player it has found. The small range, sight and enemy queries serve these steps and
 * other monster code.
 */
#include "game/monsters/ai/senses.h"

#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/targets.h"
#include "game/monsters/ai/movement.h"

namespace {

constexpr float NEAR_DISTANCE = 500;
constexpr float MID_DISTANCE = 1000;
constexpr float HEARING_DISTANCE = 1000;
// About 72 degrees to either side: something 70 degrees off has a cosine of 0.34 and is in view,
// at 75 degrees it has 0.26 and is not.
constexpr float FIELD_OF_VIEW = 0.3F;   // the cosine of its half angle
constexpr int DARKNESS = 5;             // nobody is seen at this light level or below
constexpr int ANGRY_BRIGHTNESS = 128;   // lets other monsters see one that has seen a player
constexpr float FIRST_ATTACK_DELAY = 1; // seconds

struct Candidate {
    GameEntity* ent = nullptr;
    bool heard = false;
};

bool is_hidden(const GameEntity* ent)
{
    return (ent->flags & ENTFLAG_NOTARGET) || (ent->svflags & SVFLAG_NOCLIENT);
}

bool lies_in_ambush(const GameEntity* self)
{
    return self->spawnflags & MONSTERSPAWN_AMBUSH;
}

// Only one thing gets a monster's attention in a frame.
Candidate most_striking(const GameEntity* self)
{
    // Marks from the previous frame still count, so a monster that had its turn before the mark
    // was set can answer it in the next frame.
    const int last_frame = level.frame_number - 1;
    if (level.sight_entity_frame >= last_frame && !lies_in_ambush(self)) {
        // A fresh sighting ends the choice even when it is no news: the empty candidate makes
        // FindTarget() give up for this frame without trying the sounds or the sight client.
        const bool is_news = level.sight_entity && level.sight_entity->enemy != self->enemy;
        return {is_news ? level.sight_entity : nullptr};
    }
    if (level.sound_entity_frame >= last_frame)
        return {.ent = level.sound_entity, .heard = true};
    if (!self->enemy && level.sound2_entity_frame >= last_frame && !lies_in_ambush(self))
        return {.ent = level.sound2_entity, .heard = true};
    return {level.sight_client};
}

// Whom a candidate gives away: a player itself, a monster its enemy, a noise its maker.
const GameEntity* quarry_behind(Candidate candidate)
{
    if (is_player(candidate.ent))
        return candidate.ent;
    if (is_monster(candidate.ent))
        return candidate.ent->enemy;
    return candidate.heard ? candidate.ent->owner : nullptr;
}

bool catches_sight_of(const GameEntity* self, const GameEntity* other)
{
    const RangeBand band = range(self, other);
    if (band == RANGEBAND_FAR || other->brightness <= DARKNESS || !visible(self, other))
        return false;
    const bool is_hostile = static_cast<float>(other->alert_until) >= level.level_time;
    // At melee range it notices in all directions, and at near range too if the other is on alert.
    // Otherwise the other must be in front: a player 300 units behind its back goes unseen until
    // alert_until is renewed.
    return band == RANGEBAND_MELEE || (band == RANGEBAND_NEAR && is_hostile) || infront(self, other);
}

bool hears(const GameEntity* self, const GameEntity* noise)
{
    // One in ambush reacts only to a noise it can see; the rest need only be within the
    // potentially hearable set.
    if (lies_in_ambush(self) ? !visible(self, noise) : !gi.inPHS(&self->s.origin, &noise->s.origin))
        return false;
    return realrange(self, noise) <= HEARING_DISTANCE &&
           (noise->areanum == self->areanum || gi.AreasConnected(self->areanum, noise->areanum));
}

bool notice_by_sight(GameEntity* self, GameEntity* seen)
{
    if (!catches_sight_of(self, seen))
        return false;
    self->monster.ai_flags &= ~AIFLAG_HEARD_TARGET;
    // A monster that was seen passes on its own enemy, but only a player is accepted; for anything
    // else enemy ends up null and the result is false.
    GameEntity* quarry = is_player(seen) ? seen : seen->enemy;
    self->enemy = is_player(quarry) ? quarry : nullptr;
    return self->enemy != nullptr;
}

bool notice_by_ear(GameEntity* self, GameEntity* noise)
{
    if (!hears(self, noise))
        return false;
    turn_towards(self, yaw_towards(self, noise->s.origin));
    self->monster.ai_flags |= AIFLAG_HEARD_TARGET;
    // The enemy is the noise entity itself, not its maker, so the monster heads for where the
    // sound came from.
    self->enemy = noise;
    return true;
}

void remember_enemy_position(GameEntity* self)
{
    MonsterInfo& monster = self->monster;
    monster.last_seen_at = monster.blind_fire_point = self->enemy->s.origin;
    monster.trail_stamp = level.level_time;
    monster.blind_fire_wait = 0;
}

void make_for_combat_point(GameEntity* self)
{
    GameEntity* point = G_PickTarget(self->combattarget);
    self->goalentity = self->movetarget = point ? point : self->enemy;
    if (!point) {
        // The name is kept on this path, so the next FoundTarget() looks for the point again.
        HuntTarget(self);
        gi.dprintf("%s at %s, combattarget %s not found\n", self->classname, vtos(self->s.origin),
                   self->combattarget);
        return;
    }

    self->combattarget = nullptr;
    // While this flag is set FindTarget() refuses to look for anyone, so the walk is not broken
    // off for a new target.
    self->monster.ai_flags |= AIFLAG_TO_COMBAT_POINT;
    point->targetname = nullptr; // the post is taken
    self->monster.pause_until = 0;
    if (self->monster.run)
        self->monster.run(self);
}

} // namespace

float realrange(const GameEntity* self, const GameEntity* other)
{
    return distance_between(self->s.origin, other->s.origin);
}

// Each limit belongs to the band beyond it: exactly 500 units is already RANGEBAND_MID, and 1000
// is RANGEBAND_FAR.
RangeBand range(const GameEntity* self, const GameEntity* other)
{
    const float distance = realrange(self, other);
    if (distance < MELEE_DISTANCE)
        return RANGEBAND_MELEE;
    if (distance < NEAR_DISTANCE)
        return RANGEBAND_NEAR;
    return distance < MID_DISTANCE ? RANGEBAND_MID : RANGEBAND_FAR;
}

bool visible(const GameEntity* self, const GameEntity* other)
{
    const TraceResult sight = trace_line(eye_position(self), eye_position(other), self, CLIPMASK_OPAQUE);
    // A line stopped by the other entity itself still counts as seeing it.
    return !sight.hit() || sight.ent == other;
}

bool infront(const GameEntity* self, const GameEntity* other)
{
    const Vec3 direction = normalized(other->s.origin - self->s.origin);
    return DotProduct(direction, forward_of(self->s.angles)) > FIELD_OF_VIEW;
}

float yaw_towards(const GameEntity* self, Vec3 point)
{
    return vectoyaw(point - self->s.origin);
}

bool has_enemy(const GameEntity* self)
{
    return exists(self->enemy);
}

bool has_live_enemy(const GameEntity* self)
{
    return has_enemy(self) && self->enemy->health > 0;
}

bool sees_enemy(const GameEntity* self)
{
    return has_enemy(self) && visible(self, self->enemy);
}

bool sees_live_enemy(const GameEntity* self)
{
    return has_live_enemy(self) && visible(self, self->enemy);
}

bool enemy_in_melee_range(const GameEntity* self)
{
    return has_enemy(self) && range(self, self->enemy) == RANGEBAND_MELEE;
}

bool enemy_beyond_melee_range(const GameEntity* self)
{
    return has_enemy(self) && range(self, self->enemy) != RANGEBAND_MELEE;
}

void AI_SetSightClient()
{
    // Read before the field is cleared, because the search starts one slot after the current
    // client and comes to that client last. With four clients and slot 2 current, the order is 3,
    // 4, 1, 2, so the players take turns.
    const int current = level.sight_client ? slot_of(level.sight_client) : 1;
    level.sight_client = nullptr;
    for (int step = 0; step < game.maxclients && !level.sight_client; ++step) {
        GameEntity* player = &g_edicts[1 + (current + step) % game.maxclients];
        if (player->inuse && player->health > 0 && !is_hidden(player))
            level.sight_client = player;
    }
}

bool FindTarget(GameEntity* self)
{
    if (has_ai_flag(self, AIFLAG_FRIENDLY | AIFLAG_TO_COMBAT_POINT))
        return false;

    const Candidate candidate = most_striking(self);
    if (!exists(candidate.ent))
        return false;
    if (candidate.ent == self->enemy)
        return true;

    const GameEntity* quarry = quarry_behind(candidate);
    if (!exists(quarry) || is_hidden(quarry))
        return false;
    if (!(candidate.heard ? notice_by_ear(self, candidate.ent) : notice_by_sight(self, candidate.ent)))
        return false;

    FoundTarget(self);
    if (!has_ai_flag(self, AIFLAG_HEARD_TARGET) && self->monster.sight)
        self->monster.sight(self, self->enemy);
    return true;
}

void FoundTarget(GameEntity* self)
{
    if (!has_enemy(self))
        return;
    // A noise that is no player raises no such mark, so hearing something does not alert the
    // others.
    if (is_player(self->enemy)) {
        level.sight_entity = self;
        level.sight_entity_frame = level.frame_number;
        self->brightness = ANGRY_BRIGHTNESS;
    }
    stay_alert(self);
    remember_enemy_position(self);

    if (self->combattarget)
        make_for_combat_point(self);
    else
        HuntTarget(self);
}

void HuntTarget(GameEntity* self)
{
    self->goalentity = self->enemy;
    if (Think* set_off = holds_ground(self) ? self->monster.stand : self->monster.run)
        set_off(self);
    // Asked again because the callback has run in between and may have changed the enemy.
    if (has_enemy(self))
        self->goal_yaw = yaw_towards(self, self->enemy->s.origin);
    if (!holds_ground(self))
        AttackFinished(self, FIRST_ATTACK_DELAY);
}

void stay_alert(GameEntity* self)
{
    // The fraction is cut off, so the alert lasts up to a second: set at 12.0 or at 12.7, it ends
    // at 13 in both cases.
    self->alert_until = static_cast<std::uint32_t>(truncated(level.level_time + 1));
}

void record_sighting(GameEntity* self)
{
    // With the flag cleared, the next loss of sight makes pursue() start afresh from the position
    // stored here.
    self->monster.ai_flags &= ~AIFLAG_SIGHT_LOST;
    remember_enemy_position(self);
}

void AttackFinished(GameEntity* self, float seconds)
{
    self->monster.next_attack_time = level.level_time + seconds;
}
