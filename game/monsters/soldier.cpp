// Four kinds on one body. The skin alone tells them apart, and with them their weapons and voices.
#include "game/monsters/soldier.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/items/projectiles/beams.h"
#include "game/monsters/ai/animation.h"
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

namespace {

// Runs a foot soldier as a chain of animation moves: a move runs an AI step on its frames, calls
// functions at marked ones and hands over to an end function that picks what comes next.
// SP_monster_soldier_x spawns the body from a shared family and a kind; after that the skin number
// decides weapon, sounds and muzzle table. Attack moves call soldier_fire with a pose, which finds
// the muzzle, asks take_aim for a direction and fires. Charging and blind fire are flags that
// outlive a frame, and soldier_pain clears them when it cuts a move short.
constexpr std::uint32_t SOLDIERSPAWN_BLIND = 0x8; // wakes only when it is hurt or used

// Kinds sit two apart and the tests below compare by range, so an odd number belongs to the kind
// just under it: 3 still counts as a shotgun, 5 as a machine gun. A test for equality would lose
// the kind once soldier_die ORs in SKIN_WOUNDED.
constexpr int SKIN_BLASTER = 0;
constexpr int SKIN_SHOTGUN = 2;
constexpr int SKIN_MACHINEGUN = 4;
constexpr int SKIN_LASER = 6;

constexpr const char* SOUND_IDLE = "soldier/solidle1.wav";
constexpr const char* SOUND_SIGHT1 = "soldier/solsght1.wav";
constexpr const char* SOUND_SIGHT2 = "soldier/solsrch1.wav";
constexpr const char* SOUND_COCK = "infantry/infatck3.wav";

// What changes with the weapon besides the shot itself. The muzzle table is indexed by the pose
// value with no bounds check, so a new pose needs an entry in each table that can be asked for it.
struct Outfit {
    const char* pain;
    const char* death;
    const char* shot;   // clients play it with the flash
    const int* muzzles; // by Pose
};

constexpr Outfit BLASTER_OUTFIT{"soldier/solpain2.wav", "soldier/soldeth2.wav", "soldier/solatck2.wav",
                                MUZZLES_SOLDIER_BLASTER};
constexpr Outfit SHOTGUN_OUTFIT{"soldier/solpain1.wav", "soldier/soldeth1.wav", "soldier/solatck1.wav",
                                MUZZLES_SOLDIER_SHOTGUN};
// Serves both the machine gun and the laser, which outfit_of does not tell apart.
constexpr Outfit AUTOMATIC_OUTFIT{"soldier/solpain3.wav", "soldier/soldeth3.wav", "soldier/solatck3.wav",
                                  MUZZLES_SOLDIER_MACHINEGUN};

// The values are table indexes and can't be renumbered freely. POSE_BURST is 3 and POSE_FALLING 5,
// so entry 4 is passed over, and POSE_FALLEN and POSE_RUNNING follow as 6 and 7.
enum Pose { POSE_HIP, POSE_SHOULDER, POSE_KNEELING, POSE_BURST, POSE_FALLING = 5, POSE_FALLEN, POSE_RUNNING };

constexpr Missile BOLT{.damage = 5, .speed = 600};
constexpr BulletShot PELLET{.damage = 2, .kick = 1, .spread = MONSTER_PELLET_SPREAD};
constexpr BulletShot BULLET{.damage = 2, .kick = 4, .spread = MONSTER_BULLET_SPREAD};
// Dealt per shot, and a burst shoots again each time its frame repeats.
constexpr int LASER_DAMAGE = 4;

constexpr float AIM_RANGE = 8192;
// Sideways 1000 / 8192 comes to about 7 degrees at most, so at 512 units the shot strays by up to
// 62 units. From hard skill on, unsteady halves it.
constexpr float AIM_ERROR = 1000;     // units to either side at that range, and half as many up or down
// About 26 degrees to either side of straight ahead.
constexpr float RUNNING_ARC = 0.9F;   // the cosine of the widest angle at which it fires on the run
// Frames 32 to 35 at 0.1 s each, the stretch that soldier_attack3_refire plays again.
constexpr float KNEELING_SHOT = 0.4F; // seconds that one more takes
// Counted both above and below eye height, so the band is 8 units tall.
constexpr float HEAD_RADIUS = 4;

constexpr Gibs SOLDIER_GIBS{.pieces = {{GIB_MEAT, 3}, {GIB_CHEST, 1}}, .head = {GIB_HEAD}};
// Reaches 32 units out to each side but is only 16 tall, with its top 8 units below the origin.
constexpr Box SPRAWLED_CORPSE{{-32, -32, -24}, {32, 32, -8}};

// Frames that code jumps to or tests for, which must stay in step with the numbers in the moves
// below. The two AIM frames lie one before the shot, and the two LOWER_GUN frames one after the
// second refire check.
constexpr int FRAME_ATTACK1_AIM = 1;
constexpr int FRAME_ATTACK1_LOWER_GUN = 9;
constexpr int FRAME_ATTACK2_AIM = 15;
constexpr int FRAME_ATTACK2_LOWER_GUN = 27;
constexpr int FRAME_ATTACK3_FIRE = 32;
constexpr int FRAME_ATTACK6_FIRE = 111;
constexpr int FRAME_STAND3_COCK = 197;

// Declared ahead because moves and functions refer to each other: a move names its callbacks, and
// the callbacks play moves.
Think soldier_stand, soldier_blind, soldier_idle, soldier_cock, soldier_walk1_random, soldier_run;
Think soldier_fire1, soldier_fire2, soldier_fire3, soldier_fire4, soldier_fire6, soldier_fire7, soldier_fire8;
Think soldier_attack1_refire1, soldier_attack1_refire2, soldier_attack2_refire1, soldier_attack2_refire2;
Think soldier_attack3_refire, soldier_attack6_refire, soldier_start_charge, soldier_dead, soldier_dead2;

// Standing and moving

constexpr auto soldier_frames_stand1 = Frames<146, 175>(ai_stand).at(146, soldier_idle);
constexpr MonsterMove soldier_move_stand1{soldier_frames_stand1, soldier_stand};

// The same frames as stand1 with ai_move in place of ai_stand, which is what keeps a blind soldier
// from noticing anyone.
constexpr auto soldier_frames_blind = Frames<146, 175>(ai_move).at(146, soldier_idle);
constexpr MonsterMove soldier_move_blind{soldier_frames_blind, soldier_blind};

constexpr auto soldier_frames_stand3 = Frames<176, 214>(ai_stand).at(FRAME_STAND3_COCK, soldier_cock);
constexpr MonsterMove soldier_move_stand3{soldier_frames_stand3, soldier_stand};

// Ten steps, then 23 frames that cover no distance. Frame 224 is the tenth, so
// soldier_walk1_random decides there whether to walk on or stand through the pause.
constexpr auto soldier_frames_walk1 =
    Frames<215, 247>(ai_walk, {3, 6, 2, 2, 2, 1, 6, 5, 3, -1, repeat(0, 23)}).at(224, soldier_walk1_random);
constexpr MonsterMove soldier_move_walk1{soldier_frames_walk1};

constexpr auto soldier_frames_walk2 = Frames<256, 265>(ai_walk, {4, 4, 9, 8, 5, 1, 3, 7, 6, 7});
constexpr MonsterMove soldier_move_walk2{soldier_frames_walk2};

// When these two frames are over, soldier_run finds this move playing and goes on to the full run
// instead of starting again.
constexpr auto soldier_frames_start_run = Frames<97, 98>(ai_run, {7, 5});
constexpr MonsterMove soldier_move_start_run{soldier_frames_start_run, soldier_run};

constexpr auto soldier_frames_run =
    Frames<99, 104>(ai_run, {10, 11, 11, 16, 10, 15}).at({100, 104}, monster_done_dodge);
constexpr MonsterMove soldier_move_run{soldier_frames_run};

constexpr auto soldier_frames_jump =
    Frames<97, 108>(ai_move).at(100, monster_jump_now).at(105, monster_jump_wait_land);
constexpr MonsterMove soldier_move_jump{soldier_frames_jump, soldier_run};

// Backs off 16 units over the first three frames before it takes off at 100; the jump down leaves
// from where it stands.
constexpr auto soldier_frames_jump2 = Frames<97, 108>(ai_move, {-8, -4, -4, repeat(0, 9)})
                                          .at(100, monster_jump_now)
                                          .at(105, monster_jump_wait_land);
constexpr MonsterMove soldier_move_jump2{soldier_frames_jump2, soldier_run};

// Crouches at 45 and rises at 48. A move that cuts in between would leave the soldier crouched,
// which is why stagger stands it up.
constexpr auto soldier_frames_duck = Frames<45, 49>(ai_move, {5, -1, 1, 0, 5})
                                         .at(45, monster_duck_down)
                                         .at(46, monster_duck_hold)
                                         .at(48, monster_duck_up);
constexpr MonsterMove soldier_move_duck{soldier_frames_duck, soldier_run};

// Attacks

constexpr auto soldier_frames_attack1 = Frames<0, 11>(ai_charge)
                                            .at(2, soldier_fire1)
                                            .at(5, soldier_attack1_refire1)
                                            .at(7, soldier_cock)
                                            .at(8, soldier_attack1_refire2);
// A blaster decides at frame 5 and jumps to 1 or 9, past the cocking at 7. The other kinds cock at
// 7 and decide at 8. Without a live enemy neither check jumps, and the move plays out into
// soldier_run.
constexpr MonsterMove soldier_move_attack1{soldier_frames_attack1, soldier_run};

constexpr auto soldier_frames_attack2 = Frames<12, 29>(ai_charge)
                                            .at(16, soldier_fire2)
                                            .at(19, soldier_attack2_refire1)
                                            .at(24, soldier_cock)
                                            .at(26, soldier_attack2_refire2);
// Follows the same plan as attack1, with checks at 19 and 26 around the cocking at 24, but has no
// step that ends blind fire.
constexpr MonsterMove soldier_move_attack2{soldier_frames_attack2, soldier_run};

// Started by soldier_duck. Frame 32 both crouches and shoots, 35 may go back to 32, and 36 stands
// up, so repeated shots all happen within one crouch.
constexpr auto soldier_frames_attack3 = Frames<30, 38>(ai_charge)
                                            .at(FRAME_ATTACK3_FIRE, soldier_fire3)
                                            .at(35, soldier_attack3_refire)
                                            .at(36, monster_duck_up);
constexpr MonsterMove soldier_move_attack3{soldier_frames_attack3, soldier_run};

// One firing frame is enough, because fire_in_burst holds the soldier on 41 until the burst is
// over.
constexpr auto soldier_frames_attack4 = Frames<39, 44>(ai_charge).at(41, soldier_fire4);
constexpr MonsterMove soldier_move_attack4{soldier_frames_attack4, soldier_run};

// Shoots on the run. A repeat goes from 122 back to 111, past soldier_start_charge at 109, so laps
// after the first do not set the rushing flag again.
constexpr auto soldier_frames_attack6 =
    Frames<109, 122>(ai_run, {10, 4, 12, 11, 13, 18, 15, 14, 11, 8, 11, 12, 12, 17})
        .at(109, soldier_start_charge)
        .at(FRAME_ATTACK6_FIRE, soldier_fire8)
        .at(113, monster_done_dodge)
        .at(122, soldier_attack6_refire);
constexpr MonsterMove soldier_move_attack6{soldier_frames_attack6, soldier_run};

// Pain and death

constexpr auto soldier_frames_pain1 = Frames<50, 54>(ai_move, {-3, 4, 1, 1, 0});
constexpr MonsterMove soldier_move_pain1{soldier_frames_pain1, soldier_run};

constexpr auto soldier_frames_pain2 = Frames<55, 61>(ai_move, {-13, -1, 2, 4, 2, 3, 2});
constexpr MonsterMove soldier_move_pain2{soldier_frames_pain2, soldier_run};

constexpr auto soldier_frames_pain3 =
    Frames<62, 79>(ai_move, {-8, 10, -4, -1, -3, 0, 3, repeat(0, 4), 1, 0, 1, 2, 4, 3, 2});
constexpr MonsterMove soldier_move_pain3{soldier_frames_pain3, soldier_run};

// Kept for a soldier that is knocked into the air; soldier_pain draws among the other three for
// one on the ground.
constexpr auto soldier_frames_pain4 =
    Frames<80, 96>(ai_move, {0, 0, 0, -10, -6, 8, 4, 1, 0, 2, 5, 2, -1, -1, 3, 2, 0});
constexpr MonsterMove soldier_move_pain4{soldier_frames_pain4, soldier_run};

// The dying soldier still gets shots off at 293 and 296, through the two falling poses.
constexpr auto soldier_frames_death1 = Frames<272, 307>(ai_move, {0, -10, -10, -10, -5, repeat(0, 31)})
                                           .at(293, soldier_fire6)
                                           .at(296, soldier_fire7);
constexpr MonsterMove soldier_move_death1{soldier_frames_death1, soldier_dead};

constexpr auto soldier_frames_death2 = Frames<308, 342>(ai_move, {-5, -5, -5, repeat(0, 32)});
constexpr MonsterMove soldier_move_death2{soldier_frames_death2, soldier_dead};

// Left out of BODY_SHOT_DEATHS, because soldier_die keeps it for hits near eye height.
constexpr auto soldier_frames_death3 = Frames<343, 387>(ai_move, {-5, -5, -5, repeat(0, 42)});
constexpr MonsterMove soldier_move_death3{soldier_frames_death3, soldier_dead};

constexpr auto soldier_frames_death4 = Frames<388, 440>(ai_move);
constexpr MonsterMove soldier_move_death4{soldier_frames_death4, soldier_dead2};

constexpr auto soldier_frames_death5 = Frames<441, 464>(ai_move, {-5, -5, -5, repeat(0, 21)});
constexpr MonsterMove soldier_move_death5{soldier_frames_death5, soldier_dead};

constexpr auto soldier_frames_death6 = Frames<465, 474>(ai_move);
constexpr MonsterMove soldier_move_death6{soldier_frames_death6, soldier_dead};

// Drawn from with equal odds, one in five for each. A move added here is picked up without further
// changes, as the draw uses the array's size.
constexpr Move BODY_SHOT_DEATHS[] = {saved<soldier_move_death1>, saved<soldier_move_death2>,
                                     saved<soldier_move_death4>, saved<soldier_move_death5>,
                                     saved<soldier_move_death6>};

constexpr Jumps JUMPS{
    .max_down = 192, .max_up = 40, .down = saved<soldier_move_jump>, .up = saved<soldier_move_jump2>};

bool has_blaster(const GameEntity* self)
{
    return self->s.skinnum < SKIN_SHOTGUN;
}

bool fires_bursts(const GameEntity* self)
{
    return self->s.skinnum >= SKIN_MACHINEGUN;
}

// A laser soldier passes fires_bursts too, since 6 is above 4, so code that must tell it from the
// machine gunner has to ask this as well.
bool has_laser(const GameEntity* self)
{
    return self->s.skinnum >= SKIN_LASER;
}

const Outfit& outfit_of(const GameEntity* self)
{
    if (has_blaster(self))
        return BLASTER_OUTFIT;
    return fires_bursts(self) ? AUTOMATIC_OUTFIT : SHOTGUN_OUTFIT;
}

void soldier_stand(GameEntity* self)
{
    // From stand3 it returns to stand1 for certain, and from anything else stand3 has a chance of
    // one in five, so the cocking idle never plays twice in a row.
    const bool stands_still = is_playing(self, soldier_move_stand3) || random_fraction() < 0.8F;
    play_move(self, stands_still ? saved<soldier_move_stand1> : saved<soldier_move_stand3>);
}

void soldier_blind(GameEntity* self)
{
    play_move(self, saved<soldier_move_blind>);
}

void soldier_idle(GameEntity* self)
{
    // Asked once per 30-frame pass of a stand, so about one pass in five makes a sound.
    if (random_fraction() > 0.8F)
        play_sound(self, CHANNEL_VOICE, SOUND_IDLE, ATTENUATION_IDLE);
}

void soldier_cock(GameEntity* self)
{
    // Frame 197 belongs to stand3, so one callback serves both idling and fighting, and the idle
    // sound fades over a shorter distance.
    const bool is_idle = self->s.frame == FRAME_STAND3_COCK;
    play_sound(self, CHANNEL_WEAPON, SOUND_COCK, is_idle ? ATTENUATION_IDLE : ATTENUATION_NORMAL);
}

void soldier_stop_charge(GameEntity* self)
{
    self->monster.ai_flags &= ~AIFLAG_RUSHING;
}

// One that still rushed would never steer for its path.
void soldier_walk(GameEntity* self)
{
    soldier_stop_charge(self);
    play_move(self, one_of_two(saved<soldier_move_walk1>, saved<soldier_move_walk2>));
}

// The rest of that move is a pause to look around.
void soldier_walk1_random(GameEntity* self)
{
    // Nine times in ten the next frame is 215 again, which repeats the ten steps without the
    // pause.
    if (random_fraction() > 0.1F)
        self->monster.pending_frame = soldier_move_walk1.first_frame;
}

void soldier_run(GameEntity* self)
{
    // Moves that a dodge has started end here as well, so one that is still open gets closed
    // first.
    monster_done_dodge(self);
    // When the legs are already moving, from a walk or from start_run itself, the two starting
    // frames are skipped. After an attack or a pain move the run begins with them.
    const bool is_under_way =
        is_playing(self, soldier_move_walk1, soldier_move_walk2, soldier_move_start_run);
    stand_or_run(self, saved<soldier_move_stand1>,
                 is_under_way ? saved<soldier_move_run> : saved<soldier_move_start_run>);
}

void soldier_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, one_of_two(SOUND_SIGHT1, SOUND_SIGHT2));
    // Above easy skill, a blaster or shotgun soldier that sights a distant enemy charges at once
    // one time in four. The burst kinds are kept out, as they are in soldier_attack.
    if (skill.value() > SKILL_EASY && enemy_beyond_melee_range(self) && random_fraction() > 0.75F &&
        !fires_bursts(self))
        play_move(self, saved<soldier_move_attack6>);
}

