// A machine gun at range, a club at close quarters, and sometimes a last spray of bullets as it falls.
#include "game/monsters/infantry.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/blocked.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/dodging.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/spawning.h"
#include "game/monsters/ai/surroundings.h"
#include "game/monsters/ai/weapons.h"

namespace {

// Two tables, INFANTRY and INFANTRYMAN, give spawn_monster the callbacks and figures, and the
// moves tie animation frames to the functions that shoot, strike, duck and jump. infantry_attack
// picks gun or club once, as the attack starts. Most moves end in infantry_run, which clears any
// dodge and chooses between standing and running. InfantryMachineGun serves both the aimed burst
// and the dying spray and tells them apart by the current frame, so the frame constants, the move
// tables and aimangles must change together.
constexpr const char* SOUND_PAIN1 = "infantry/infpain1.wav";
constexpr const char* SOUND_PAIN2 = "infantry/infpain2.wav";
constexpr const char* SOUND_DEATH1 = "infantry/infdeth1.wav";
constexpr const char* SOUND_DEATH2 = "infantry/infdeth2.wav";
constexpr const char* SOUND_COCK = "infantry/infatck3.wav";
constexpr const char* SOUND_SWING = "infantry/infatck2.wav";
constexpr const char* SOUND_HIT = "infantry/melee2.wav";
constexpr const char* SOUND_SIGHT = "infantry/infsght1.wav";
constexpr const char* SOUND_IDLE = "infantry/infidle1.wav";

constexpr MeleeBlow CLUB{.damage = 5, .dice = 5, .kick = 50};

// The spray covers twelve frames, both ends included. The first is also the base from which
// InfantryMachineGun counts its shots.
constexpr int FRAME_SPRAY_FIRST = 155;
constexpr int FRAME_SPRAY_LAST = 166;
// Lies outside the frames of the dying move, 145 to 169, which lets InfantryMachineGun know an
// aimed shot by this number alone.
constexpr int FRAME_FIRE = 194;

// How far the gun has swung up and to the right of its facing, in each frame of the spray.
constexpr Vec3 aimangles[] = {{0, 5, 0},   {10, 15, 0}, {20, 25, 0}, {25, 35, 0}, {30, 40, 0}, {30, 45, 0},
                              {25, 50, 0}, {20, 40, 0}, {15, 35, 0}, {40, 35, 0}, {70, 35, 0}, {90, 35, 0}};
// InfantryMachineGun indexes the table by frame without a range check, so there must be one entry
// for each frame: 166 - 155 + 1 = 12.
static_assert(std::ssize(aimangles) == FRAME_SPRAY_LAST - FRAME_SPRAY_FIRST + 1);

// infantry_stand and infantry_die are not in this list because infantry.h declares them.
Think infantry_run, infantry_cock_gun, infantry_fire, InfantryMachineGun, infantry_swing, infantry_smack;
Think infantry_dead;

// Standing and moving

constexpr auto infantry_frames_fidget = Frames<1, 49>(ai_stand, {1,
                                                                 0,
                                                                 1,
                                                                 3,
                                                                 6,
                                                                 3,
                                                                 repeat(0, 4),
                                                                 1,
                                                                 repeat(0, 4),
                                                                 1,
                                                                 0,
                                                                 -1,
                                                                 0,
                                                                 0,
                                                                 1,
                                                                 0,
                                                                 -2,
                                                                 repeat(1, 3),
                                                                 -1,
                                                                 0,
                                                                 0,
                                                                 -1,
                                                                 repeat(0, 5),
                                                                 -1,
                                                                 0,
                                                                 0,
                                                                 1,
                                                                 0,
                                                                 0,
                                                                 -1,
                                                                 -1,
                                                                 0,
                                                                 -3,
                                                                 -2,
                                                                 -3,
                                                                 -3,
                                                                 -2});
// Played once; infantry_stand then puts the soldier back in its ordinary stance.
constexpr MonsterMove infantry_move_fidget{infantry_frames_fidget, infantry_stand};

constexpr auto infantry_frames_stand = Frames<50, 71>(ai_stand);
constexpr MonsterMove infantry_move_stand{infantry_frames_stand};

constexpr auto infantry_frames_walk = Frames<74, 85>(ai_walk, {5, 4, 4, 5, 4, 5, 6, repeat(4, 4), 5});
constexpr MonsterMove infantry_move_walk{infantry_frames_walk};

// The run is also the sidestep move, so frame 95, the fourth, ends a dodge that is still going on.
constexpr auto infantry_frames_run =
    Frames<92, 99>(ai_run, {10, 20, 5, 7, 30, 35, 2, 6}).at(95, monster_done_dodge);
constexpr MonsterMove infantry_move_run{infantry_frames_run};

// Borrows the run's frames, so a frame number cannot tell a jump from a run; is_jumping asks about
// the moves instead. The leap comes on frame 94 and the wait for the ground on 97.
constexpr auto infantry_frames_jump =
    Frames<92, 99>(ai_move).at(94, monster_jump_now).at(97, monster_jump_wait_land);
constexpr MonsterMove infantry_move_jump{infantry_frames_jump, infantry_run};

// For jumping up: it first backs off 8 and then 4, and leaps on frame 94.
constexpr auto infantry_frames_jump2 =
    Frames<92, 99>(ai_move, {-8, -4, repeat(0, 6)}).at(94, monster_jump_now).at(97, monster_jump_wait_land);
constexpr MonsterMove infantry_move_jump2{infantry_frames_jump2, infantry_run};

// The box goes down on frame 120 and up again on 123, with the hold between them on 121. The steps
// add up to zero: -2 - 5 + 3 + 4 + 0.
constexpr auto infantry_frames_duck = Frames<120, 124>(ai_move, {-2, -5, 3, 4, 0})
                                          .at(120, monster_duck_down)
                                          .at(121, monster_duck_hold)
                                          .at(123, monster_duck_up);
constexpr MonsterMove infantry_move_duck{infantry_frames_duck, infantry_run};

// Attacks

constexpr auto infantry_frames_attack1 =
    Frames<184, 198>(ai_charge, {4, -1, -1, 0, -1, 1, 1, 2, -2, -3, 1, 5, -1, -2, -3})
        .at(187, infantry_cock_gun)
        .at(FRAME_FIRE, infantry_fire);
// The gun is cocked on frame 187, seven frames before the first shot, and that call also begins
// the burst which infantry_fire then stretches out on frame 194.
constexpr MonsterMove infantry_move_attack1{infantry_frames_attack1, infantry_run};

// The swing is heard on frame 201, but the blow is tested on 204, so an enemy has three frames in
// which to get away.
constexpr auto infantry_frames_attack2 =
    Frames<199, 206>(ai_charge, {3, 6, 0, 8, 5, 8, 6, 3}).at(201, infantry_swing).at(204, infantry_smack);
constexpr MonsterMove infantry_move_attack2{infantry_frames_attack2, infantry_run};

// Pain and death

constexpr auto infantry_frames_pain1 = Frames<100, 109>(ai_move, {-3, -2, -1, -2, -1, 1, -1, 1, 6, 2});
// Here and in the other flinch the steps cancel out, so the soldier staggers back and ends up
// where it was hit, unless something blocked it.
constexpr MonsterMove infantry_move_pain1{infantry_frames_pain1, infantry_run};

constexpr auto infantry_frames_pain2 = Frames<110, 119>(ai_move, {-3, -3, 0, -1, -2, 0, 0, 2, 5, 2});
constexpr MonsterMove infantry_move_pain2{infantry_frames_pain2, infantry_run};

constexpr auto infantry_frames_death1 =
    Frames<125, 144>(ai_move, {-4, 0, 0, -1, -4, repeat(0, 3), -1, 3, 1, 1, -2, 2, 2, 9, 9, 5, -3, -3});
constexpr MonsterMove infantry_move_death1{infantry_frames_death1, infantry_dead};

// The one death that shoots. InfantryMachineGun runs on the 11th to the 22nd of its 25 frames.
constexpr auto infantry_frames_death2 =
    Frames<145, 169>(ai_move,
                     {0, 1, 5, -1, 0, 1, 1, 4, 3, 0, -2, -2, -3, -1, -2, 0, 2, 2, 3, -10, -7, -8, -6, 4, 0})
        .during(FRAME_SPRAY_FIRST, FRAME_SPRAY_LAST, InfantryMachineGun);
constexpr MonsterMove infantry_move_death2{infantry_frames_death2, infantry_dead};

constexpr auto infantry_frames_death3 = Frames<170, 178>(ai_move, {repeat(0, 3), -6, -11, -3, -11, 0, 0});
constexpr MonsterMove infantry_move_death3{infantry_frames_death3, infantry_dead};

constexpr Reaction PAINS[] = {{SOUND_PAIN1, saved<infantry_move_pain1>},
                              {SOUND_PAIN2, saved<infantry_move_pain2>}};
// SOUND_DEATH1 goes with the spraying death alone; the other two share SOUND_DEATH2.
constexpr Reaction DEATHS[] = {{SOUND_DEATH2, saved<infantry_move_death1>},
                               {SOUND_DEATH1, saved<infantry_move_death2>},
                               {SOUND_DEATH2, saved<infantry_move_death3>}};

constexpr Jumps JUMPS{
    .max_down = 192, .max_up = 40, .down = saved<infantry_move_jump>, .up = saved<infantry_move_jump2>};

void infantry_fidget(GameEntity* self)
{
    react(self, {SOUND_IDLE, saved<infantry_move_fidget>}, ATTENUATION_IDLE);
}

void infantry_walk(GameEntity* self)
{
    play_move(self, saved<infantry_move_walk>);
}

// As the end function of the duck, the jumps, the attacks and the flinches, it makes sure no dodge
// outlives the move it belonged to.
void infantry_run(GameEntity* self)
{
    monster_done_dodge(self);
    stand_or_run(self, saved<infantry_move_stand>, saved<infantry_move_run>);
}

void infantry_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_BODY, SOUND_SIGHT);
}

