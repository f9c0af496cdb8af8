// Claws and tentacles behind a power screen, which is down while its chest is open.
#include "game/monsters/brain.h"

#include "game/core/cvars.h"
#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/choice.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/dodging.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/spawning.h"

namespace {

// Drives the brain from two tables: the family names the functions called for standing, walking,
// melee, pain and death, and the kind holds its numbers. Those functions mostly pick a move, and
// the move's frames then call back into the swings, the hits and the opening and closing of the
// chest. Two pieces of state tie the steps together: the kind of power armor, which drops at frame
// 75 and returns at frame 81, and a spawnflag that carries a tentacle hit from frame 77 to frame
// 81. Attacks, ducks and pains end in brain_run.
constexpr std::uint32_t BRAINSPAWN_TENTACLES_HIT = 0x10000; // not from the map: the claws are to follow

constexpr const char* SOUND_SIGHT = "brain/brnsght1.wav";
constexpr const char* SOUND_SEARCH = "brain/brnsrch1.wav";
constexpr const char* SOUND_IDLE = "brain/brnlens1.wav";
constexpr const char* SOUND_SWING_RIGHT = "brain/melee1.wav";
constexpr const char* SOUND_SWING_LEFT = "brain/melee2.wav";
constexpr const char* SOUND_HIT = "brain/melee3.wav";
constexpr const char* SOUND_CHEST_OPEN = "brain/brnatck1.wav";
constexpr const char* SOUND_TENTACLES = "brain/brnatck3.wav";
constexpr const char* SOUND_PAIN1 = "brain/brnpain1.wav";
constexpr const char* SOUND_PAIN2 = "brain/brnpain2.wav";
constexpr const char* SOUND_DEATH = "brain/brndeth1.wav";

// The kick has the opposite sign to the claw's 40, so the push goes the other way.
constexpr MeleeBlow TENTACLES{.height = 8, .damage = 10, .dice = 5, .kick = -600};

// Declared ahead of their bodies because the constant frame tables below refer to them.
Think brain_stand, brain_run, brain_swing_right, brain_hit_right, brain_swing_left, brain_hit_left;
Think brain_chest_open, brain_tentacle_attack, brain_chest_closed, brain_dead;

// Standing and moving

constexpr auto brain_frames_stand = Frames<162, 191>(ai_stand);
constexpr MonsterMove brain_move_stand{brain_frames_stand};

constexpr auto brain_frames_idle = Frames<192, 221>(ai_stand);
constexpr MonsterMove brain_move_idle{brain_frames_idle, brain_stand};

// One number for each frame, so eleven for frames 0 to 10. The walk adds up to 22 over a cycle and
// the run, on the same frames, to 25.
constexpr auto brain_frames_walk1 = Frames<0, 10>(ai_walk, {7, 2, 3, 3, 1, 0, 0, 9, -4, -1, 2});
constexpr MonsterMove brain_move_walk1{brain_frames_walk1};

constexpr auto brain_frames_run = Frames<0, 10>(ai_run, {9, 2, 3, 3, 1, 0, 0, 10, -4, -1, 2});
constexpr MonsterMove brain_move_run{brain_frames_run};

constexpr auto brain_frames_duck = Frames<146, 153>(ai_move, {0, -2, 17, -3, -1, -5, -6, -6})
                                       .at(147, monster_duck_down)
                                       .at(148, monster_duck_hold)
                                       .at(150, monster_duck_up);
// A pain can cut this move off between frames 147 and 150, before monster_duck_up is reached. That
// is why brain_pain ends by standing the brain up.
constexpr MonsterMove brain_move_duck{brain_frames_duck, brain_run};

// Attacks

constexpr auto brain_frames_attack1 =
    Frames<53, 70>(ai_charge, {8, 3, 5, 0, -3, 0, -5, -7, 0, 6, 1, 2, -3, 6, -1, -3, 2, -11})
        .at(57, brain_swing_right)
        .at(60, brain_hit_right)
        .at(62, brain_swing_left)
        .at(64, brain_hit_left);
// Each swing is heard before it lands: the right at frame 57 for a hit at 60, the left at 62 for a
// hit at 64.
constexpr MonsterMove brain_move_attack1{brain_frames_attack1, brain_run};

constexpr auto brain_frames_attack2 =
    Frames<71, 87>(ai_charge, {5, -4, -4, -3, 0, 0, 13, 0, 2, 0, -9, 0, 4, 3, 2, -3, -6})
        .at(75, brain_chest_open)
        .at(77, brain_tentacle_attack)
        .at(81, brain_chest_closed);
// The blow at frame 77 must fall between the opening at 75 and the closing at 81. When it has
// landed, brain_chest_closed may leave this move at frame 81, and frames 82 to 87 are not played.
constexpr MonsterMove brain_move_attack2{brain_frames_attack2, brain_run};

// Pain and death

constexpr auto brain_frames_pain1 =
    Frames<88, 108>(ai_move, {-6, -2, -6, repeat(0, 10), 2, 0, 2, 1, 7, 0, 3, -1});
constexpr MonsterMove brain_move_pain1{brain_frames_pain1, brain_run};

constexpr auto brain_frames_pain2 = Frames<109, 116>(ai_move, {-2, 0, 0, 0, 0, 3, 1, -2});
constexpr MonsterMove brain_move_pain2{brain_frames_pain2, brain_run};

constexpr auto brain_frames_pain3 = Frames<117, 122>(ai_move, {-2, 2, 1, 3, 0, -4});
constexpr MonsterMove brain_move_pain3{brain_frames_pain3, brain_run};

constexpr auto brain_frames_death1 = Frames<123, 140>(ai_move, {0, 0, -2, 9, repeat(0, 14)});
constexpr MonsterMove brain_move_death1{brain_frames_death1, brain_dead};

constexpr auto brain_frames_death2 = Frames<141, 145>(ai_move, {0, 0, 0, 9, 0});
constexpr MonsterMove brain_move_death2{brain_frames_death2, brain_dead};

void brain_stand(GameEntity* self)
{
    play_move(self, saved<brain_move_stand>);
}

void brain_idle(GameEntity* self)
{
    play_sound(self, CHANNEL_AUTO, SOUND_IDLE, ATTENUATION_IDLE);
    play_move(self, saved<brain_move_idle>);
}

void brain_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
}