void attack_blind(GameEntity* self)
{
    if (!roll_blind_fire(self, 4.1F, 3))
        return;
    self->monster.ai_flags |= AIFLAG_BLIND_FIRE;
    // Not a random pick between the two attacks: frame 5 of attack1 calls end_blind_fire, while
    // attack2 would leave the flag set.
    play_move(self, saved<soldier_move_attack1>);
    // The next attack is put off by 1.5 to 2.5 s.
    AttackFinished(self, 1.5F + random_fraction());
}

void soldier_attack(GameEntity* self)
{
    monster_done_dodge(self);
    if (self->monster.attack_mode == ATTACKMODE_BLIND) {
        attack_blind(self);
        return;
    }

    // The chance grows with skill: none at 0, then 0.25, 0.5 and 0.75 at 1, 2 and 3. Holding
    // ground or a blocked path rules a charge out. The burst kinds ignore the result, since their
    // branch comes first.
    const bool charges = random_fraction() < 0.25F * skill.value() && enemy_beyond_melee_range(self) &&
                         !has_ai_flag(self, AIFLAG_HOLD_GROUND | AIFLAG_PATH_BLOCKED);
    if (fires_bursts(self))
        play_move(self, saved<soldier_move_attack4>);
    else if (charges)
        play_move(self, saved<soldier_move_attack6>);
    else
        play_move(self, one_of_two(saved<soldier_move_attack1>, saved<soldier_move_attack2>));
}