void infantry_attack(GameEntity* self)
{
    monster_done_dodge(self);
    // Range is measured here once. If the enemy steps back afterwards the swing still plays out,
    // and strike decides whether it lands.
    play_move(self, enemy_in_melee_range(self) ? saved<infantry_move_attack2> : saved<infantry_move_attack1>);
}

void infantry_cock_gun(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_COCK);
    begin_long_burst(self);
}

// Frame 194 means the aimed burst. Any other frame is taken to be one of the spray, so calling
// this from a frame outside 155 to 166 would index past aimangles.
void InfantryMachineGun(GameEntity* self)
{
    if (self->s.frame == FRAME_FIRE) {
        fire_bullet_at_enemy(self, MUZZLE_INFANTRY_MACHINEGUN, LIGHT_BULLET, TRAILING);
    } else if (has_enemy(self)) {
        // Frame 157 gives shot 2, the third muzzle of the spray and the angles {20, 25, 0}.
        const int shot = self->s.frame - FRAME_SPRAY_FIRST;
        const int flash = MUZZLE_INFANTRY_DEATH_SPRAY + shot;
        // Taking the angles away turns the aim up and to the right, since a negative pitch looks
        // up: a body facing pitch 0, yaw 90 fires shot 2 at pitch -20, yaw 65. The enemy's
        // position plays no part. The last shot, with 90, goes straight up.
        monster_fire_bullet(self, muzzle_point(self, flash), forward_of(self->s.angles - aimangles[shot]),
                            LIGHT_BULLET, flash);
    }
}