void brain_search(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SEARCH);
}

void brain_walk(GameEntity* self)
{
    play_move(self, saved<brain_move_walk1>);
}

// A pain or a duck may have come while the chest was open.
void brain_run(GameEntity* self)
{
    // A move that breaks in at frame 78, say, skips the closing at frame 81, which would otherwise
    // have put the screen back.
    self->monster.power_armor_kind = POWERARMOR_SCREEN;
    stand_or_run(self, saved<brain_move_stand>, saved<brain_move_run>);
}

void brain_melee(GameEntity* self)
{
    play_move(self, one_of_two(saved<brain_move_attack1>, saved<brain_move_attack2>));
}

void claw(GameEntity* self, Limb limb)
{
    // The hit sound depends on what strike returns; the swing sound has already played some frames
    // earlier, hit or miss.
    if (strike(self, {.limb = limb, .height = 8, .damage = 15, .dice = 5, .kick = 40}))
        play_sound(self, CHANNEL_WEAPON, SOUND_HIT);
}

void brain_swing_right(GameEntity* self)
{
    play_sound(self, CHANNEL_BODY, SOUND_SWING_RIGHT);
}

void brain_hit_right(GameEntity* self)
{
    claw(self, LIMB_RIGHT);
}

void brain_swing_left(GameEntity* self)
{
    play_sound(self, CHANNEL_BODY, SOUND_SWING_LEFT);
}

void brain_hit_left(GameEntity* self)
{
    claw(self, LIMB_LEFT);
}

