/*
 * Lets a medic reach a corpse with a cable and spawn it anew. go_for_corpse makes the corpse the
 * medic's enemy, and the frames of the cable move then drive medic_cable_attack, which tests the
 * line afresh each time before it attaches, revives or draws. The corpse's healing_medic mark
 * finds it again when the medic's enemy has changed, and counts for other medics only while its
 * medic lives and has AIFLAG_HEALING. A failure goes through abortHeal, which hands the old enemy
 * back, or through cleanupHeal alone, which leaves room for another try.
 */
#include "game/monsters/revival.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/messages.h"
#include "game/core/sound.h"
#include "game/core/spawn_table.h"
#include "game/monsters/ai/life.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/surroundings.h"

namespace {

constexpr float SEARCH_RADIUS = 1024;
constexpr float SEARCH_RADIUS_FROM_POST = 400;
constexpr float SHORTEST_CABLE = 32;
constexpr float PATIENCE = 10; // seconds
constexpr int BLOCKED_RETRIES = 2;
constexpr float HEADROOM = 48;       // above a corpse's box, for it to stand up
constexpr int SURE_GIB_DAMAGE = 500; // for a corpse without a gib limit
constexpr float CABLE_INSET = 8;     // it is drawn from this far ahead of the muzzle

constexpr int FRAME_CABLE_IMPACT = 220;
constexpr int FRAME_CABLE_REVIVE = 226;

// From FRAME_CABLE_LAUNCH to FRAME_CABLE_LAST.
constexpr Vec3 CABLE_MUZZLES[] = {{45.0F, -9.2F, 15.5F},  {48.4F, -9.7F, 15.2F},  {47.8F, -9.8F, 15.8F},
                                  {47.3F, -9.3F, 14.3F},  {45.4F, -10.1F, 13.1F}, {41.9F, -12.7F, 12.0F},
                                  {37.8F, -15.8F, 11.2F}, {34.3F, -18.4F, 10.7F}, {32.7F, -19.7F, 10.4F},
                                  {32.7F, -19.7F, 10.4F}};
static_assert(std::size(CABLE_MUZZLES) == FRAME_CABLE_LAST - FRAME_CABLE_LAUNCH + 1);

// What a medic does about a corpse that it gives up.
enum class Verdict { LEAVE, SHUN, GIB };

bool class_begins_with(const GameEntity* ent, std::string_view prefix)
{
    return std::string_view(or_empty(ent->classname)).starts_with(prefix);
}

bool is_in_care(const GameEntity* corpse)
{
    const GameEntity* medic = corpse->monster.healing_medic;
    return exists(medic) && medic->health > 0 && is_monster(medic) && has_ai_flag(medic, AIFLAG_HEALING);
}

// Neither still falling nor waiting for its respawn.
bool is_at_rest(const GameEntity* corpse)
{
    return corpse->think_time == 0 || corpse->think == M_FliesOn || corpse->think == M_FliesOff;
}

bool can_come_back(const GameEntity* ent)
{
    return is_monster(ent) && ent->health <= 0 && !has_ai_flag(ent, AIFLAG_FRIENDLY) && is_at_rest(ent) &&
           !class_begins_with(ent, "player") && find_spawn_row(or_empty(ent->classname));
}

// The failed_medic slots bar only the medics named in them, so a corpse that this one shuns may
// still be tried by another.
bool is_worth_a_try(const GameEntity* self, const GameEntity* ent)
{
    return ent != self && can_come_back(ent) && !is_in_care(ent) && ent->monster.failed_medic1 != self &&
           ent->monster.failed_medic2 != self && visible(self, ent) && realrange(self, ent) > SHORTEST_CABLE;
}

GameEntity* medic_FindDeadMonster(const GameEntity* self)
{
    GameEntity* best = nullptr;
    for (GameEntity* ent :
         entities_within(self->s.origin, holds_ground(self) ? SEARCH_RADIUS_FROM_POST : SEARCH_RADIUS)) {
        if (is_worth_a_try(self, ent) && (!best || ent->max_health > best->max_health))
            best = ent;
    }
    return best;
}

// Damage replaces a medic's enemy without notice, so its corpse is found by the corpse's own mark.
void release_corpses(const GameEntity* self, const GameEntity* except = nullptr)
{
    for (GameEntity* ent : all_entities()) {
        if (ent->monster.healing_medic == self && ent != except) {
            cleanupHealTarget(ent);
            M_SetEffects(ent);
        }
    }
}

// Neither AIFLAG_HEALING nor the enemy changes here. The retract frame is asked for only if the
// current move has it; in another move the number would point outside.
void cleanupHeal(GameEntity* self)
{
    release_corpses(self);
    if (self->monster.currentmove->contains(FRAME_CABLE_RETRACT))
        self->monster.pending_frame = FRAME_CABLE_RETRACT;
}

// The first slot is reused unless it holds a medic that still exists. With A in the first slot, B
// takes the second, and a later C overwrites B, who may then try the corpse again.
void shun(GameEntity* self, GameEntity* corpse)
{
    MonsterInfo& dead = corpse->monster;
    const bool is_second =
        exists(dead.failed_medic1) && class_begins_with(dead.failed_medic1, "monster_medic");
    (is_second ? dead.failed_medic2 : dead.failed_medic1) = self;
}

void gib(GameEntity* self, GameEntity* corpse)
{
    // A gib_limit of -2000 gives 2000 damage, enough to carry a corpse from 0 health down to the
    // limit.
    T_Damage(corpse, {.inflictor = self,
                      .attacker = self,
                      .point = corpse->s.origin,
                      .normal = {0, 0, 1},
                      .damage = corpse->gib_limit != 0 ? -corpse->gib_limit : SURE_GIB_DAMAGE});
}

// Shunning and gibbing read the corpse from self->enemy, so both must come before the old enemy is
// put back. An old enemy that no longer exists is replaced by null.
void abortHeal(GameEntity* self, Verdict verdict)
{
    cleanupHeal(self);
    if (has_enemy(self) && verdict == Verdict::SHUN)
        shun(self, self->enemy);
    if (has_enemy(self) && verdict == Verdict::GIB)
        gib(self, self->enemy);

    self->monster.ai_flags &= ~AIFLAG_HEALING;
    self->enemy = exists(self->oldenemy) ? self->oldenemy : nullptr;
    self->monster.heal_attempts = 0;
}

bool is_whole_corpse(const GameEntity* ent)
{
    return exists(ent) && !(ent->s.effects & EFFECT_GIB_TRAIL) && !is_player(ent) && ent->health <= 0;
}

// Otherwise the cable is reeled in, for another try or for good.
bool cable_connects(GameEntity* self, Vec3 start)
{
    const GameEntity* corpse = self->enemy;
    if (!is_whole_corpse(corpse)) {
        abortHeal(self, Verdict::LEAVE);
        return false;
    }
    if (distance_between(start, corpse->s.origin) < SHORTEST_CABLE) {
        abortHeal(self, Verdict::GIB);
        return false;
    }

    // Another entity in the way ends the attempt without a grudge, as it may move off. The world
    // counts against the corpse: heal_attempts goes from 0 to 2 over two retries, and the third
    // blocked line shuns it.
    const TraceResult line = trace_line(start, corpse->s.origin, self, CLIPMASK_SOLID);
    if (!line.hit() || line.ent == corpse)
        return true;
    if (line.ent != world()) {
        abortHeal(self, Verdict::LEAVE);
    } else if (self->monster.heal_attempts >= BLOCKED_RETRIES) {
        abortHeal(self, Verdict::SHUN);
    } else {
        ++self->monster.heal_attempts;
        cleanupHeal(self);
    }
    return false;
}

// Damage is switched off so that shots cannot gib the corpse while the cable holds it.
void attach_cable(GameEntity* corpse)
{
    play_sound(corpse, CHANNEL_AUTO, SOUND_HOOK_HEAL);
    corpse->takes_damage = TAKEDMG_NO;
    corpse->monster.ai_flags |= AIFLAG_BEING_REVIVED;
    M_SetEffects(corpse);
}

// Its targets have been fired once, at its first death.
void wipe_past(GameEntity* corpse)
{
    shed_death(corpse);
    // Cleared spawnflags keep the map's spawn options from being applied a second time.
    corpse->spawnflags = 0;
    corpse->target = corpse->targetname = corpse->combattarget = corpse->deathtarget = nullptr;
}

// Start and end are the same point, so this asks only whether the box, raised by HEADROOM,
// overlaps anything: a top at -8 is tested up to 40. An entity in that space fails it too.
bool has_room_to_rise(const GameEntity* corpse)
{
    const Vec3 spot = corpse->s.origin;
    const TraceResult room =
        trace_box(spot, corpse->mins, corpse->maxs + Vec3{0, 0, HEADROOM}, spot, corpse, CLIPMASK_MONSTER);
    return !room.allsolid && !room.startsolid && room.ent == world();
}

// False when its spawn function would not have it back, and freed it.
bool spawn_anew(GameEntity* corpse)
{
    corpse->s.effects &= ~EFFECT_FLIES;
    corpse->s.sound = 0;
    // The mark goes before the spawn, so that a later release_corpses does not treat the living
    // monster as a corpse.
    corpse->monster.healing_medic = nullptr;
    // Set before the spawn so that the monster is not counted again, and once more below in case
    // the spawn function has overwritten the flags.
    corpse->monster.ai_flags |= AIFLAG_UNCOUNTED;
    ED_CallSpawn(corpse);
    if (corpse->think) {
        corpse->think_time = level.level_time;
        corpse->think(corpse);
    }
    if (!corpse->inuse)
        return false;
    corpse->monster.ai_flags |= AIFLAG_ENRAGED | AIFLAG_UNCOUNTED;
    return true;
}

// False when it sees nobody, and so stands.
bool look_for_enemy(GameEntity* self)
{
    self->enemy = nullptr;
    if (FindTarget(self))
        return true;
    stand_for_good(self);
    return false;
}

bool finish_without_enemy(GameEntity* self)
{
    self->monster.ai_flags &= ~AIFLAG_HEALING;
    self->oldenemy = nullptr;
    return look_for_enemy(self);
}

// False when the cable is not shown in this frame.
bool revive(GameEntity* self, GameEntity* corpse)
{
    // Decided while the corpse is dead, since it may be that old enemy itself.
    const bool has_foe = exists(self->oldenemy) && self->oldenemy->health > 0;

    // The past is wiped first, so even a corpse that is then gibbed for lack of room does not fire
    // its targets again.
    wipe_past(corpse);
    if (!has_room_to_rise(corpse) || !spawn_anew(corpse)) {
        abortHeal(self, Verdict::GIB);
        return false;
    }
    if (!has_foe) {
        look_for_enemy(corpse);
        return finish_without_enemy(self);
    }
    // The medic keeps the corpse as its enemy for now. On the next cable frame the risen monster,
    // with health above 0, fails is_whole_corpse, and abortHeal turns the medic back to its old
    // enemy.
    corpse->enemy = self->oldenemy;
    FoundTarget(corpse);
    return true;
}

void show_cable(const GameEntity* self, Vec3 start, const GameEntity* corpse)
{
    const Vec3 end{corpse->s.origin.x, corpse->s.origin.y, corpse->absmin.z + 0.5F * corpse->size.z};
    show_beam(TEMP_CABLE, self, start + forward_of(self->s.angles) * CABLE_INSET, end,
              those_seeing(self->s.origin));
}

} // namespace