void infantry_fire(GameEntity* self)
{
    // While the hold lasts, frame 194 comes round again and each pass fires one bullet. The shot
    // below does not depend on the hold, so even a burst with no time left fires once.
    hold_frame_until(self, self->monster.pause_until);
    InfantryMachineGun(self);
}

void infantry_swing(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_SWING);
}

void infantry_smack(GameEntity* self)
{
    // The hit is heard only when strike reports a blow that landed; the swing was heard either
    // way.
    if (strike(self, CLUB))
        play_sound(self, CHANNEL_WEAPON, SOUND_HIT);
}

bool is_jumping(const GameEntity* self)
{
    return is_playing(self, infantry_move_jump, infantry_move_jump2);
}

bool is_attacking(const GameEntity* self)
{
    return is_playing(self, infantry_move_attack1, infantry_move_attack2);
}

void infantry_duck(GameEntity* self, float eta)
{
    // A jump must not be cut short: another move would replace it before frame 97 and its wait for
    // the ground. Whether the soldier is attacking is passed on, as it bears on the decision to
    // duck.
    if (!is_jumping(self) && !declines_to_duck(self, is_attacking(self)))
        begin_duck(self, eta, saved<infantry_move_duck>);
}

void infantry_sidestep(GameEntity* self)
{
    // Ruled out in mid-jump for the same reason as ducking. There is no move of its own for this;
    // it uses the run.
    if (!is_jumping(self))
        begin_sidestep(self, saved<infantry_move_run>, is_attacking(self));
}