// Builds axes around the line to the target, takes a point 8192 units along it, shifts that aside
// and up or down by random amounts and normalizes. The possible angle of error therefore does not
// depend on how far away the enemy is. The laser skips all this and keeps to its line.
Vec3 unsteady(const GameEntity* self, Vec3 dir)
{
    const Axes axes = AngleVectors(vectoangles(dir));
    if (has_laser(self))
        return axes.forward;
    const float error = skill.value() >= SKILL_HARD ? AIM_ERROR / 2 : AIM_ERROR;
    const float aside = random_signed() * error;
    const float above = random_signed() * error / 2;
    return normalized(axes.forward * AIM_RANGE + axes.right * aside + axes.up * above);
}

// Nothing when the enemy is too far to the side of a running soldier, or a friend stands in the way.
std::optional<Vec3> take_aim(const GameEntity* self, Vec3 start, Pose pose)
{
    const Vec3 forward = forward_of(self->s.angles);
    // A falling soldier shoots where it faces, without aiming at the enemy and without the check
    // for friends below.
    if (pose == POSE_FALLING || pose == POSE_FALLEN)
        return forward;

    const Vec3 target = has_laser(self) ? self->enemy->s.origin : eye_position(self->enemy);
    // Both vectors have length one, so the product is a cosine: 20 degrees off gives 0.94 and may
    // fire, 30 degrees gives 0.87 and may not.
    if (pose == POSE_RUNNING && DotProduct(normalized(target - start), forward) < RUNNING_ARC)
        return std::nullopt;
    const Vec3 dir = unsteady(self, target - start);
    // Follows the true line to the target, not the strayed one. A wall counts as the world and
    // does not hold the shot back, so blind fire can go toward a hidden enemy; another entity in
    // between does hold it back.
    const GameEntity* in_the_way = trace_line(start, target, self, CLIPMASK_SHOT).ent;
    if (in_the_way != self->enemy && in_the_way != world())
        return std::nullopt;
    return dir;
}

