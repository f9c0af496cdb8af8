// A friendly person who, once used, walks a chain of points and does at each what the map has written there.
#include "game/monsters/actor.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/core/targets.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/choice.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/life.h"
#include "game/monsters/ai/movement.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/spawning.h"
#include "game/monsters/ai/weapons.h"
#include "game/world/paths.h"
#include "game/world/setup.h"

namespace {

constexpr std::uint32_t POINTSPAWN_JUMP = 0x1;
constexpr std::uint32_t POINTSPAWN_SHOOT = 0x2;  // only keeps the pathtarget from being fired or attacked
constexpr std::uint32_t POINTSPAWN_ATTACK = 0x4; // the pathtarget
constexpr std::uint32_t POINTSPAWN_HOLD = 0x10;
constexpr std::uint32_t POINTSPAWN_RELENTLESS = 0x20;

constexpr const char* NAMES[] = {"Harlan", "Okoro", "Vesely", "Marsh", "Tiago", "Brandt", "Quill", "Sorrel"};
constexpr const char* CURSES[] = {"Watch it", "#$@*&", "Idiot"};

constexpr int USUAL_HEALTH = 100;
constexpr int MASS = 200;
constexpr int GIB_HEALTH = -80;
constexpr int USUAL_JUMP_SPEED = 200; // units a second, both forwards and upwards
constexpr float OPENING_SECONDS = 1;  // of a level, in which each takes a pose of its own

// The moves below name these functions before they are defined.
Think actor_run, actor_fire, actor_dead;

// Both ends count, so this is 40 frames. A move without an end function starts over after its last
// frame, as walking and running do too; the others hand over to actor_run or actor_dead.
constexpr auto actor_frames_stand = Frames<128, 167>(ai_stand);
constexpr MonsterMove actor_move_stand{actor_frames_stand};

// One distance for each frame, 251 to 258: 39 units forwards in a full cycle. A changed range
// needs a changed list.
constexpr auto actor_frames_walk = Frames<251, 258>(ai_walk, {0, 6, 10, 3, 2, 7, 10, 1});
constexpr MonsterMove actor_move_walk{actor_frames_walk};

constexpr auto actor_frames_run = Frames<93, 98>(ai_run, {4, 15, 15, 8, 20, 15});
constexpr MonsterMove actor_move_run{actor_frames_run};

// The shot hangs on the first frame, which actor_fire can hold for a whole burst. While it is held
// the step moves the actor by 0 instead of -2.
constexpr auto actor_frames_attack = Frames<0, 3>(ai_charge, {-2, -2, 3, 2}).at(0, actor_fire);
constexpr MonsterMove actor_move_attack{actor_frames_attack, actor_run};

// The distances of each pain add up to 0, here -5 + 4 + 1, so the actor flinches and returns to
// its spot if nothing blocks it.
constexpr auto actor_frames_pain1 = Frames<74, 76>(ai_move, {-5, 4, 1});
constexpr MonsterMove actor_move_pain1{actor_frames_pain1, actor_run};

constexpr auto actor_frames_pain2 = Frames<77, 79>(ai_move, {-4, 4, 0});
constexpr MonsterMove actor_move_pain2{actor_frames_pain2, actor_run};

constexpr auto actor_frames_pain3 = Frames<80, 82>(ai_move, {-1, 1, 0});
constexpr MonsterMove actor_move_pain3{actor_frames_pain3, actor_run};

constexpr auto actor_frames_flipoff = Frames<39, 52>(ai_turn);
constexpr MonsterMove actor_move_flipoff{actor_frames_flipoff, actor_run};

constexpr auto actor_frames_taunt = Frames<234, 250>(ai_turn);
constexpr MonsterMove actor_move_taunt{actor_frames_taunt, actor_run};

constexpr auto actor_frames_death1 = Frames<4, 10>(ai_move, {0, 0, -13, 14, 3, -2, 1});
constexpr MonsterMove actor_move_death1{actor_frames_death1, actor_dead};

constexpr auto actor_frames_death2 =
    Frames<11, 23>(ai_move, {0, 7, -6, -5, 1, 0, -1, -2, -1, -9, -13, -13, 0});
constexpr MonsterMove actor_move_death2{actor_frames_death2, actor_dead};

constexpr Move PAINS[] = {saved<actor_move_pain1>, saved<actor_move_pain2>, saved<actor_move_pain3>};

const char* name_of(const GameEntity* actor)
{
    // The name follows from the slot, so the same actor keeps it in all its lines. Slot 10 takes
    // entry 10 % 8 = 2. With more than eight actors names repeat.
    return NAMES[slot_of(actor) % std::ssize(NAMES)];
}

void actor_stand(GameEntity* self)
{
    play_move(self, saved<actor_move_stand>);
    // Actors spawned together would otherwise move in step. The result lies within 128 to 167, so
    // the move carries on from there instead of starting at its first frame.
    if (level.level_time < OPENING_SECONDS)
        self->s.frame = actor_move_stand.first_frame + random_below(actor_frames_stand.COUNT);
}

void actor_walk(GameEntity* self)
{
    play_move(self, saved<actor_move_walk>);
}

// After a pain that left it without an enemy it goes back to what it was doing.
void actor_run(GameEntity* self)
{
    // The order of the cases counts: an actor with no enemy and a point to reach walks on even if
    // it was told to hold its ground. One that holds ground with an enemy stands, and only the
    // rest run.
    const bool was_only_hurt = !pain_is_due(self) && !has_enemy(self);
    if (was_only_hurt && exists(self->movetarget))
        actor_walk(self);
    else if (was_only_hurt || holds_ground(self))
        actor_stand(self);
    else
        play_move(self, saved<actor_move_run>);
}

void actor_attack(GameEntity* self)
{
    play_move(self, saved<actor_move_attack>);
    begin_long_burst(self);
}

void actorMachineGun(GameEntity* self)
{
    if (has_live_enemy(self)) {
        fire_bullet_at_enemy(self, MUZZLE_ACTOR_MACHINEGUN, LIGHT_BULLET, TRAILING);
        return;
    }
    // With no live enemy it still shoots, straight ahead unless an enemy is set. That lets a point
    // of the path have it fire at a thing that has no life.
    Aim aim{muzzle_point(self, MUZZLE_ACTOR_MACHINEGUN), forward_of(self->s.angles)};
    if (has_enemy(self))
        aim = aim_from(aim.start, self->enemy->absmin + Vec3{0, 0, self->enemy->size.z / 2});
    monster_fire_bullet(self, aim.start, aim.dir, LIGHT_BULLET, MUZZLE_ACTOR_MACHINEGUN);
}

void actor_fire(GameEntity* self)
{
    // The frame function runs again in each step in which the frame is held, so the actor fires
    // one bullet a step. The step that ends the hold still fires, and the next one moves on to
    // frame 1.
    hold_frame_until(self, self->monster.pause_until);
    actorMachineGun(self);
}

void curse(GameEntity* self, GameEntity* player)
{
    // Both gestures are played with ai_turn, which needs a goal to turn to. Only the player who
    // hurt it gets the message.
    self->goal_yaw = yaw_towards(self, player->s.origin);
    play_move(self, one_of_two(saved<actor_move_flipoff>, saved<actor_move_taunt>));
    gi.cprintf(player, PRINTLEVEL_CHAT, "%s: %s!\n", name_of(self), CURSES[random_below(std::ssize(CURSES))]);
}

void actor_pain(GameEntity* self, GameEntity* other, float, int)
{
    show_wounds(self);
    if (!begin_pain(self))
        return;
    // Two times in five a player who hurts it is cursed instead of shown a pain. The wounds are
    // shown in any case, even when begin_pain refuses.
    if (is_player(other) && random_fraction() < 0.4F)
        curse(self, other);
    else
        play_move(self, PAINS[random_below(std::ssize(PAINS))]);
}

void actor_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    // Tested before begin_dying, so a body that is already dying or dead can still be gibbed once
    // its health is at -80 or below.
    if (self->health <= GIB_HEALTH)
        throw_gibs(self, damage, HUMANOID_GIBS);
    else if (begin_dying(self))
        play_move(self, random_below(2) == 0 ? saved<actor_move_death1> : saved<actor_move_death2>);
}

