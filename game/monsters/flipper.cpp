// A small swimmer that rushes at its enemy, to bite it or strike it with its tail.
#include "game/monsters/flipper.h"

#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/choice.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/spawning.h"

namespace {

// Swims a small biter through its moves, with nothing remembered outside the move that is playing.
// A chase goes through a start, a slow stretch and a fast loop, each handing on to the next. Melee
// picks one of two attacks, both of which strike twice and then rejoin the chase at its second
// stage, as the pains do. Death ends in a corpse unless the body is gibbed first.
constexpr const char* SOUND_CHOMP = "flipper/flpatck1.wav";
constexpr const char* SOUND_SIGHT = "flipper/flpsght1.wav";
constexpr const char* SOUND_PAIN1 = "flipper/flppain1.wav";
constexpr const char* SOUND_PAIN2 = "flipper/flppain2.wav";
constexpr const char* SOUND_DEATH = "flipper/flpdeth1.wav";

// With no dice and no kick given, a bite differs from a tail blow just in its damage. An attack in
// which both blows land is worth 10 with the bite and 20 with the tail.
constexpr MeleeBlow BITE{.damage = 5};
constexpr MeleeBlow TAIL{.damage = 10};

Think flipper_run, flipper_run_loop, flipper_preattack, flipper_bite, flipper_tail, flipper_dead;

// Standing and moving. It gathers speed over three moves.

constexpr auto flipper_frames_stand = Frames<41, 41>(ai_stand);
// A single frame, the same one that the walk and the start of the run begin on, so leaving it
// causes no jump.
constexpr MonsterMove flipper_move_stand{flipper_frames_stand};

constexpr auto flipper_frames_walk = Frames<41, 64>(ai_walk, 4);
constexpr MonsterMove flipper_move_walk{flipper_frames_walk};

constexpr auto flipper_frames_start_run = Frames<41, 45>(ai_run, 8).at(45, flipper_run);
// Frame 45 hands over to flipper_run itself, so no function is named for the end of the move.
constexpr MonsterMove flipper_move_start_run{flipper_frames_start_run};

constexpr auto flipper_frames_run_start = Frames<65, 70>(ai_run, 8);
// Still at 8 a frame, like the stage before it; the speed triples to 24 when the loop takes over.
constexpr MonsterMove flipper_move_run_start{flipper_frames_run_start, flipper_run_loop};

constexpr auto flipper_frames_run_loop = Frames<70, 93>(ai_run, 24);
// Names no successor: the flipper stays in the loop until something else plays a move. Frame 70
// closes the stage before and also opens this one, which joins the two.
constexpr MonsterMove flipper_move_run_loop{flipper_frames_run_loop};

// Attacks

constexpr auto flipper_frames_attack =
    Frames<0, 19>(ai_charge).at(0, flipper_preattack).at({13, 18}, flipper_bite);
// Frame 0 gives the sound, and the bites follow at frames 13 and 18.
constexpr MonsterMove flipper_move_attack{flipper_frames_attack, flipper_run};

constexpr auto flipper_frames_attack2 =
    Frames<20, 40>(ai_charge).at(20, flipper_preattack).at({31, 35}, flipper_tail);
// The same shape as the bite, with tail blows at frames 31 and 35.
constexpr MonsterMove flipper_move_attack2{flipper_frames_attack2, flipper_run};

// Pain and death

constexpr auto flipper_frames_pain1 = Frames<99, 103>(ai_move);
constexpr MonsterMove flipper_move_pain1{flipper_frames_pain1, flipper_run};

constexpr auto flipper_frames_pain2 = Frames<94, 98>(ai_move);
constexpr MonsterMove flipper_move_pain2{flipper_frames_pain2, flipper_run};

constexpr auto flipper_frames_death = Frames<104, 159>(ai_move);
constexpr MonsterMove flipper_move_death{flipper_frames_death, flipper_dead};

// Each pain sound is tied to its move, so flipper_pain has one choice to make and not two.
constexpr Reaction PAIN1{SOUND_PAIN1, saved<flipper_move_pain1>};
constexpr Reaction PAIN2{SOUND_PAIN2, saved<flipper_move_pain2>};

void flipper_stand(GameEntity* self)
{
    play_move(self, saved<flipper_move_stand>);
}

void flipper_walk(GameEntity* self)
{
    play_move(self, saved<flipper_move_walk>);
}

// This is what the family calls to run. flipper_run is the second stage, which attacks and pains
// return to, so a flipper coming out of a bite skips the first five frames.
void flipper_start_run(GameEntity* self)
{
    play_move(self, saved<flipper_move_start_run>);
}

void flipper_run(GameEntity* self)
{
    play_move(self, saved<flipper_move_run_start>);
}

void flipper_run_loop(GameEntity* self)
{
    play_move(self, saved<flipper_move_run_loop>);
}

void flipper_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
}

void flipper_melee(GameEntity* self)
{
    play_move(self, one_of_two(saved<flipper_move_attack>, saved<flipper_move_attack2>));
}

// Both attacks call this on their first frame, so the tail attack opens with the chomp as well.
void flipper_preattack(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_CHOMP);
}

void flipper_bite(GameEntity* self)
{
    strike(self, BITE);
}

void flipper_tail(GameEntity* self)
{
    strike(self, TAIL);
}

void flipper_pain(GameEntity* self, GameEntity*, float, int)
{
    // An even choice: random_below(2) gives 0 or 1, and 0 picks the second pain.
    if (begin_flinch(self))
        react(self, random_below(2) == 0 ? PAIN2 : PAIN1);
}

void flipper_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    // The order matters: a gibbed body returns at once, so begin_dying and its death sound belong
    // to the whole corpse.
    if (gib_if_overkilled(self, damage, HEADLESS_GIBS) || !begin_dying(self, SOUND_DEATH))
        return;
    play_move(self, saved<flipper_move_death>);
}

void flipper_dead(GameEntity* self)
{
    lay_down_corpse(self);
}

// There is no attack entry, so melee is the one way it does harm. The start function is the
// swimmers' own, where the flying monsters name another.
constexpr MonsterFamily FLIPPERS{
    .model = "models/monsters/flipper/tris.md2",
    .box = {{-16, -16, 0}, {16, 16, 32}},
    .start = swimmonster_start,
    .sounds = {SOUND_CHOMP, SOUND_SIGHT, SOUND_PAIN1, SOUND_PAIN2, SOUND_DEATH, "flipper/flpatck2.wav",
               "flipper/flpidle1.wav", "flipper/flpsrch1.wav"},
    .first_move = saved<flipper_move_stand>,
    .pain = saved<flipper_pain>,
    .die = saved<flipper_die>,
    .stand = saved<flipper_stand>,
    .walk = saved<flipper_walk>,
    .run = saved<flipper_start_run>,
    .melee = saved<flipper_melee>,
    .sight = saved<flipper_sight>,
};

constexpr MonsterKind FLIPPER{
    .health = 50,
    .gib_limit = -30,
    .mass = 100,
    .respawn = saved<SP_monster_flipper>,
};

} // namespace

void SP_monster_flipper(GameEntity* self)
{
    spawn_monster(self, FLIPPERS, FLIPPER);
}