// The frame repeats for 0.3 to 1 s, with a shot each time.
void fire_in_burst(GameEntity* self, Vec3 start, Vec3 dir, int flash)
{
    // The first shot picks the end time, and repeats find the frame held and keep it; picking
    // again on each repeat would push the end away. A draw of 4 makes 7 frames, or 0.7 s.
    if (!has_ai_flag(self, AIFLAG_STAY_ON_FRAME))
        self->wait = level.level_time + static_cast<float>(3 + random_below(8)) * FRAME_TIME;
    hold_frame_until(self, self->wait);
    if (has_laser(self))
        fire_laser(self, start, dir, LASER_DAMAGE);
    else
        monster_fire_bullet(self, start, dir, BULLET, flash);
}

void soldier_fire(GameEntity* self, Pose pose)
{
    // With the enemy gone the held frame has to be let go, or the animation would stay on it and
    // keep calling back here.
    if (!has_enemy(self)) {
        self->monster.ai_flags &= ~AIFLAG_STAY_ON_FRAME;
        return;
    }

    const int flash = outfit_of(self).muzzles[pose];
    const Vec3 start = muzzle_point(self, flash);
    const std::optional<Vec3> dir = take_aim(self, start, pose);
    // No direction means no shot, but a burst that is under way still has to run down its time, or
    // the frame would stay held. One that has not begun is not started.
    if (!dir) {
        if (has_ai_flag(self, AIFLAG_STAY_ON_FRAME))
            hold_frame_until(self, self->wait);
    } else if (fires_bursts(self)) {
        fire_in_burst(self, start, *dir, flash);
    } else if (has_blaster(self)) {
        monster_fire_blaster(self, start, *dir, BOLT, flash, EFFECT_BLASTER_TRAIL);
    } else {
        monster_fire_shotgun(self, start, *dir, PELLET, MONSTER_PELLETS, flash);
    }
}

