// A chain gun and a grenade launcher, with which it also fires at where it last saw its enemy.
#include "game/monsters/gunner.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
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
#include "game/monsters/ai/weapons.h"

#include <algorithm>

namespace {

// Runs a monster on foot that chooses between a chain gun and volleys of four grenades, and can
// duck, sidestep and jump. The shared monster code calls the functions in the family table, these
// start moves, and frames of the moves call back to fire. The chain gun passes from opening to
// firing to closing through the moves' end functions, with a roll after each firing pass. The
// VOLLEY table ties the grenade frames to their muzzles and spread, and both the move and
// GunnerGrenade read it. Dodging state is cleared on running, attacking and pain.
constexpr const char* SOUND_DEATH = "gunner/death1.wav";
constexpr const char* SOUND_PAIN1 = "gunner/gunpain1.wav";
constexpr const char* SOUND_PAIN2 = "gunner/gunpain2.wav";
constexpr const char* SOUND_IDLE = "gunner/gunidle1.wav";
constexpr const char* SOUND_OPEN_GUN = "gunner/gunatck1.wav";
constexpr const char* SOUND_SEARCH = "gunner/gunsrch1.wav";
constexpr const char* SOUND_SIGHT = "gunner/sight1.wav";

constexpr Missile GRENADE{.damage = 50, .speed = 600};
constexpr float SHORTEST_THROW = 100;
// Compared with the full distance to the target; lob_pitch turns the excess into height.
constexpr float LONGEST_FLAT_THROW = 512; // a target on its own floor that is farther gets a lob
constexpr float SAME_FLOOR = 64;
// These bound the slope of a throw: from about 27 degrees down to about 22 degrees up.
constexpr float LOWEST_PITCH = -0.5F; // units up for each unit forward
constexpr float HIGHEST_PITCH = 0.4F;

// One grenade of the volley, looked up by the animation frame on which it leaves.
struct Throw {
    int frame;
    int flash;
    float spread; // units to the right for each unit forward
};

// The volley walks to the right: 500 units ahead, the first grenade is 10 units off the centre
// line and the last 55. The grenade move takes its callback frames from here, so changing a frame
// moves the throw with it, as long as it stays within 108 to 128.
constexpr Throw VOLLEY[] = {{112, MUZZLE_GUNNER_GRENADE, 0.02F},
                            {115, MUZZLE_GUNNER_GRENADE + 1, 0.05F},
                            {118, MUZZLE_GUNNER_GRENADE + 2, 0.08F},
                            {121, MUZZLE_GUNNER_GRENADE + 3, 0.11F}};
// Has to be a reference into the table. GunnerGrenade compares addresses to recognise the last
// throw, and a copy would never match.
constexpr const Throw& LAST_THROW = VOLLEY[3];

constexpr int FRAME_CHAIN_FIRST = 144;

Think gunner_stand, gunner_fidget, gunner_idlesound, gunner_run, gunner_duck_down, gunner_dead;
Think gunner_blind_check, GunnerGrenade, gunner_opengun, gunner_fire_chain, GunnerFire, gunner_refire_chain;

// Standing and moving

constexpr auto gunner_frames_stand = Frames<0, 29>(ai_stand).at({9, 19, 29}, gunner_fidget);
constexpr MonsterMove gunner_move_stand{gunner_frames_stand};

constexpr auto gunner_frames_fidget = Frames<30, 69>(ai_stand).at(37, gunner_idlesound);
constexpr MonsterMove gunner_move_fidget{gunner_frames_fidget, gunner_stand};

constexpr auto gunner_frames_walk = Frames<76, 88>(ai_walk, {0, 3, 4, 5, 7, 2, 6, 4, 2, 7, 5, 7, 4});
constexpr MonsterMove gunner_move_walk{gunner_frames_walk};

// Eight distances for eight frames, as repeat(9, 3) stands for three steps of 9.
constexpr auto gunner_frames_run =
    Frames<94, 101>(ai_run, {26, repeat(9, 3), 15, 10, 13, 6}).at(97, monster_done_dodge);
constexpr MonsterMove gunner_move_run{gunner_frames_run};

// Borrows the run frames: the leap happens on frame 96 and the wait for landing begins on 99. This
// one is used for jumping down.
constexpr auto gunner_frames_jump =
    Frames<94, 101>(ai_move).at(96, monster_jump_now).at(99, monster_jump_wait_land);
constexpr MonsterMove gunner_move_jump{gunner_frames_jump, gunner_run};

// For jumping up: it first backs off 8 and then 4 units, and leaves the ground on frame 96 after
// that.
constexpr auto gunner_frames_jump2 =
    Frames<94, 101>(ai_move, {-8, -4, repeat(0, 6)}).at(96, monster_jump_now).at(99, monster_jump_wait_land);
constexpr MonsterMove gunner_move_jump2{gunner_frames_jump2, gunner_run};

// The crouch is entered on frame 201, held from 203 and ended on 207. A move that interrupts it
// before 207 has to stand the gunner up itself, as gunner_pain does.
constexpr auto gunner_frames_duck = Frames<201, 208>(ai_move, {repeat(1, 3), 0, -1, -1, 0, -1})
                                        .at(201, gunner_duck_down)
                                        .at(203, monster_duck_hold)
                                        .at(207, monster_duck_up);
constexpr MonsterMove gunner_move_duck{gunner_frames_duck, gunner_run};

// Attacks

constexpr auto gunner_frames_attack_grenade =
    Frames<108, 128>(ai_charge)
        .at(108, gunner_blind_check)
        .at({VOLLEY[0].frame, VOLLEY[1].frame, VOLLEY[2].frame, VOLLEY[3].frame}, GunnerGrenade);
constexpr MonsterMove gunner_move_attack_grenade{gunner_frames_attack_grenade, gunner_run};

constexpr auto gunner_frames_attack_chain = Frames<137, 143>(ai_charge).at(137, gunner_opengun);
// Opening the gun leads to gunner_fire_chain, which starts the firing move; that one ends in
// gunner_refire_chain, which repeats it or closes the gun.
constexpr MonsterMove gunner_move_attack_chain{gunner_frames_attack_chain, gunner_fire_chain};

constexpr auto gunner_frames_fire_chain =
    Frames<144, 151>(ai_charge).during(FRAME_CHAIN_FIRST, 151, GunnerFire);
constexpr MonsterMove gunner_move_fire_chain{gunner_frames_fire_chain, gunner_refire_chain};

constexpr auto gunner_frames_endfire_chain = Frames<152, 158>(ai_charge);
constexpr MonsterMove gunner_move_endfire_chain{gunner_frames_endfire_chain, gunner_run};

// Pain and death

constexpr auto gunner_frames_pain1 =
    Frames<159, 176>(ai_move, {2, 0, -5, 3, -1, repeat(0, 4), 1, 1, 2, 1, 0, -2, -2, 0, 0});
constexpr MonsterMove gunner_move_pain1{gunner_frames_pain1, gunner_run};

constexpr auto gunner_frames_pain2 = Frames<177, 184>(ai_move, {-2, 11, 6, 2, -1, -7, -2, -7});
constexpr MonsterMove gunner_move_pain2{gunner_frames_pain2, gunner_run};

constexpr auto gunner_frames_pain3 = Frames<185, 189>(ai_move, {-3, 1, 1, 0, 1});
constexpr MonsterMove gunner_move_pain3{gunner_frames_pain3, gunner_run};

constexpr auto gunner_frames_death =
    Frames<190, 200>(ai_move, {repeat(0, 3), -7, -3, -5, 8, 6, repeat(0, 3)});
constexpr MonsterMove gunner_move_death{gunner_frames_death, gunner_dead};

// Drops of up to 192 units are accepted but climbs of no more than 40, each with its own move.
constexpr Jumps JUMPS{
    .max_down = 192, .max_up = 40, .down = saved<gunner_move_jump>, .up = saved<gunner_move_jump2>};

void gunner_stand(GameEntity* self)
{
    play_move(self, saved<gunner_move_stand>);
}

void gunner_fidget(GameEntity* self)
{
    if (feels_like_fidgeting(self, 0.05F))
        play_move(self, saved<gunner_move_fidget>);
}

void gunner_idlesound(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_IDLE, ATTENUATION_IDLE);
}

