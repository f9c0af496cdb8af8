// A walker with a blaster, who would rather revive the dead than fight (revival.h).
#include "game/monsters/medic.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attack_check.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/blocked.h"
#include "game/monsters/ai/choice.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/dodging.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/spawning.h"
#include "game/monsters/ai/weapons.h"
#include "game/monsters/revival.h"

namespace {

constexpr const char* SOUND_IDLE = "medic/idle.wav";
constexpr const char* SOUND_PAIN1 = "medic/medpain1.wav";
constexpr const char* SOUND_PAIN2 = "medic/medpain2.wav";
constexpr const char* SOUND_DEATH = "medic/meddeth1.wav";
constexpr const char* SOUND_SIGHT = "medic/medsght1.wav";
constexpr const char* SOUND_SEARCH = "medic/medsrch1.wav";

// Bolts aimed at an enemy of class tesla do 3 instead of 2 and fly at the same speed;
// medic_fire_blaster chooses between the two for each bolt.
constexpr Missile BOLT{.damage = 2, .speed = 1000};
constexpr Missile BOLT_AT_TESLA{.damage = 3, .speed = 1000};
constexpr int BOLTS_PER_GLOW = 3;
constexpr float CABLE_RANGE = 410;

// Two things hang on this number: where the rapid fire begins in its move, and how bolt_effect
// tells the two attacks apart, since the slower blaster fires at frames 185 and 188, below it.
constexpr int FRAME_FIRST_HYPER_BOLT = 195;

// Declared ahead because the frame tables name these functions before they are defined.
Think medic_idle, medic_run, medic_fire_blaster, medic_continue, medic_dead;

// Standing and moving

constexpr auto medic_frames_stand = Frames<12, 101>(ai_stand).at(12, medic_idle);
// The table calls medic_idle at frame 12 alone, so the idle sound and the look for a corpse come
// once in a pass of 90 frames.
constexpr MonsterMove medic_move_stand{medic_frames_stand};

constexpr auto medic_frames_walk =
    Frames<0, 11>(ai_walk, {6.2, 18.1, 1, 9, 10, 9, 11, 11.6, 2, 9.9, 14, 9.3});
constexpr MonsterMove medic_move_walk{medic_frames_walk};

constexpr auto medic_frames_run =
    Frames<102, 107>(ai_run, {18, 22.5, 25.4, 23.4, 24, 35.6}).at(104, monster_done_dodge);
constexpr MonsterMove medic_move_run{medic_frames_run};

// Going down, holding and rising are tied to frames 133, 134 and 144 and need that order. The move
// ends in medic_run, which calls monster_done_dodge.
constexpr auto medic_frames_duck = Frames<131, 146>(ai_move, -1)
                                       .at(133, monster_duck_down)
                                       .at(134, monster_duck_hold)
                                       .at(144, monster_duck_up);
constexpr MonsterMove medic_move_duck{medic_frames_duck, medic_run};

// Attacks, and the cable

constexpr auto medic_frames_attackBlaster = Frames<177, 190>(ai_charge, {0, 5, 5, 3, 2, repeat(0, 9)})
                                                .at({185, 188}, medic_fire_blaster)
                                                .at(190, medic_continue);
// Frame 190 gives medic_continue the chance to switch to the rapid fire; if it declines, the move
// ends in medic_run.
constexpr MonsterMove medic_move_attackBlaster{medic_frames_attackBlaster, medic_run};

// Frames 191 to 194 fire nothing. A bolt then leaves in each frame from 195 to 206, twelve in all,
// or 24 damage at 2 apiece if every one hits.
constexpr auto medic_frames_attackHyperBlaster =
    Frames<191, 206>(ai_charge).during(FRAME_FIRST_HYPER_BOLT, 206, medic_fire_blaster);
constexpr MonsterMove medic_move_attackHyperBlaster{medic_frames_attackHyperBlaster, medic_run};

// From the launch to the end ai_move replaces ai_charge, while the 28 distances go on applying
// frame by frame. The launch, attach and retract frames must keep that order, as each hands over
// to the next stage of the cable.
constexpr auto medic_frames_attackCable =
    Frames<209, 236>(ai_charge, {2, 3, 5, -4.4, -4.7, -5, -6, -4, 0, repeat(0, 11), -1.5, -1.2, -3, -2, 0.3,
                                 0.7, 1.2, 1.3})
        .with_ai(FRAME_CABLE_LAUNCH, 236, ai_move)
        .at(FRAME_CABLE_LAUNCH, medic_hook_launch)
        .during(FRAME_CABLE_ATTACH, FRAME_CABLE_LAST, medic_cable_attack)
        .at(FRAME_CABLE_RETRACT, medic_hook_retract);
constexpr MonsterMove medic_move_attackCable{medic_frames_attackCable, medic_run};

// Pain and death

constexpr auto medic_frames_pain1 = Frames<108, 115>(ai_move);
constexpr MonsterMove medic_move_pain1{medic_frames_pain1, medic_run};

constexpr auto medic_frames_pain2 = Frames<116, 130>(ai_move);
constexpr MonsterMove medic_move_pain2{medic_frames_pain2, medic_run};

constexpr auto medic_frames_death = Frames<147, 176>(ai_move);
constexpr MonsterMove medic_move_death{medic_frames_death, medic_dead};

constexpr Reaction PAIN1{SOUND_PAIN1, saved<medic_move_pain1>};
constexpr Reaction PAIN2{SOUND_PAIN2, saved<medic_move_pain2>};

// While this flag is set, the enemy is treated as a corpse to raise: medic_attack uses the cable,
// and ducking and pain moves are suppressed.
bool is_healing(const GameEntity* self)
{
    return has_ai_flag(self, AIFLAG_HEALING);
}

bool is_attacking(const GameEntity* self)
{
    return is_playing(self, medic_move_attackBlaster, medic_move_attackHyperBlaster, medic_move_attackCable);
}

void medic_stand(GameEntity* self)
{
    release_abandoned_corpse(self);
    play_move(self, saved<medic_move_stand>);
}

void medic_walk(GameEntity* self)
{
    play_move(self, saved<medic_move_walk>);
}

// The blaster, cable, duck and pain moves end here, so each of them is followed by a fresh look
// for a corpse. One already healing skips the search, and when go_for_corpse succeeds no standing
// or running move is started over it.
void medic_run(GameEntity* self)
{
    monster_done_dodge(self);
    release_abandoned_corpse(self);
    if (is_healing(self) || !go_for_corpse(self))
        stand_or_run(self, saved<medic_move_stand>, saved<medic_move_run>);
}

void look_for_work(GameEntity* self, const char* sound)
{
    play_sound(self, CHANNEL_VOICE, sound, ATTENUATION_IDLE);
    // An older enemy still remembered keeps it from turning aside to a corpse.
    if (!self->oldenemy)
        go_for_corpse(self);
}

void medic_idle(GameEntity* self)
{
    look_for_work(self, SOUND_IDLE);
}

void medic_search(GameEntity* self)
{
    look_for_work(self, SOUND_SEARCH);
}

void medic_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
}