void soldier_fire1(GameEntity* self)
{
    soldier_fire(self, POSE_HIP);
}

void soldier_fire2(GameEntity* self)
{
    soldier_fire(self, POSE_SHOULDER);
}

void soldier_fire3(GameEntity* self)
{
    // This move has no separate frame for crouching, so the first shot does it. On a repeat from
    // frame 35 it is called again while the soldier is already down.
    monster_duck_down(self);
    soldier_fire(self, POSE_KNEELING);
}

void soldier_fire4(GameEntity* self)
{
    soldier_fire(self, POSE_BURST);
}

void soldier_fire6(GameEntity* self)
{
    soldier_fire(self, POSE_FALLING);
}

void soldier_fire7(GameEntity* self)
{
    soldier_fire(self, POSE_FALLEN);
}

void soldier_fire8(GameEntity* self)
{
    soldier_fire(self, POSE_RUNNING);
}

// A blaster needs no cocking, so it skips those frames either way.
void refire_blaster(GameEntity* self, int aim_frame, int lower_gun_frame)
{
    // Does nothing for the other kinds, which get their chance later in the same move through
    // refire_after_cocking.
    if (has_blaster(self) && has_live_enemy(self))
        self->monster.pending_frame = presses_the_attack(self) ? aim_frame : lower_gun_frame;
}