void gunner_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
}

void gunner_search(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SEARCH);
}

void gunner_walk(GameEntity* self)
{
    play_move(self, saved<gunner_move_walk>);
}

void gunner_run(GameEntity* self)
{
    // Many moves end here, so an unfinished dodge is cleared before the next run begins.
    monster_done_dodge(self);
    stand_or_run(self, saved<gunner_move_stand>, saved<gunner_move_run>);
}

// Whether the target is neither too high nor too near for a grenade, and out in the open.
bool gunner_grenade_check(const GameEntity* self)
{
    if (!has_enemy(self))
        return false;
    // The flag decides which target is measured and which height test applies, so it must be set
    // before this function is called for a blind throw.
    const bool is_blind = has_ai_flag(self, AIFLAG_BLIND_FIRE);
    const Vec3 target = is_blind ? self->monster.blind_fire_point : self->enemy->s.origin;
    // A remembered point is too high when it lies above the gunner's eyes. A present enemy is too
    // high when its feet are level with the top of the gunner's box or above: with the top at 32,
    // feet at 32 are refused and feet at 31 pass.
    const bool is_too_high =
        is_blind ? target.z > eye_position(self).z : self->absmax.z <= self->enemy->absmin.z;
    // Exactly 100 units is still far enough.
    if (is_too_high || distance_between(self->s.origin, target) < SHORTEST_THROW)
        return false;
    const TraceResult way =
        trace_line(muzzle_point(self, MUZZLE_GUNNER_GRENADE), target, self, CLIPMASK_SHOT);
    // The trace may stop at the enemy itself or meet nothing at all; anything else in between
    // rules the throw out. It is made from the first muzzle of the volley.
    return way.ent == self->enemy || !way.hit();
}

