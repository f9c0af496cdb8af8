// A flyer that fires its blaster while it backs off or strafes. Dead, it drops and bursts on the ground.
#include "game/monsters/hover.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/blocked.h"
#include "game/monsters/ai/choice.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/spawning.h"
#include "game/monsters/ai/weapons.h"

namespace {

// Builds two tables, HOVERS and HOVER, and hands them to spawn_monster; from then on the monster
// is driven through callbacks. A callback starts a move, the move's frames call functions here,
// and its end function picks what follows. An attack goes from hover_start_attack to hover_attack,
// then repeats volleys through hover_reattack until that plays the closing move and hover_run
// takes over. Death goes from hover_die through one move to hover_dead, whose think waits for the
// ground.
constexpr const char* SOUND_PAIN1 = "hover/hovpain1.wav";
constexpr const char* SOUND_PAIN2 = "hover/hovpain2.wav";
constexpr const char* SOUND_DEATH1 = "hover/hovdeth1.wav";
constexpr const char* SOUND_DEATH2 = "hover/hovdeth2.wav";
constexpr const char* SOUND_SIGHT = "hover/hovsght1.wav";
constexpr const char* SOUND_SEARCH1 = "hover/hovsrch1.wav";
constexpr const char* SOUND_SEARCH2 = "hover/hovsrch2.wav";

constexpr Missile BOLT{.damage = 1, .speed = 1000};
// The test is strict: a hit of exactly 25 still counts as light.
constexpr int LIGHT_HIT = 25;      // points; only a harder one sends it reeling
constexpr float LONGEST_FALL = 15; // seconds

// Shared by the volley tables and hover_fire_blaster, so the bolt that glows stays the first one
// if the frames are renumbered.
constexpr int FRAME_FIRST_BOLT = 200;

// Declared ahead because the moves name these functions and the functions in turn play the moves.
Think hover_run, hover_attack, hover_fire_blaster, hover_reattack, hover_dead;

// Standing and moving

constexpr auto hover_frames_stand = Frames<0, 29>(ai_stand);
constexpr MonsterMove hover_move_stand{hover_frames_stand};

constexpr auto hover_frames_walk = Frames<30, 64>(ai_walk, 4);
constexpr MonsterMove hover_move_walk{hover_frames_walk};

// Same 35 frames as the walk, but with a step of 10 instead of 4 and ai_run in charge.
constexpr auto hover_frames_run = Frames<30, 64>(ai_run, 10);
constexpr MonsterMove hover_move_run{hover_frames_run};

// Attacks

constexpr auto hover_frames_start_attack = Frames<197, 199>(ai_charge, 1);
constexpr MonsterMove hover_move_start_attack{hover_frames_start_attack, hover_attack};

// Two bolts, on frames 200 and 201, while stepping back 10 each time; frame 202 stands still and
// decides whether to go round again.
constexpr auto hover_frames_attack1 = Frames<200, 202>(ai_charge, {-10, -10, 0})
                                          .at({FRAME_FIRST_BOLT, 201}, hover_fire_blaster)
                                          .at(202, hover_reattack);
constexpr MonsterMove hover_move_attack1{hover_frames_attack1};

// Uses the same frames as the other volley, so hover_fire_blaster and its frame test serve both.
constexpr auto hover_frames_attack2 =
    Frames<200, 202>(ai_charge, 10).at({FRAME_FIRST_BOLT, 201}, hover_fire_blaster).at(202, hover_reattack);
constexpr MonsterMove hover_move_attack2{hover_frames_attack2};

constexpr auto hover_frames_end_attack = Frames<203, 204>(ai_charge, 1);
constexpr MonsterMove hover_move_end_attack{hover_frames_end_attack, hover_run};

// Pain and death

constexpr auto hover_frames_pain1 = Frames<113, 140>(
    ai_move, {0, 0, 2, -8, -4, -6, -4, -3, 1, 0, 0, 0, 3, 1, 0, 2, 3, 2, 7, 1, 0, 0, 2, 0, 0, 5, 3, 4});
// The longest flinch: 28 frames, against 12 and 9 for the other two.
constexpr MonsterMove hover_move_pain1{hover_frames_pain1, hover_run};

constexpr auto hover_frames_pain2 = Frames<141, 152>(ai_move);
constexpr MonsterMove hover_move_pain2{hover_frames_pain2, hover_run};

constexpr auto hover_frames_pain3 = Frames<153, 161>(ai_move);
constexpr MonsterMove hover_move_pain3{hover_frames_pain3, hover_run};

constexpr auto hover_frames_death1 = Frames<162, 172>(ai_move, {repeat(0, 6), -10, 3, 5, 4, 7});
constexpr MonsterMove hover_move_death1{hover_frames_death1, hover_dead};

constexpr Reaction PAIN1{SOUND_PAIN1, saved<hover_move_pain1>};
constexpr Reaction PAIN2{SOUND_PAIN2, saved<hover_move_pain2>};
constexpr Reaction PAIN3{SOUND_PAIN1, saved<hover_move_pain3>};

void hover_stand(GameEntity* self)
{
    play_move(self, saved<hover_move_stand>);
}

void hover_walk(GameEntity* self)
{
    play_move(self, saved<hover_move_walk>);
}

// Also the end function of the flinches and of the closing attack move, so standing or running is
// decided afresh after each.
void hover_run(GameEntity* self)
{
    stand_or_run(self, saved<hover_move_stand>, saved<hover_move_run>);
}

void hover_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
}