void refire_after_cocking(GameEntity* self, int aim_frame)
{
    if (!has_blaster(self) && has_live_enemy(self) && presses_the_attack(self))
        self->monster.pending_frame = aim_frame;
}

void soldier_attack1_refire1(GameEntity* self)
{
    // A blind shot is not repeated: when end_blind_fire reports one, the refire is passed over.
    if (!end_blind_fire(self))
        refire_blaster(self, FRAME_ATTACK1_AIM, FRAME_ATTACK1_LOWER_GUN);
}

void soldier_attack1_refire2(GameEntity* self)
{
    refire_after_cocking(self, FRAME_ATTACK1_AIM);
}

void soldier_attack2_refire1(GameEntity* self)
{
    refire_blaster(self, FRAME_ATTACK2_AIM, FRAME_ATTACK2_LOWER_GUN);
}

void soldier_attack2_refire2(GameEntity* self)
{
    refire_after_cocking(self, FRAME_ATTACK2_AIM);
}

void soldier_attack3_refire(GameEntity* self)
{
    // Goes round while one more shot fits into the crouch. With duck_end_time at 1.5 s, a check at
    // 1.0 s passes, as 1.4 is below 1.5, but one at 1.4 s fails and the soldier goes on to stand
    // up.
    if (has_live_enemy(self) && level.level_time + KNEELING_SHOT < self->monster.duck_end_time)
        self->monster.pending_frame = FRAME_ATTACK3_FIRE;
}

void soldier_start_charge(GameEntity* self)
{
    if (has_enemy(self))
        self->monster.ai_flags |= AIFLAG_RUSHING;
}

