// A slow flyer with a weak blaster, and a spike and an electric zap for close range. It leaves nothing
// behind, and so never comes back.
#include "game/monsters/floater.h"

#include "game/core/damage.h"
#include "game/core/messages.h"
#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/blocked.h"
#include "game/monsters/ai/choice.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/spawning.h"
#include "game/monsters/ai/weapons.h"
#include "game/world/explosives.h"

namespace {

// Flies a slow monster that shoots a run of weak bolts from a distance and smashes or zaps up
// close. The family's functions choose moves, and frames within those moves fire the bolts, land
// the smash and release the zap. Attacks and pains end in floater_run, which decides whether to
// stand or chase. Nothing is remembered between calls except the current move and frame, and the
// frame also decides which bolts glow. Death skips the corpse altogether and turns the floater
// into an explosion.
constexpr const char* SOUND_ZAP = "floater/fltatck2.wav";
constexpr const char* SOUND_SMASH = "floater/fltatck3.wav";
constexpr const char* SOUND_DEATH = "floater/fltdeth1.wav";
constexpr const char* SOUND_IDLE = "floater/fltidle1.wav";
constexpr const char* SOUND_PAIN1 = "floater/fltpain1.wav";
constexpr const char* SOUND_PAIN2 = "floater/fltpain2.wav";
constexpr const char* SOUND_SIGHT = "floater/fltsght1.wav";

constexpr Missile BOLT{.damage = 1, .speed = 1000};
constexpr MeleeBlow SMASH{.damage = 5, .dice = 6, .kick = -50};
// Not passed to strike like the smash: floater_zap reads these numbers one by one and deals the
// damage itself.
constexpr MeleeBlow ZAP{.damage = 5, .dice = 6, .kick = -10};
// An offset from the floater, used to place the sparks. The damage is not traced from it.
constexpr Vec3 ZAP_MUZZLE{18.5F, -0.9F, 10};
constexpr int ZAP_SPARKS = 32;

constexpr int FRAME_FIRST_BOLT = 34;
// Three frames after the first bolt, since one bolt leaves on each frame.
constexpr int FRAME_FOURTH_BOLT = 37;

Think floater_run, floater_fire_blaster, floater_wham, floater_zap;

// Standing and moving

constexpr auto floater_frames_stand1 = Frames<144, 195>(ai_stand);
constexpr MonsterMove floater_move_stand1{floater_frames_stand1};

constexpr auto floater_frames_stand2 = Frames<196, 247>(ai_stand);
constexpr MonsterMove floater_move_stand2{floater_frames_stand2};

// The walk and the run reuse the frames of the first stand. What differs is the function called
// and the distance, 5 a frame for the walk and 13 for the run.
constexpr auto floater_frames_walk = Frames<144, 195>(ai_walk, 5);
constexpr MonsterMove floater_move_walk{floater_frames_walk};

constexpr auto floater_frames_run = Frames<144, 195>(ai_run, 13);
constexpr MonsterMove floater_move_run{floater_frames_run};

// Attacks

constexpr auto floater_frames_attack1 =
    Frames<31, 44>(ai_charge).during(FRAME_FIRST_BOLT, 40, floater_fire_blaster);
// Frames 34 to 40 fire one bolt each, seven in all, with no distance given to ai_charge.
constexpr MonsterMove floater_move_attack1{floater_frames_attack1, floater_run};

constexpr auto floater_frames_attack1a =
    Frames<31, 44>(ai_charge, 10).during(FRAME_FIRST_BOLT, 40, floater_fire_blaster);
// The same seven bolts, but fired while moving 10 a frame.
constexpr MonsterMove floater_move_attack1a{floater_frames_attack1a, floater_run};

constexpr auto floater_frames_attack2 = Frames<45, 69>(ai_charge).at(56, floater_wham);
constexpr MonsterMove floater_move_attack2{floater_frames_attack2, floater_run};

constexpr auto floater_frames_attack3 = Frames<70, 103>(ai_charge).at(78, floater_zap);
// The charge lasts from frame 70 to frame 78, and the enemy may be lost or run far in that time.
constexpr MonsterMove floater_move_attack3{floater_frames_attack3, floater_run};

// Pain

constexpr auto floater_frames_pain1 = Frames<117, 123>(ai_move);
constexpr MonsterMove floater_move_pain1{floater_frames_pain1, floater_run};

constexpr auto floater_frames_pain2 = Frames<124, 131>(ai_move);
constexpr MonsterMove floater_move_pain2{floater_frames_pain2, floater_run};

constexpr Reaction PAIN1{SOUND_PAIN1, saved<floater_move_pain1>};
constexpr Reaction PAIN2{SOUND_PAIN2, saved<floater_move_pain2>};

void floater_stand(GameEntity* self)
{
    play_move(self, one_of_two(saved<floater_move_stand1>, saved<floater_move_stand2>));
}

void floater_walk(GameEntity* self)
{
    play_move(self, saved<floater_move_walk>);
}

void floater_run(GameEntity* self)
{
    // Coming to a halt here goes to the first stand; the choice between the two stands is made in
    // floater_stand.
    stand_or_run(self, saved<floater_move_stand1>, saved<floater_move_run>);
}

void floater_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
}