bool infantry_blocked(GameEntity* self, float dist)
{
    // Tried in order, and the first that succeeds ends the search: a shot, then a jump within the
    // limits of JUMPS, then a platform.
    return blocked_checkshot(self) || jump_if_it_helps(self, JUMPS) || blocked_checkplat(self, dist);
}

void infantry_pain(GameEntity* self, GameEntity*, float, int)
{
    // Its half is taken in whole points: of 75 it shows its wounds from 36 down, not from 37.
    if (self->health < self->max_health / 2)
        self->s.skinnum |= SKIN_WOUNDED;
    // In the air it shows its wounds but does not flinch, so a jump is not broken off halfway.
    if (!self->groundentity)
        return;
    monster_done_dodge(self);
    // Sound and move come together in react, so a soldier too tough to flinch makes no sound here
    // either.
    if (!begin_pain(self) || too_tough_to_flinch())
        return;
    react(self, PAINS[random_below(std::ssize(PAINS))]);
    // The flinch may have replaced a duck before frame 123 could raise the box again, so that is
    // made good here.
    stand_up_if_crouched(self);
}

// The flies take over its think, so it comes back only if it is gibbed.
void infantry_dead(GameEntity* self)
{
    slump(self);
    M_FlyCheck(self);
}

// No box or start function is named, so these keep the defaults of MonsterFamily.
constexpr MonsterFamily INFANTRY{
    .model = "models/monsters/infantry/tris.md2",
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_DEATH1, SOUND_DEATH2, "infantry/infatck1.wav", SOUND_COCK,
               SOUND_SWING, SOUND_HIT, SOUND_SIGHT, "infantry/infsrch1.wav", SOUND_IDLE},
    .first_move = saved<infantry_move_stand>,
    .pain = saved<infantry_pain>,
    .die = saved<infantry_die>,
    .stand = saved<infantry_stand>,
    .idle = saved<infantry_fidget>,
    .walk = saved<infantry_walk>,
    .run = saved<infantry_run>,
    .attack = saved<infantry_attack>,
    .sight = saved<infantry_sight>,
    .path_blocked = saved<infantry_blocked>,
    .duck = saved<infantry_duck>,
    .sidestep = saved<infantry_sidestep>,
};

// From full health to the gib limit is 140 points.
constexpr MonsterKind INFANTRYMAN{
    .health = 100,
    .gib_limit = -40,
    .mass = 200,
    .respawn = saved<SP_monster_infantry>,
};

} // namespace

// Kept outside the unnamed namespace, like infantry_die, so that other code can call it through
// the header.
void infantry_stand(GameEntity* self)
{
    play_move(self, saved<infantry_move_stand>);
}

void infantry_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    // begin_dying is reached only if the body stays whole, and it must agree before one of the
    // three deaths is drawn, each with the same chance.
    if (!gib_if_overkilled(self, damage, HUMANOID_GIBS) && begin_dying(self))
        react(self, DEATHS[random_below(std::ssize(DEATHS))]);
}

void SP_monster_infantry(GameEntity* self)
{
    spawn_monster(self, INFANTRY, INFANTRYMAN);
}
