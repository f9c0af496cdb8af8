// A walking machine with two machine guns and a BFG. Its death throws out its rider, the Ruvuva.
#include "game/monsters/ruza.h"

#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attack_check.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/choice.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/spawning.h"
#include "game/monsters/ai/weapons.h"
#include "game/monsters/ruvuva.h"

namespace {

constexpr const char* SOUND_PAIN1 = "boss3/bs3pain1.wav";
constexpr const char* SOUND_PAIN2 = "boss3/bs3pain2.wav";
constexpr const char* SOUND_PAIN3 = "boss3/bs3pain3.wav";
constexpr const char* SOUND_DEATH = "boss3/bs3deth1.wav";
constexpr const char* SOUND_GUNS = "boss3/bs3atck1.wav";
constexpr const char* SOUND_BFG = "boss3/bs3atck2.wav";
constexpr const char* SOUND_SEARCH1 = "boss3/bs3srch1.wav";
constexpr const char* SOUND_SEARCH2 = "boss3/bs3srch2.wav";
constexpr const char* SOUND_SEARCH3 = "boss3/bs3srch3.wav";
constexpr const char* SOUND_IDLE = "boss3/bs3idle1.wav";
constexpr const char* SOUND_STEP_LEFT = "boss3/step1.wav";
constexpr const char* SOUND_STEP_RIGHT = "boss3/step2.wav";
constexpr const char* SOUND_GUNS_SPINNING = "boss3/w_loop.wav";

constexpr BulletShot BULLET{.damage = 6, .kick = 4, .spread = MONSTER_BULLET_SPREAD};
constexpr Missile BFG_BALL{.damage = 50, .speed = 300};
constexpr float BFG_RADIUS = 200;

constexpr int SLIGHT_DAMAGE = 40;
constexpr int LIGHT_DAMAGE = 50;
constexpr int MEDIUM_DAMAGE = 100;

constexpr int FRAME_BFG_START = 18;
constexpr int FRAME_BFG_RECOIL = 25;

Think ruza_idle, ruza_step_left, ruza_step_right, ruza_run, ruza_dead;
Think ruza_attack1, ruza_firebullet, ruza_reattack1, ruzaBFG;

// Standing and moving

constexpr auto ruza_frames_stand =
    Frames<112, 162>(ai_stand, {repeat(0, 33), 19, 11, 0, 0, 6, 9, repeat(0, 7), -2, -17, 0, -12, -14})
        .at(112, ruza_idle)
        .at({146, 159}, ruza_step_left)
        .at({150, 162}, ruza_step_right);
// The distances of a full cycle cancel out: 19 + 11 + 6 + 9 = 45 units forward, and 2 + 17 + 12 +
// 14 = 45 back. Idling therefore does not carry it away from its place.
constexpr MonsterMove ruza_move_stand{ruza_frames_stand};

constexpr auto ruza_frames_walk = Frames<168, 181>(ai_walk, {17, 0, 0, 0, 12, 8, 10, 33, 0, 0, 0, 9, 9, 9});
constexpr MonsterMove ruza_move_walk{ruza_frames_walk};

// Built from a copy of the walk table: the distances, 107 units a cycle, stay the same, and only
// the AI function and the two footstep sounds differ. A change to the walk distances changes the
// run too.
constexpr auto ruza_frames_run =
    ruza_frames_walk.with_ai(168, 181, ai_run).at(168, ruza_step_left).at(175, ruza_step_right);
constexpr MonsterMove ruza_move_run{ruza_frames_run};

// Attacks

constexpr auto ruza_frames_start_attack1 = Frames<0, 7>(ai_charge);
// The gun attack is a chain of three moves. This one runs into ruza_attack1, which starts the
// firing move; that one ends in ruza_reattack1, which repeats it or goes on to the closing move
// and so to ruza_run.
constexpr MonsterMove ruza_move_start_attack1{ruza_frames_start_attack1, ruza_attack1};

// Both guns fire on each of the six frames, so one pass is 12 bullets and at most 72 damage.
constexpr auto ruza_frames_attack1 = Frames<8, 13>(ai_charge).during(8, 13, ruza_firebullet);
constexpr MonsterMove ruza_move_attack1{ruza_frames_attack1, ruza_reattack1};

constexpr auto ruza_frames_end_attack1 = Frames<14, 17>(ai_move);
constexpr MonsterMove ruza_move_end_attack1{ruza_frames_end_attack1, ruza_run};

// The ball leaves on frame 24; from the recoil frame on, ai_move no longer turns the machine
// towards its enemy.
constexpr auto ruza_frames_attack2 =
    Frames<FRAME_BFG_START, 30>(ai_charge).with_ai(FRAME_BFG_RECOIL, 30, ai_move).at(24, ruzaBFG);
constexpr MonsterMove ruza_move_attack2{ruza_frames_attack2, ruza_run};

// Pain and death

constexpr auto ruza_frames_pain1 = Frames<81, 83>(ai_move);
constexpr MonsterMove ruza_move_pain1{ruza_frames_pain1, ruza_run};

constexpr auto ruza_frames_pain2 = Frames<84, 86>(ai_move);
constexpr MonsterMove ruza_move_pain2{ruza_frames_pain2, ruza_run};

// It staggers back 67 units in all, then comes forward 68, so the move ends about where it began.
constexpr auto ruza_frames_pain3 =
    Frames<87, 111>(ai_move, {-28, -6, -3, -9, repeat(0, 4), -7, 1,  -11, -4, 0,
                              0,   10, 11, 0,  10,           3,  10, 7,   17, repeat(0, 3)})
        .at({89, 107}, ruza_step_left)
        .at({91, 111}, ruza_step_right);
constexpr MonsterMove ruza_move_pain3{ruza_frames_pain3, ruza_run};

// RuvuvaToss must come before BossExplode, because it copies position and target from the machine
// and leaves the rider a link to it.
constexpr auto ruza_frames_death = Frames<31, 80>(ai_move).at(79, RuvuvaToss).at(80, BossExplode);
constexpr MonsterMove ruza_move_death{ruza_frames_death, ruza_dead};

void ruza_idle(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_IDLE);
}