// Both death moves end here. advance_frame looks afterwards whether the actor was freed or marked
// dead, and if so animates it no further.
void actor_dead(GameEntity* self)
{
    lay_down_for_good(self);
}

// The first use spends its target, so a second one stops it.
void actor_use(GameEntity* self, GameEntity*, GameEntity*)
{
    if (self->health <= 0)
        return;
    // Both are set together: movetarget is the point whose touch will count, goalentity what the
    // actor heads for. With the target spent both become null, and the branch for a bad target is
    // taken.
    self->goalentity = self->movetarget = self->target ? G_PickTarget(self->target) : nullptr;
    if (is_class(self->movetarget, "target_actor")) {
        snap_to_yaw(self, yaw_towards(self, self->movetarget->s.origin));
        actor_walk(self);
    } else {
        gi.dprintf("%s has bad target %s at %s\n", self->classname, or_empty(self->target),
                   vtos(self->s.origin));
        stand_for_good(self);
    }
    // Cleared last, since the message above still prints it.
    self->target = nullptr;
}

// An actor starts out standing and sets off only when actor_use is called.
constexpr MonsterFamily ACTORS{
    .model = "players/male/tris.md2",
    .ai_flags = AIFLAG_FRIENDLY,
    .first_move = saved<actor_move_stand>,
    .pain = saved<actor_pain>,
    .die = saved<actor_die>,
    .stand = saved<actor_stand>,
    .walk = saved<actor_walk>,
    .run = saved<actor_run>,
    .attack = saved<actor_attack>,
};

// The points of its path