void soldier_attack6_refire(GameEntity* self)
{
    // Dodge and charge are ended before the decision, so neither carries over into another lap or
    // into soldier_run.
    monster_done_dodge(self);
    soldier_stop_charge(self);
    // On the hardest skill it keeps going round as long as the enemy lives and is out of melee
    // reach. Below that the chance is 0.25 per skill step, so one in two at skill 2.
    if (has_live_enemy(self) && enemy_beyond_melee_range(self) &&
        (skill.value() == SKILL_HARDEST || random_fraction() < 0.25F * skill.value()))
        self->monster.pending_frame = FRAME_ATTACK6_FIRE;
}

// The harder the skill, the more often it fires from its knees.
void soldier_duck(GameEntity* self, float eta)
{
    // Kneeling fire has a chance of 0.3 at skill 1, 0.6 at 2 and 0.9 at 3. On easy it is always
    // the plain duck.
    if (skill.value() == SKILL_EASY || random_fraction() > 0.3F * skill.value()) {
        begin_duck(self, eta, saved<soldier_move_duck>);
        return;
    }
    begin_duck(self, eta, saved<soldier_move_attack3>);
    // Set after begin_duck so that this time is the one that stands. The extra second leaves room
    // for repeated shots: an eta of 0.5 keeps the soldier down for up to 1.5 s.
    self->monster.duck_end_time = level.level_time + eta + 1;
}

void soldier_sidestep(GameEntity* self)
{
    // The burst kinds do not use the running attack, so they just run, while the others shoot as
    // they move.
    play_move(self, fires_bursts(self) ? saved<soldier_move_start_run> : saved<soldier_move_attack6>);
}

bool soldier_blocked(GameEntity* self, float dist)
{
    // A jump or a ride begun now would cut into the dodge or the crouch, so the obstacle is left
    // to the caller.
    if (has_ai_flag(self, AIFLAG_EVADING | AIFLAG_CROUCHED))
        return false;
    // Tried in this order, and the first that answers true keeps the later ones from being called.
    return blocked_checkshot(self) || jump_if_it_helps(self, JUMPS) || blocked_checkplat(self, dist);
}

// Pain moves have no frame that ends a crouch, so without the second call a soldier hit on its
// knees would stay crouched.
void stagger(GameEntity* self, Move move)
{
    play_move(self, move);
    stand_up_if_crouched(self);
}

void soldier_pain(GameEntity* self, GameEntity*, float, int)
{
    show_wounds(self);
    // The interrupted move may never reach the frames that would end a dodge, a charge or a blind
    // shot, so all three are ended here, even when no pain move follows.
    monster_done_dodge(self);
    soldier_stop_charge(self);
    end_blind_fire(self);

    // No new reaction is due, yet a soldier thrown into the air during one of the ground pains
    // still changes to pain4. Pain4 is not in the list, so it is not restarted by further hits.
    if (!begin_pain(self)) {
        if (is_knocked_up(self) &&
            is_playing(self, soldier_move_pain1, soldier_move_pain2, soldier_move_pain3))
            stagger(self, saved<soldier_move_pain4>);
        return;
    }
    play_sound(self, CHANNEL_VOICE, outfit_of(self).pain);
    // Asked before the toughness test, so even a soldier that would not flinch plays pain4 in the
    // air. The cry is heard in either case.
    if (is_knocked_up(self))
        stagger(self, saved<soldier_move_pain4>);
    else if (!too_tough_to_flinch())
        stagger(self, one_of_three(saved<soldier_move_pain1>, saved<soldier_move_pain2>,
                                   saved<soldier_move_pain3>));
}

void soldier_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3 point)
{
    // The order counts: a gibbed body never gets as far as begin_dying, and when begin_dying
    // refuses, the current move is left alone.
    if (gib_if_overkilled(self, damage, SOLDIER_GIBS) || !begin_dying(self, outfit_of(self).death))
        return;
    self->s.skinnum |= SKIN_WOUNDED;
    // Compares height alone, so a hit level with the eyes counts as one to the head wherever it
    // lands sideways.
    if (std::abs(eye_position(self).z - point.z) <= HEAD_RADIUS)
        play_move(self, saved<soldier_move_death3>);
    else
        play_move(self, BODY_SHOT_DEATHS[random_below(std::ssize(BODY_SHOT_DEATHS))]);
}

void soldier_dead(GameEntity* self)
{
    lay_down_corpse(self);
}