void ruza_search(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, one_of_three(SOUND_SEARCH1, SOUND_SEARCH2, SOUND_SEARCH3, {0.3F, 0.6F}));
}

void ruza_step_left(GameEntity* self)
{
    play_sound(self, CHANNEL_BODY, SOUND_STEP_LEFT);
}

void ruza_step_right(GameEntity* self)
{
    play_sound(self, CHANNEL_BODY, SOUND_STEP_RIGHT);
}

void ruza_stand(GameEntity* self)
{
    play_move(self, saved<ruza_move_stand>);
}

void ruza_walk(GameEntity* self)
{
    play_move(self, saved<ruza_move_walk>);
}

void ruza_run(GameEntity* self)
{
    stand_or_run(self, saved<ruza_move_stand>, saved<ruza_move_run>);
}

bool Ruza_CheckAttack(GameEntity* self)
{
    return check_boss_attack(self, FINAL_BOSS_TEMPER);
}

// Three times in four it uses its guns. The spinning sound loops on the entity until s.sound is
// cleared, so a way out of the gun attack has to clear it: ruza_reattack1, ruza_pain and ruza_die
// do.
void ruza_attack(GameEntity* self)
{
    if (random_fraction() <= 0.75F) {
        play_sound(self, CHANNEL_WEAPON, SOUND_GUNS);
        self->s.sound = gi.soundindex(SOUND_GUNS_SPINNING);
        play_move(self, saved<ruza_move_start_attack1>);
    } else {
        play_sound(self, CHANNEL_WEAPON, SOUND_BFG);
        play_move(self, saved<ruza_move_attack2>);
    }
}

void ruza_attack1(GameEntity* self)
{
    play_move(self, saved<ruza_move_attack1>);
}

void ruza_firebullet(GameEntity* self)
{
    fire_bullet_at_enemy(self, MUZZLE_RUZA_LEFT_GUN, BULLET, TRAILING);
    fire_bullet_at_enemy(self, MUZZLE_RUZA_RIGHT_GUN, BULLET, TRAILING);
}