void say(const GameEntity* actor, const char* line)
{
    // A line from the path goes to every active player, unlike a curse.
    for (GameEntity* player : active_players())
        gi.cprintf(player, PRINTLEVEL_CHAT, "%s: %s\n", name_of(actor), line);
}

void jump_from(const GameEntity* point, GameEntity* actor)
{
    // The horizontal speed is set even in mid-air, but the upward push and the sound are for an
    // actor on the ground. movedir.z is already a speed and is not multiplied.
    actor->velocity.x = point->movedir.x * point->speed;
    actor->velocity.y = point->movedir.y * point->speed;
    if (!actor->groundentity)
        return;
    // Without this it would still count as standing on something while it leaps.
    actor->groundentity = nullptr;
    actor->velocity.z = point->movedir.z;
    play_sound(actor, CHANNEL_VOICE, "player/male/jump1.wav");
}

// A path may also lead a monster here, which has to keep to its own animations.
void attack_from(const GameEntity* point, GameEntity* actor)
{
    actor->enemy = G_PickTarget(point->pathtarget);
    // A pathtarget that names nothing drops the order, and the actor goes on along its path.
    if (!actor->enemy)
        return;
    // send_onward leaves a goal that is already set, so the actor goes for the enemy while
    // movetarget remembers the next point.
    actor->goalentity = actor->enemy;
    if (point->spawnflags & POINTSPAWN_RELENTLESS)
        actor->monster.ai_flags |= AIFLAG_RELENTLESS;
    if (point->spawnflags & POINTSPAWN_HOLD) {
        actor->monster.ai_flags |= AIFLAG_HOLD_GROUND;
        // Called through the monster's own functions, not actor_stand or actor_run, as the visitor
        // may be of another family.
        actor->monster.stand(actor);
    } else {
        actor->monster.run(actor);
    }
}

void send_onward(const GameEntity* point, GameEntity* actor)
{
    actor->movetarget = G_PickTarget(point->target);
    // The next point becomes the goal only if no attack has set one. Likewise the visitor turns to
    // the point only when that is where it is going, and stands for good only with neither a point
    // nor an enemy.
    if (!actor->goalentity)
        actor->goalentity = actor->movetarget;
    if (!actor->movetarget && !has_enemy(actor))
        stand_for_good(actor);
    else if (actor->movetarget && actor->movetarget == actor->goalentity)
        actor->goal_yaw = yaw_towards(actor, actor->movetarget->s.origin);
}

void target_actor_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    // Only a visitor on its way to this very point counts. Passers-by and those busy with an enemy
    // touch it without effect.
    if (other->movetarget != self || has_enemy(other))
        return;
    // Cleared before the orders, because attack_from may set a new goal and send_onward takes an
    // empty one as its own to fill.
    other->goalentity = other->movetarget = nullptr;

    if (self->message)
        say(other, self->message);
    if (self->spawnflags & POINTSPAWN_JUMP)
        jump_from(self, other);
    // Of the two bits, 0x4 alone attacks the pathtarget and neither uses it. With 0x2, alone or
    // beside 0x4, nothing is done to it.
    const std::uint32_t orders = self->spawnflags & (POINTSPAWN_SHOOT | POINTSPAWN_ATTACK);
    if (orders == POINTSPAWN_ATTACK)
        attack_from(self, other);
    else if (orders == 0)
        use_pathtarget(self, other);

    // Using the pathtarget may have killed or even freed the visitor, which must not be sent on
    // then.
    if (other->inuse && other->health > 0)
        send_onward(self, other);
}

} // namespace

void SP_misc_actor(GameEntity* self)
{
    if (freed_in_deathmatch(self))
        return;
    // Being used is what sets an actor walking, so one without a targetname could never start and
    // is removed.
    if (!self->targetname) {
        gi.dprintf("untargeted %s at %s\n", self->classname, vtos(self->s.origin));
        G_FreeEdict(self);
    } else if (!self->target) {
        reject(self, "with no target");
    } else {
        default_to(self->health, USUAL_HEALTH);
        spawn_monster(self, ACTORS, {.health = self->health, .mass = MASS});
        self->use = saved<actor_use, NEEDS_MONSTER>;
    }
}

void SP_target_actor(GameEntity* self)
{
    if (!self->targetname)
        complain(self, "with no targetname");
    // The defaults must be in place before movedir is worked out from the angles.
    if (self->spawnflags & POINTSPAWN_JUMP) {
        default_to(self->speed, USUAL_JUMP_SPEED);
        default_to(st.height, USUAL_JUMP_SPEED);
        default_to(self->s.angles[YAW], 360);
        self->movedir = G_SetMovedir(self->s.angles);
        // The upward part is replaced by a full speed. A yaw of 90 with both speeds at 200 makes a
        // jump of 0, 200, 200.
        self->movedir.z = static_cast<float>(st.height);
    }
    place_waypoint(self, saved<target_actor_touch>, {8, 8, 8});
}