// In blind mode without a corpse to heal, no move is started and the current one goes on.
void medic_attack(GameEntity* self)
{
    monster_done_dodge(self);
    if (is_healing(self))
        play_move(self, saved<medic_move_attackCable>);
    else if (self->monster.attack_mode != ATTACKMODE_BLIND)
        play_move(self, saved<medic_move_attackBlaster>);
}

// Only called while healing. At a range of 500 it returns false with the mode set to straight; at
// 410 or less it starts the cable move itself rather than leaving that to the caller.
bool check_cable(GameEntity* self)
{
    if (!sticks_to_corpse(self))
        return false;
    if (realrange(self, self->enemy) > CABLE_RANGE) {
        self->monster.attack_mode = ATTACKMODE_STRAIGHT;
        return false;
    }
    medic_attack(self);
    return true;
}

bool medic_checkattack(GameEntity* self)
{
    if (is_healing(self))
        return check_cable(self);
    // Above easy, a medic holding its ground attacks without consulting M_CheckAttack.
    if (skill.value() > SKILL_EASY && holds_ground(self)) {
        self->monster.attack_mode = ATTACKMODE_MISSILE;
        return true;
    }
    return M_CheckAttack(self);
}

std::uint32_t bolt_effect(int frame)
{
    if (frame < FRAME_FIRST_HYPER_BOLT)
        return EFFECT_BLASTER_TRAIL;
    // Counted from frame 195, every third bolt glows: 195, 198, 201 and 204 give a remainder of 0,
    // while 196 gives 1 and so no effect.
    return (frame - FRAME_FIRST_HYPER_BOLT) % BOLTS_PER_GLOW == 0 ? EFFECT_LIGHT : 0;
}