void ruza_reattack1(GameEntity* self)
{
    // Leaving the current move in place makes it play again from frame 8. While the enemy stays in
    // sight each pass has a 90 percent chance of another, so the firing lasts ten passes on
    // average. Losing sight ends it after the current pass.
    if (sees_enemy(self) && random_fraction() < 0.9F)
        return; // the move starts over
    self->s.sound = 0;
    play_move(self, saved<ruza_move_end_attack1>);
}

void ruzaBFG(GameEntity* self)
{
    if (const auto aim = aim_at_enemy(self, MUZZLE_RUZA_BFG)) {
        play_sound(self, CHANNEL_WEAPON, SOUND_BFG);
        monster_fire_bfg(self, aim->start, aim->dir, BFG_BALL, BFG_RADIUS, MUZZLE_RUZA_BFG);
    }
}

bool shrugs_off(const GameEntity* self, int damage)
{
    // True means that the hit shows no pain. Of hits of 40 damage or less, 60 percent end here
    // whatever the machine is doing.
    if (!pain_is_due(self) || (damage <= SLIGHT_DAMAGE && random_fraction() <= 0.6F))
        return true;
    const int frame = self->s.frame;
    // The odds are those of ignoring the hit: about 1 in 20,000 while firing and 1 in 200 while
    // taking aim. Outside these frames the result is false, and the pain goes ahead.
    if (ruza_move_attack1.contains(frame))
        return random_fraction() <= 0.00005F;
    const bool takes_aim =
        ruza_move_start_attack1.contains(frame) || (frame >= FRAME_BFG_START && frame <= FRAME_BFG_RECOIL);
    return takes_aim && random_fraction() <= 0.005F;
}

void ruza_pain(GameEntity* self, GameEntity*, float, int damage)
{
    show_wounds(self);
    self->s.sound = 0;
    // begin_flinch is called only for a hit that is not shrugged off. Above 100 damage, 70 percent
    // of the hits that get past it still play no move.
    if (shrugs_off(self, damage) || !begin_flinch(self))
        return;
    if (damage <= LIGHT_DAMAGE)
        react(self, {SOUND_PAIN1, saved<ruza_move_pain1>});
    else if (damage <= MEDIUM_DAMAGE)
        react(self, {SOUND_PAIN2, saved<ruza_move_pain2>});
    else if (random_fraction() <= 0.3F)
        react(self, {SOUND_PAIN3, saved<ruza_move_pain3>});
}

// No overkill is tested for here, unlike in ruvuva_die, so even a huge last hit goes to the death
// move, which throws out the rider.
void ruza_die(GameEntity* self, GameEntity*, GameEntity*, int, Vec3)
{
    self->s.sound = 0;
    begin_boss_death(self, SOUND_DEATH, saved<ruza_move_death>);
}

// The explosion takes over before the move ends, and leaves no corpse.
void ruza_dead(GameEntity*) {}

constexpr MonsterFamily RUZA_FAMILY{
    .model = RUVUVA_MODEL,
    .box = {{-80, -80, 0}, {80, 80, 140}},
    .ai_flags = AIFLAG_ENRAGED,
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_PAIN3, SOUND_DEATH, SOUND_GUNS, SOUND_BFG, SOUND_SEARCH1,
               SOUND_SEARCH2, SOUND_SEARCH3, SOUND_IDLE, SOUND_STEP_LEFT, SOUND_STEP_RIGHT,
               SOUND_GUNS_SPINNING, "boss3/d_hit.wav", "boss3/xfire.wav"},
    .pain = saved<ruza_pain>,
    .die = saved<ruza_die>,
    .stand = saved<ruza_stand>,
    .search = saved<ruza_search>,
    .walk = saved<ruza_walk>,
    .run = saved<ruza_run>,
    .attack = saved<ruza_attack>,
    .checkattack = saved<Ruza_CheckAttack>,
};

constexpr MonsterKind RUZA{.health = 3000, .gib_limit = -2000, .mass = 1000, .fireproof = true};

} // namespace

// The first model is the rider, the second the machine.
void SP_monster_ruza(GameEntity* self)
{
    if (!spawn_monster(self, RUZA_FAMILY, RUZA))
        return;
    // The second model is drawn on the same entity with the same frame number, so rider and
    // machine stay in step.
    self->s.modelindex2 = gi.modelindex("models/monsters/boss3/ruza/tris.md2");
    RuvuvaPrecache();
}