void brain_chest_open(GameEntity* self)
{
    // A pain between frames 77 and 81 leaves the bit set. Without clearing it here, a later attack
    // that missed would still be followed by the claws.
    self->spawnflags &= ~BRAINSPAWN_TENTACLES_HIT;
    self->monster.power_armor_kind = POWERARMOR_NONE;
    play_sound(self, CHANNEL_BODY, SOUND_CHEST_OPEN);
}

void brain_tentacle_attack(GameEntity* self)
{
    // The strike stands first so that it happens at every skill. With the operands swapped, an
    // easy game would skip the blow itself and not just the follow-up.
    if (strike(self, TENTACLES) && skill.value() > SKILL_EASY)
        self->spawnflags |= BRAINSPAWN_TENTACLES_HIT;
    play_sound(self, CHANNEL_WEAPON, SOUND_TENTACLES);
}

void brain_chest_closed(GameEntity* self)
{
    // Raised before the follow-up is chosen, since the claw attack does not touch the screen until
    // it ends in brain_run.
    self->monster.power_armor_kind = POWERARMOR_SCREEN;
    if (self->spawnflags & BRAINSPAWN_TENTACLES_HIT) {
        // Used up here, so one tentacle hit leads to one claw attack.
        self->spawnflags &= ~BRAINSPAWN_TENTACLES_HIT;
        play_move(self, saved<brain_move_attack1>);
    }
}

void brain_duck(GameEntity* self, float eta)
{
    begin_duck(self, eta, saved<brain_move_duck>);
}

void brain_pain(GameEntity* self, GameEntity*, float, int)
{
    // When no flinch begins, the current move simply goes on, with the chest in whatever state it
    // was.
    if (!begin_flinch(self))
        return;
    react(self, one_of_three<Reaction>({SOUND_PAIN1, saved<brain_move_pain1>},
                                       {SOUND_PAIN2, saved<brain_move_pain2>},
                                       {SOUND_PAIN1, saved<brain_move_pain3>}));
    // The pain move may have replaced a duck that had not yet risen again.
    stand_up_if_crouched(self);
}

void brain_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    self->s.effects = 0;
    // Done before the choice between gibs and a corpse, so neither keeps a working screen.
    self->monster.power_armor_kind = POWERARMOR_NONE;
    // begin_dying is not called once the body has been gibbed, and a death move plays only when it
    // returns true.
    if (!gib_if_overkilled(self, damage, HUMANOID_GIBS) && begin_dying(self, SOUND_DEATH))
        play_move(self, one_of_two(saved<brain_move_death1>, saved<brain_move_death2>));
}

void brain_dead(GameEntity* self)
{
    lay_down_corpse(self);
}

// There is no attack entry: the claws and the tentacles are both reached through melee.
constexpr MonsterFamily BRAINS{
    .model = "models/monsters/brain/tris.md2",
    .sounds = {SOUND_SIGHT, SOUND_SEARCH, SOUND_IDLE, SOUND_SWING_RIGHT, SOUND_SWING_LEFT, SOUND_HIT,
               SOUND_CHEST_OPEN, SOUND_TENTACLES, SOUND_PAIN1, SOUND_PAIN2, SOUND_DEATH, "brain/brnatck2.wav",
               "brain/brnidle1.wav", "brain/brnidle2.wav"},
    .first_move = saved<brain_move_stand>,
    .pain = saved<brain_pain>,
    .die = saved<brain_die>,
    .stand = saved<brain_stand>,
    .idle = saved<brain_idle>,
    .search = saved<brain_search>,
    .walk = saved<brain_walk>,
    .run = saved<brain_run>,
    .melee = saved<brain_melee>,
    .sight = saved<brain_sight>,
    .duck = saved<brain_duck>,
};

// The screen kind here is the same one that brain_run and brain_chest_closed restore; a change to
// one needs a change to the others.
constexpr MonsterKind BRAIN{
    .health = 300,
    .gib_limit = -150,
    .mass = 400,
    .power_armor = POWERARMOR_SCREEN,
    .power_armor_cells = 100,
    .respawn = saved<SP_monster_brain>,
};

} // namespace

void SP_monster_brain(GameEntity* self)
{
    spawn_monster(self, BRAINS, BRAIN);
}