void attack_blind(GameEntity* self)
{
    if (!roll_blind_fire(self, 4.1F, 3))
        return;
    self->monster.ai_flags |= AIFLAG_BLIND_FIRE;
    if (gunner_grenade_check(self)) {
        play_move(self, saved<gunner_move_attack_grenade>);
        AttackFinished(self, 2 * random_fraction());
    }
    end_blind_fire(self);
}

void gunner_attack(GameEntity* self)
{
    monster_done_dodge(self);
    if (self->monster.attack_mode == ATTACKMODE_BLIND)
        attack_blind(self);
    else if (enemy_beyond_melee_range(self) && !self->bad_area && random_fraction() <= 0.5F &&
             gunner_grenade_check(self))
        play_move(self, saved<gunner_move_attack_grenade>);
    else
        play_move(self, saved<gunner_move_attack_chain>);
}

void gunner_blind_check(GameEntity* self)
{
    if (has_ai_flag(self, AIFLAG_BLIND_FIRE))
        self->goal_yaw = yaw_towards(self, self->monster.blind_fire_point);
}

// A grenade from a duck leaves like the last of a volley.
const Throw& throw_on_frame(int frame)
{
    // Searches by the frame member. A frame that is not in the table gives the end iterator, which
    // must not be dereferenced, hence the fallback. The result refers to the table itself, so its
    // address can be compared.
    const Throw* found = std::ranges::find(VOLLEY, frame, &Throw::frame);
    return found != std::end(VOLLEY) ? *found : LAST_THROW;
}

// Gives the upward slope for a throw along this way. A target 800 units off on the same floor is
// 288 beyond the flat limit, so the way is raised by 288 and the slope becomes about 0.34. At 1000
// units it would be 0.44 and is cut to 0.4. With a height difference of 64 or more nothing is
// added.
float lob_pitch(Vec3 way)
{
    const float excess = VectorLength(way) - LONGEST_FLAT_THROW;
    if (excess > 0 && std::abs(way.z) < SAME_FLOOR)
        way.z += excess;
    return std::clamp(normalized(way).z, LOWEST_PITCH, HIGHEST_PITCH);
}

// At an enemy in sight the grenade leaves level.
void GunnerGrenade(GameEntity* self)
{
    if (!has_enemy(self))
        return;
    const Throw& shot = throw_on_frame(self->s.frame);
    // Compares addresses, not values. Frames outside the table count as the last throw too.
    if (&shot == &LAST_THROW)
        end_blind_fire(self);

    const bool is_in_sight = sees_enemy(self);
    // Out of sight, a zero point means there is no remembered place to aim at, so no grenade
    // leaves.
    if (!is_in_sight && self->monster.blind_fire_point.is_zero())
        return;
    const float pitch = is_in_sight ? 0 : lob_pitch(self->monster.blind_fire_point - self->s.origin);
    // Spread and pitch are slopes along the gunner's own axes, so the grenade goes where the body
    // faces and not straight at the enemy.
    const Axes axes = AngleVectors(self->s.angles);
    monster_fire_grenade(self, muzzle_point(self, shot.flash),
                         axes.forward + axes.right * shot.spread + axes.up * pitch, GRENADE, shot.flash);
}

void gunner_opengun(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_OPEN_GUN, ATTENUATION_IDLE);
}

void gunner_fire_chain(GameEntity* self)
{
    play_move(self, saved<gunner_move_fire_chain>);
}

void GunnerFire(GameEntity* self)
{
    // Frames 144 to 151 map to eight consecutive muzzle ids, from offset 0 to 7. Called on a frame
    // outside that range, this would pick a muzzle that is not the chain gun's.
    fire_bullet_at_enemy(self, MUZZLE_GUNNER_CHAINGUN + self->s.frame - FRAME_CHAIN_FIRST, LIGHT_BULLET,
                         TRAILING);
}