// One that falls flat takes a wider box where there is room, and comes back only if it is gibbed.
void soldier_dead2(GameEntity* self)
{
    // Raised by one unit so that the floor under the body is not itself taken for an obstacle.
    const Vec3 spot = self->s.origin + Vec3{0, 0, 1};
    // Start and end are the same point, so this asks whether the box fits there. If it begins
    // inside something solid, the ordinary corpse box is used.
    const TraceResult room =
        trace_box(spot, SPRAWLED_CORPSE.mins, SPRAWLED_CORPSE.maxs, spot, self, CLIPMASK_SOLID);
    lay_down_for_good(self, room.allsolid || room.startsolid ? HUMANOID_CORPSE : SPRAWLED_CORPSE);
}

// Shared by the four kinds. Pain, death and shot sounds are not in the list because they depend on
// the outfit and are loaded at spawn.
constexpr MonsterFamily SOLDIERS{
    .model = "models/monsters/soldier/tris.md2",
    .move_scale = 1.2F,
    .sounds = {SOUND_IDLE, SOUND_SIGHT1, SOUND_SIGHT2, SOUND_COCK},
    .pain = saved<soldier_pain>,
    .die = saved<soldier_die>,
    .stand = saved<soldier_stand>,
    .walk = saved<soldier_walk>,
    .run = saved<soldier_run>,
    .attack = saved<soldier_attack>,
    .sight = saved<soldier_sight>,
    .path_blocked = saved<soldier_blocked>,
    .duck = saved<soldier_duck>,
    .sidestep = saved<soldier_sidestep>,
};

// The one kind here that turns blind fire on, which is what attack_blind serves.
constexpr MonsterKind LIGHT_SOLDIER{
    .health = 20,
    .gib_limit = -30,
    .mass = 100,
    .skin = SKIN_BLASTER,
    .can_blind_fire = true,
    .respawn = saved<SP_monster_soldier_light>,
};

constexpr MonsterKind SHOTGUN_SOLDIER{
    .health = 30,
    .gib_limit = -30,
    .mass = 100,
    .skin = SKIN_SHOTGUN,
    .respawn = saved<SP_monster_soldier>,
};

// Respawn names SP_monster_soldier_ss_normal, not SP_monster_soldier_ss, which would draw again
// between this kind and the laser one.
constexpr MonsterKind MACHINEGUN_SOLDIER{
    .health = 40,
    .gib_limit = -30,
    .mass = 100,
    .skin = SKIN_MACHINEGUN,
    .respawn = saved<SP_monster_soldier_ss_normal>,
};

// Has the machine gunner's health, with a power shield of 60 cells on top.
constexpr MonsterKind LASER_SOLDIER{
    .health = 40,
    .gib_limit = -30,
    .mass = 100,
    .skin = SKIN_LASER,
    .power_armor = POWERARMOR_SHIELD,
    .power_armor_cells = 60,
    .respawn = saved<SP_monster_soldier_tech>,
};

void SP_monster_soldier_x(GameEntity* self, const MonsterKind& kind)
{
    // Copied, since the blind stand is for this one soldier and must not change the constant that
    // the others share.
    MonsterFamily family = SOLDIERS;
    if (self->spawnflags & SOLDIERSPAWN_BLIND)
        family.stand = saved<soldier_blind>;
    if (!spawn_monster(self, family, kind))
        return;

    // Has to wait until spawn_monster has succeeded, because outfit_of reads the skin that comes
    // from the kind.
    const Outfit& outfit = outfit_of(self);
    precache_sounds({outfit.pain, outfit.death, outfit.shot});
    // The bolt's model and flying sound, which the other weapons do not need.
    if (has_blaster(self)) {
        precache_models({"models/objects/laser/tris.md2"});
        precache_sounds({"misc/lasfly.wav"});
    }
}

} // namespace

void SP_monster_soldier_light(GameEntity* self)
{
    SP_monster_soldier_x(self, LIGHT_SOLDIER);
}

void SP_monster_soldier(GameEntity* self)
{
    SP_monster_soldier_x(self, SHOTGUN_SOLDIER);
}

void SP_monster_soldier_ss_normal(GameEntity* self)
{
    SP_monster_soldier_x(self, MACHINEGUN_SOLDIER);
}

void SP_monster_soldier_tech(GameEntity* self)
{
    SP_monster_soldier_x(self, LASER_SOLDIER);
}

// Passes the machine gunner as the common choice and the laser soldier as the rare one; the helper
// makes the draw.
void SP_monster_soldier_ss(GameEntity* self)
{
    spawn_common_or_rare(self, SP_monster_soldier_ss_normal, SP_monster_soldier_tech);
}