void floater_idle(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_IDLE, ATTENUATION_IDLE);
}

void floater_attack(GameEntity* self)
{
    fire_hovering_or_strafing(self, saved<floater_move_attack1>, saved<floater_move_attack1a>);
}

void floater_fire_blaster(GameEntity* self)
{
    // Of the seven bolts, the first and the fourth carry a light, at frames 34 and 37. The test
    // relies on the bolts starting at frame 34, so the constant serves both the move tables and
    // this line.
    const bool glows = self->s.frame == FRAME_FIRST_BOLT || self->s.frame == FRAME_FOURTH_BOLT;
    fire_bolt_at_enemy(self, MUZZLE_FLOATER_BLASTER, BOLT, glows ? EFFECT_LIGHT : 0);
}

void floater_melee(GameEntity* self)
{
    play_move(self, one_of_two(saved<floater_move_attack3>, saved<floater_move_attack2>));
}

void floater_wham(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_SMASH);
    // The result is not used, so the smash sounds the same on a miss.
    strike(self, SMASH);
}

// Once it is charged up, the zap finds its enemy at any distance.
void floater_zap(GameEntity* self)
{
    // Everything below reads through the enemy pointer, which may have gone stale while the zap
    // charged.
    if (!has_enemy(self))
        return;
    // Runs from origin to origin and is not normalized. It steers both the sparks and the push of
    // the damage.
    const Vec3 dir = self->enemy->s.origin - self->s.origin;
    play_sound(self, CHANNEL_WEAPON, SOUND_ZAP);
    show_spray(TEMP_SPLASH, ZAP_SPARKS, point_on(self, ZAP_MUZZLE), dir, SPLASH_SPARKS);
    // random_below(6) gives 0 to 5, so the damage is 5 to 10. The knockback is negative along a
    // direction that points at the enemy, the reverse of a push away. No range is tested here.
    T_Damage(self->enemy, {.inflictor = self,
                           .attacker = self,
                           .dir = dir,
                           .point = self->enemy->s.origin,
                           .damage = ZAP.damage + random_below(ZAP.dice),
                           .knockback = ZAP.kick,
                           .flags = DMGFLAG_ENERGY});
}

void floater_pain(GameEntity* self, GameEntity*, float, int)
{
    // Of the three equally likely values, one gives the first pain and two give the second.
    if (begin_flinch(self))
        react(self, random_below(3) == 2 ? PAIN1 : PAIN2);
}

void floater_die(GameEntity* self, GameEntity*, GameEntity*, int, Vec3)
{
    // Played first, while the entity is still a floater; the next call turns it into an explosion.
    play_sound(self, CHANNEL_VOICE, SOUND_DEATH);
    BecomeExplosion1(self);
}

// No first move is named, and floater_stand picks one of the two stands. Pain and death need no
// corpse or duck entries beside them.
constexpr MonsterFamily FLOATERS{
    .model = "models/monsters/float/tris.md2",
    .box = {{-24, -24, -24}, {24, 24, 32}},
    .start = flymonster_start,
    .looping_sound = "floater/fltsrch1.wav",
    .sounds = {SOUND_ZAP, SOUND_SMASH, SOUND_DEATH, SOUND_IDLE, SOUND_PAIN1, SOUND_PAIN2, SOUND_SIGHT,
               "floater/fltatck1.wav"},
    .pain = saved<floater_pain>,
    .die = saved<floater_die>,
    .stand = saved<floater_stand>,
    .idle = saved<floater_idle>,
    .walk = saved<floater_walk>,
    .run = saved<floater_run>,
    .attack = saved<floater_attack>,
    .melee = saved<floater_melee>,
    .sight = saved<floater_sight>,
    .path_blocked = saved<blocked_shoot>,
};

// Fireproof, so it gives no flames value as some other kinds do.
constexpr MonsterKind FLOATER{
    .health = 200,
    .gib_limit = -80,
    .mass = 300,
    .fireproof = true,
    .respawn = saved<SP_monster_floater>,
};

} // namespace

void SP_monster_floater(GameEntity* self)
{
    spawn_monster(self, FLOATERS, FLOATER);
}