// While a live enemy stays in view each pass is followed by another half of the time, which
// averages two passes or sixteen bullets. The first pass takes place without this roll.
void gunner_refire_chain(GameEntity* self)
{
    const bool goes_on = sees_live_enemy(self) && random_fraction() <= 0.5F;
    play_move(self, goes_on ? saved<gunner_move_fire_chain> : saved<gunner_move_endfire_chain>);
}

bool is_jumping(const GameEntity* self)
{
    return is_playing(self, gunner_move_jump, gunner_move_jump2);
}

// The closing move of the chain gun is not listed, so a gunner that is putting the gun away does
// not count as attacking.
bool is_attacking(const GameEntity* self)
{
    return is_playing(self, gunner_move_attack_chain, gunner_move_fire_chain, gunner_move_attack_grenade);
}

void gunner_duck_down(GameEntity* self)
{
    // From hard skill upwards about half the ducks begin with a grenade, thrown before the crouch
    // is entered.
    if (skill.value() >= SKILL_HARD && random_fraction() > 0.5F)
        GunnerGrenade(self);
    monster_duck_down(self);
}

void gunner_duck(GameEntity* self, float eta)
{
    // A jump must not be cut short, since its later frames handle the landing. The attack state is
    // passed on for the shared code to weigh.
    if (is_jumping(self) || declines_to_duck(self, is_attacking(self)))
        return;
    time_duck(self, eta);
    gunner_duck_down(self);
    restart_move(self, saved<gunner_move_duck>);
}

void gunner_sidestep(GameEntity* self)
{
    if (!is_jumping(self))
        begin_sidestep(self, saved<gunner_move_run>, is_attacking(self));
}

bool gunner_blocked(GameEntity* self, float dist)
{
    // The jump is considered only when the first call reports that it did nothing.
    return blocked_shoot_or_ride(self, dist) || jump_if_it_helps(self, JUMPS);
}

void gunner_pain(GameEntity* self, GameEntity*, float, int damage)
{
    show_wounds(self);
    monster_done_dodge(self);
    // In the air the test stops before begin_pain is called, so a jump is not broken off by pain
    // and no flinch is used up.
    if (!self->groundentity || !begin_pain(self))
        return;
    play_sound(self, CHANNEL_VOICE, random_below(2) == 0 ? SOUND_PAIN1 : SOUND_PAIN2);
    if (too_tough_to_flinch())
        return;
    // The moves are handed over from shortest to longest: 5, 8 and 18 frames.
    play_move(self, by_severity(damage, saved<gunner_move_pain3>, saved<gunner_move_pain2>,
                                saved<gunner_move_pain1>));
    end_blind_fire(self);
    // The pain move may have replaced a duck before its frame 207, which would have ended the
    // crouch.
    stand_up_if_crouched(self);
}

void gunner_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    // Gibs take precedence: when the body is blown apart, neither begin_dying nor the death move
    // follows.
    if (!gib_if_overkilled(self, damage, HUMANOID_GIBS) && begin_dying(self, SOUND_DEATH))
        play_move(self, saved<gunner_move_death>);
}

void gunner_dead(GameEntity* self)
{
    lay_down_corpse(self);
}

// No box or start is given, so the defaults of MonsterFamily hold. Duck and sidestep are what let
// the shared code make this monster dodge.
constexpr MonsterFamily GUNNERS{
    .model = "models/monsters/gunner/tris.md2",
    .move_scale = 1.15F,
    .sounds = {SOUND_DEATH, SOUND_PAIN2, SOUND_PAIN1, SOUND_IDLE, SOUND_OPEN_GUN, SOUND_SEARCH, SOUND_SIGHT,
               "gunner/gunatck2.wav", "gunner/gunatck3.wav"},
    .first_move = saved<gunner_move_stand>,
    .pain = saved<gunner_pain>,
    .die = saved<gunner_die>,
    .stand = saved<gunner_stand>,
    .search = saved<gunner_search>,
    .walk = saved<gunner_walk>,
    .run = saved<gunner_run>,
    .attack = saved<gunner_attack>,
    .sight = saved<gunner_sight>,
    .path_blocked = saved<gunner_blocked>,
    .duck = saved<gunner_duck>,
    .sidestep = saved<gunner_sidestep>,
};

constexpr MonsterKind GUNNER{
    .health = 175,
    .gib_limit = -70,
    .mass = 200,
    .can_blind_fire = true,
    .respawn = saved<SP_monster_gunner>,
};

} // namespace

void SP_monster_gunner(GameEntity* self)
{
    spawn_monster(self, GUNNERS, GUNNER);
}