void medic_fire_blaster(GameEntity* self)
{
    const Missile bolt = is_class(self->enemy, "tesla") ? BOLT_AT_TESLA : BOLT;
    fire_bolt_at_enemy(self, MUZZLE_MEDIC_BLASTER, bolt, bolt_effect(self->s.frame));
}

void medic_continue(GameEntity* self)
{
    // With the enemy in sight, about 19 times in 20 the single shots lead on to the rapid fire.
    if (sees_enemy(self) && random_fraction() <= 0.95F)
        play_move(self, saved<medic_move_attackHyperBlaster>);
}

// Unlike others, it breaks off no attack for a duck at any skill.
void medic_duck(GameEntity* self, float eta)
{
    if (is_healing(self))
        return;
    // The attack keeps playing, so the crouched flag is cleared: no duck move will run to lower
    // and raise it.
    if (is_attacking(self))
        self->monster.ai_flags &= ~AIFLAG_CROUCHED;
    else
        begin_duck(self, eta, saved<medic_move_duck>);
}

void medic_sidestep(GameEntity* self)
{
    begin_sidestep(self, saved<medic_move_run>, is_attacking(self));
}

void medic_pain(GameEntity* self, GameEntity*, float, int)
{
    monster_done_dodge(self);
    // begin_flinch is called first, so whatever it records about the pain happens while healing
    // too; healing only holds back the sound and the move.
    if (!begin_flinch(self) || is_healing(self))
        return;
    react(self, one_of_two(PAIN1, PAIN2));
    stand_up_if_crouched(self);
}

void medic_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    // Comes before the gib test because that path returns early, and the corpse has to be dealt
    // with in either kind of death.
    release_abandoned_corpse(self);
    // If it is gibbed, begin_dying is not called at all; if begin_dying refuses, the death move is
    // not started.
    if (gib_if_overkilled(self, damage, HUMANOID_GIBS) || !begin_dying(self, SOUND_DEATH))
        return;
    play_move(self, saved<medic_move_death>);
}

void medic_dead(GameEntity* self)
{
    lay_down_corpse(self);
}

constexpr MonsterFamily MEDICS{
    .model = "models/monsters/medic/tris.md2",
    .box = {{-24, -24, -24}, {24, 24, 32}},
    .ai_flags = AIFLAG_ENRAGED,
    .sounds = {SOUND_IDLE, SOUND_PAIN1, SOUND_PAIN2, SOUND_DEATH, SOUND_SIGHT, SOUND_SEARCH,
               SOUND_HOOK_LAUNCH, SOUND_HOOK_HEAL, SOUND_HOOK_IMPACT, SOUND_HOOK_RETRACT,
               "medic/medatck1.wav"},
    .first_move = saved<medic_move_stand>,
    .pain = saved<medic_pain>,
    .die = saved<medic_die>,
    .stand = saved<medic_stand>,
    .idle = saved<medic_idle>,
    .search = saved<medic_search>,
    .walk = saved<medic_walk>,
    .run = saved<medic_run>,
    .attack = saved<medic_attack>,
    .sight = saved<medic_sight>,
    .checkattack = saved<medic_checkattack>,
    .path_blocked = saved<blocked_shoot_or_ride>,
    .duck = saved<medic_duck>,
    .sidestep = saved<medic_sidestep>,
};

// The limit lies 430 points below full health. The respawn entry can name SP_monster_medic before
// its definition because the header declares it.
constexpr MonsterKind MEDIC{
    .health = 300,
    .gib_limit = -130,
    .mass = 400,
    .respawn = saved<SP_monster_medic>,
};

} // namespace

void SP_monster_medic(GameEntity* self)
{
    spawn_monster(self, MEDICS, MEDIC);
}