void hover_search(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, one_of_two(SOUND_SEARCH1, SOUND_SEARCH2));
}

void hover_start_attack(GameEntity* self)
{
    play_move(self, saved<hover_move_start_attack>);
}

// Runs when the wind-up of frames 197 to 199 is over, so the kind of volley is chosen at that
// moment and not when the attack was ordered.
void hover_attack(GameEntity* self)
{
    fire_hovering_or_strafing(self, saved<hover_move_attack1>, saved<hover_move_attack2>);
}

void hover_fire_blaster(GameEntity* self)
{
    // Frame 200 passes EFFECT_LIGHT, frame 201 passes no effect.
    fire_bolt_at_enemy(self, MUZZLE_HOVER_BLASTER, BOLT,
                       self->s.frame == FRAME_FIRST_BOLT ? EFFECT_LIGHT : 0);
}

// Keeps the volley in step with the attack mode. Any other mode is logged and gets the closing
// move, so the hover still finds its way back to hover_run.
Move next_volley(AttackMode mode)
{
    if (mode == ATTACKMODE_STRAIGHT)
        return saved<hover_move_attack1>;
    if (mode == ATTACKMODE_SLIDE)
        return saved<hover_move_attack2>;
    gi.dprintf("hover_reattack: unexpected state %d\n", mode);
    return saved<hover_move_end_attack>;
}

void hover_reattack(GameEntity* self)
{
    // The dice are rolled only while a live enemy is in view. At 0.6 a volley is followed by
    // another three times in five, which averages 2.5 volleys, or five bolts.
    const bool goes_on = sees_live_enemy(self) && random_fraction() <= 0.6F;
    play_move(self, goes_on ? next_volley(self->monster.attack_mode) : saved<hover_move_end_attack>);
}

void hover_pain(GameEntity* self, GameEntity*, float, int damage)
{
    if (!begin_flinch(self))
        return;
    // Higher skill makes the long flinch rarer: 45% at skill 0, 15% at skill 3. Otherwise a hard
    // hit gets PAIN2, which light hits can draw as well.
    if (damage > LIGHT_HIT)
        react(self, random_fraction() < 0.45F - 0.1F * skill.value() ? PAIN1 : PAIN2);
    else
        react(self, one_of_two(PAIN3, PAIN2));
}

void hover_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    // Effects and power armour go before either test below, so they are gone whether the body
    // bursts or falls whole.
    self->s.effects = 0;
    self->monster.power_armor_kind = POWERARMOR_NONE;
    // The overkill test comes first, so a body that is already dying can still be blown apart by a
    // further hit.
    if (gib_if_overkilled(self, damage, HEADLESS_GIBS) || !begin_dying(self))
        return;
    react(self, {one_of_two(SOUND_DEATH1, SOUND_DEATH2), saved<hover_move_death1>});
}

// Keeps rescheduling itself while the body is in the air and its time is not up. A fall begun at
// second 100 ends in a burst at the first think from second 115 on, even if no ground was met.
void hover_deadthink(GameEntity* self)
{
    if (!self->groundentity && level.level_time < self->time_mark)
        think_again(self);
    else
        burst_without_remains(self);
}

void hover_dead(GameEntity* self)
{
    self->movetype = MOVE_TOSS;
    set_box(self, HUMANOID_CORPSE);
    set_think(self, saved<hover_deadthink>);
    self->time_mark = level.level_time + LONGEST_FALL;
    // The box has changed, and the engine sees that only once the entity is linked again.
    gi.linkentity(self);
}

// The attack callback is the wind-up, not hover_attack; naming the latter would skip frames 197 to
// 199.
constexpr MonsterFamily HOVERS{
    .model = "models/monsters/hover/tris.md2",
    .box = {{-24, -24, -24}, {24, 24, 32}},
    .start = flymonster_start,
    .looping_sound = "hover/hovidle1.wav",
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_DEATH1, SOUND_DEATH2, SOUND_SIGHT, SOUND_SEARCH1,
               SOUND_SEARCH2, "hover/hovatck1.wav"},
    .first_move = saved<hover_move_stand>,
    .pain = saved<hover_pain>,
    .die = saved<hover_die>,
    .stand = saved<hover_stand>,
    .search = saved<hover_search>,
    .walk = saved<hover_walk>,
    .run = saved<hover_run>,
    .attack = saved<hover_start_attack>,
    .sight = saved<hover_sight>,
    .path_blocked = saved<blocked_shoot>,
};

constexpr MonsterKind HOVER{
    .health = 240,
    .gib_limit = -100,
    .mass = 150,
    .respawn = saved<SP_monster_hover>,
};

} // namespace

void SP_monster_hover(GameEntity* self)
{
    spawn_monster(self, HOVERS, HOVER);
}