bool go_for_corpse(GameEntity* self)
{
    GameEntity* corpse = medic_FindDeadMonster(self);
    if (!corpse)
        return false;
    self->time_mark = level.level_time + PATIENCE;
    // The enemy is saved before the corpse replaces it. If there was none, oldenemy becomes null
    // and the revival ends in finish_without_enemy.
    self->oldenemy = self->enemy;
    self->enemy = corpse;
    corpse->monster.healing_medic = self;
    self->monster.ai_flags |= AIFLAG_HEALING;
    FoundTarget(self);
    return true;
}

bool sticks_to_corpse(GameEntity* self)
{
    if (!has_enemy(self)) {
        abortHeal(self, Verdict::LEAVE);
        return false;
    }
    if (self->time_mark < level.level_time) {
        abortHeal(self, Verdict::SHUN);
        self->time_mark = 0;
        return false;
    }
    return true;
}

// A medic still healing keeps the corpse that is its enemy. With the flag off the exception is
// null, and every corpse with its mark is let go.
void release_abandoned_corpse(GameEntity* self)
{
    release_corpses(self, has_ai_flag(self, AIFLAG_HEALING) ? self->enemy : nullptr);

    // Left pending, it would cut the next cable short.
    if (self->monster.pending_frame == FRAME_CABLE_RETRACT)
        self->monster.pending_frame = 0;
}

void medic_hook_launch(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_HOOK_LAUNCH);
}

void medic_cable_attack(GameEntity* self)
{
    // Valid only in frames 218 to 227, since the frame picks the muzzle row: 219 uses index 1.
    const int frame = self->s.frame;
    const Vec3 start = point_on(self, CABLE_MUZZLES[frame - FRAME_CABLE_LAUNCH]);
    if (!cable_connects(self, start))
        return;

    GameEntity* corpse = self->enemy;
    if (frame == FRAME_CABLE_ATTACH)
        attach_cable(corpse);
    else if (frame == FRAME_CABLE_IMPACT)
        play_sound(self, CHANNEL_WEAPON, SOUND_HOOK_IMPACT);
    else if (frame == FRAME_CABLE_REVIVE && !revive(self, corpse))
        return;
    show_cable(self, start, corpse);
}

// Ends a try that was merely blocked as well as a finished one. heal_attempts is left alone, so
// the count of blocked lines carries over to the next try.
void medic_hook_retract(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_HOOK_RETRACT);
    if (!exists(self->oldenemy)) {
        finish_without_enemy(self);
        return;
    }
    self->monster.ai_flags &= ~AIFLAG_HEALING;
    self->enemy = self->oldenemy;
}
