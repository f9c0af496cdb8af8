// The mutant claws and leaps. The demon, told apart by its skin, also sets fire with its claws and releases
// positron bursts, after each of which it is rooted to the spot for a second.
#include "game/monsters/mutant.h"

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/sound.h"
#include "game/items/fire.h"
#include "game/items/projectiles/positron.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/blocked.h"
#include "game/monsters/ai/choice.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/life.h"
#include "game/monsters/ai/movement.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/spawning.h"

namespace {

constexpr int SKIN_DEMON = 2; // never shows wounds

constexpr const char* SOUND_SWING = "mutant/mutatck1.wav";
constexpr const char* SOUND_HIT_LEFT = "mutant/mutatck2.wav";
constexpr const char* SOUND_HIT_RIGHT = "mutant/mutatck3.wav";
constexpr const char* SOUND_DEATH = "mutant/mutdeth1.wav";
constexpr const char* SOUND_IDLE = "mutant/mutidle1.wav";
constexpr const char* SOUND_PAIN1 = "mutant/mutpain1.wav";
constexpr const char* SOUND_PAIN2 = "mutant/mutpain2.wav";
constexpr const char* SOUND_SIGHT = "mutant/mutsght1.wav";
constexpr const char* SOUND_SEARCH = "mutant/mutsrch1.wav";
constexpr const char* SOUND_STEPS[] = {"mutant/step1.wav", "mutant/step2.wav", "mutant/step3.wav"};
constexpr const char* SOUND_THUD = "mutant/thud1.wav";

// How long think_again holds the demon between the burst in frame 62 and its release in frame 63.
constexpr float ROOTED_TIME = 1; // seconds

constexpr float SHORTEST_LEAP = 100; // units over the ground
constexpr float LEAP_SPEED = 600;    // units a second
constexpr float LEAP_LIFT = 250;
// A level takeoff at 600 forward and 250 up moves at 650, well above this, so a fresh leap hurts;
// one slowed to 400 or less does not.
constexpr float HARMLESS_SPEED = 400;
constexpr float LONGEST_LEAP = 3; // seconds
constexpr float LEAP_DAMAGE = 40; // and up to LEAP_DAMAGE_SPREAD more
constexpr float LEAP_DAMAGE_SPREAD = 10;

// Lies just before the takeoff in frame 2, so going back to it plays the leap again from the
// crouch.
constexpr int FRAME_LEAP_CROUCH = 1;
constexpr int FRAME_LEAP_AIRBORNE = 4;
// mutant_idle_loop jumps back here from frame 119, which repeats frames 116 to 119.
constexpr int FRAME_IDLE_REPEAT = 116;

Think mutant_stand, mutant_idle_loop, mutant_walk_loop, mutant_run, mutant_step, mutant_dead;
Think mutant_hit_left, mutant_hit_right, mutant_check_refire, mutant_jump_takeoff, mutant_check_landing;
Think mutant_init_demonattack, mutant_finish_demonattack;

// Standing and moving

constexpr auto mutant_frames_stand = Frames<62, 112>(ai_stand);
constexpr MonsterMove mutant_move_stand{mutant_frames_stand};

constexpr auto mutant_frames_idle = Frames<113, 125>(ai_stand).at(119, mutant_idle_loop);
constexpr MonsterMove mutant_move_idle{mutant_frames_idle, mutant_stand};

constexpr auto mutant_frames_start_walk = Frames<126, 129>(ai_walk, {5, 5, -2, 1});
constexpr MonsterMove mutant_move_start_walk{mutant_frames_start_walk, mutant_walk_loop};

constexpr auto mutant_frames_walk = Frames<130, 141>(ai_walk, {3, 1, 5, 10, 13, 10, 0, 5, 6, 16, 15, 6});
constexpr MonsterMove mutant_move_walk{mutant_frames_walk};

constexpr auto mutant_frames_run = Frames<56, 61>(ai_run, {40, 40, 24, 5, 17, 10}).at({57, 59}, mutant_step);
constexpr MonsterMove mutant_move_run{mutant_frames_run};

// Uses the same frame numbers as the run, so the move, not the frame, tells which of them is
// playing. The first two frames step back 8 units each, 16 in all, around the jump in frame 57.
constexpr auto mutant_frames_jump_up =
    Frames<56, 60>(ai_move, {-8, -8, 0, 0, 0}).at(57, monster_jump_high).at(58, monster_jump_wait_land);
constexpr MonsterMove mutant_move_jump_up{mutant_frames_jump_up, mutant_run};

constexpr auto mutant_frames_jump_down =
    Frames<56, 60>(ai_move).at(57, monster_jump_now).at(58, monster_jump_wait_land);
constexpr MonsterMove mutant_move_jump_down{mutant_frames_jump_down, mutant_run};

// Attacks

constexpr auto mutant_frames_jump = Frames<0, 7>(ai_charge, {0, 17, 15, 15, 15, 0, 3, 0})
                                        .at(2, mutant_jump_takeoff)
                                        .at(FRAME_LEAP_AIRBORNE, mutant_check_landing);
// Frame 2 takes off, frame 4 repeats until mutant_check_landing finds ground, and frames 5 to 7
// finish the landing before mutant_run takes over.
constexpr MonsterMove mutant_move_jump{mutant_frames_jump, mutant_run};

constexpr auto mutant_frames_attack =
    Frames<8, 14>(ai_charge).at(10, mutant_hit_left).at(13, mutant_hit_right).at(14, mutant_check_refire);
constexpr MonsterMove mutant_move_attack{mutant_frames_attack, mutant_run};

// These frame numbers also belong to the standing move, so a frame number alone does not show that
// a burst is under way.
constexpr auto mutant_frames_attack_demon =
    Frames<62, 64>(ai_charge).at(62, mutant_init_demonattack).at(63, mutant_finish_demonattack);
constexpr MonsterMove mutant_move_attack_demon{mutant_frames_attack_demon, mutant_run};

// Pain and death

constexpr auto mutant_frames_pain1 = Frames<34, 38>(ai_move, {4, -3, -8, 2, 5});
constexpr MonsterMove mutant_move_pain1{mutant_frames_pain1, mutant_run};

constexpr auto mutant_frames_pain2 = Frames<39, 44>(ai_move, {-24, 11, 5, -2, 6, 4});
constexpr MonsterMove mutant_move_pain2{mutant_frames_pain2, mutant_run};

constexpr auto mutant_frames_pain3 = Frames<45, 55>(ai_move, {-22, 3, 3, 2, 1, 1, 6, 3, 2, 0, 1});
constexpr MonsterMove mutant_move_pain3{mutant_frames_pain3, mutant_run};

constexpr auto mutant_frames_death1 = Frames<15, 23>(ai_move);
constexpr MonsterMove mutant_move_death1{mutant_frames_death1, mutant_dead};

constexpr auto mutant_frames_death2 = Frames<24, 33>(ai_move);
constexpr MonsterMove mutant_move_death2{mutant_frames_death2, mutant_dead};

constexpr Reaction PAIN1{SOUND_PAIN1, saved<mutant_move_pain1>};
constexpr Reaction PAIN2{SOUND_PAIN2, saved<mutant_move_pain2>};
// Has a move of its own but shares the sound of PAIN1.
constexpr Reaction PAIN3{SOUND_PAIN1, saved<mutant_move_pain3>};

constexpr Jumps JUMPS{
    .max_down = 256, .max_up = 68, .down = saved<mutant_move_jump_down>, .up = saved<mutant_move_jump_up>};

// Tests one bit of the skin number, so other bits may change without turning a demon into a mutant
// or the reverse.
bool is_demon(const GameEntity* self)
{
    return self->s.skinnum & SKIN_DEMON;
}

// Both tests are needed: a mutant fixed in place for another reason also has MOVE_NONE, and must
// not be set loose by mutant_finish_demonattack.
bool is_rooted(const GameEntity* self)
{
    return self->movetype == MOVE_NONE && is_playing(self, mutant_move_attack_demon);
}

void mutant_init_demonattack(GameEntity* self)
{
    self->movetype = MOVE_NONE;
    // Puts off the next think, and with it frame 63, where the demon gets its movement back.
    think_again(self, ROOTED_TIME);
    MakePositron(self, self, self->s.origin, 0);
}

// Whatever cuts that move short has to call this too, or the demon would never fall or be pushed again.
void mutant_finish_demonattack(GameEntity* self)
{
    // Does nothing unless the demon is rooted, so callers need not check first.
    if (is_rooted(self))
        self->movetype = MOVE_STEP;
}

void mutant_stand(GameEntity* self)
{
    // Must come before play_move: once another move is playing, is_rooted is false and the demon
    // would keep MOVE_NONE. The same order matters in mutant_run and mutant_pain.
    mutant_finish_demonattack(self);
    play_move(self, saved<mutant_move_stand>);
}

void mutant_idle(GameEntity* self)
{
    react(self, {SOUND_IDLE, saved<mutant_move_idle>}, ATTENUATION_IDLE);
}

void mutant_idle_loop(GameEntity* self)
{
    // Three times in four the short loop runs again, which makes three repeats on average before
    // the move goes on to its end and back to standing.
    if (random_fraction() < 0.75F)
        self->monster.pending_frame = FRAME_IDLE_REPEAT;
}

void mutant_walk(GameEntity* self)
{
    play_move(self, saved<mutant_move_start_walk>);
}

void mutant_walk_loop(GameEntity* self)
{
    play_move(self, saved<mutant_move_walk>);
}

void mutant_run(GameEntity* self)
{
    mutant_finish_demonattack(self);
    stand_or_run(self, saved<mutant_move_stand>, saved<mutant_move_run>);
}

void mutant_step(GameEntity* self)
{
    constexpr int STEPS = std::ssize(SOUND_STEPS);
    // The remainder brings an index of 3 back to 0, so the three sounds stay equally likely.
    play_sound(self, CHANNEL_VOICE, SOUND_STEPS[(random_below(STEPS) + 1) % STEPS]);
}

void mutant_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
}

void mutant_search(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SEARCH);
}

// It leaps only when it is level with the middle half of its enemy.
bool mutant_check_jump(const GameEntity* self)
{
    const GameEntity* enemy = self->enemy;
    // For an enemy 56 units tall standing at height 0, the band runs from 14 to 42. The leap is
    // refused if the mutant's lowest point is above 42 or its highest below 14; overlapping part
    // of the band is enough.
    if (self->absmin.z > enemy->absmin.z + 0.75F * enemy->size.z ||
        self->absmax.z < enemy->absmin.z + 0.25F * enemy->size.z)
        return false;
    // Height was settled above, so only the distance over the ground counts. Nearer than 100 units
    // it never leaps; farther off, about one check in ten lets it.
    const Vec3 gap = enemy->s.origin - self->s.origin;
    const float distance = VectorLength({gap.x, gap.y, 0});
    return distance == SHORTEST_LEAP || (distance > SHORTEST_LEAP && random_fraction() >= 0.9F);
}

bool mutant_checkattack(GameEntity* self)
{
    // Has to come first, since mutant_check_jump reads the enemy without testing it.
    if (!has_live_enemy(self))
        return false;
    const bool is_close = enemy_in_melee_range(self);
    if (!is_close && !mutant_check_jump(self))
        return false;
    // The mode separates the claws, listed under .melee, from the leap, listed under .attack.
    // Being in reach wins, and the random roll for a leap is then not made.
    self->monster.attack_mode = is_close ? ATTACKMODE_MELEE : ATTACKMODE_MISSILE;
    return true;
}

void mutant_melee(GameEntity* self)
{
    // A demon bursts about three times in four and claws otherwise. An ordinary mutant fails the
    // first test and always claws.
    const bool bursts = is_demon(self) && random_fraction() > 0.25F;
    play_move(self, bursts ? saved<mutant_move_attack_demon> : saved<mutant_move_attack>);
}

void claw(GameEntity* self, Limb hand, const char* hit_sound)
{
    const bool struck = strike(self, {.limb = hand, .height = 8, .damage = 10, .dice = 5, .kick = 100});
    // The blow can have consequences that remove the mutant itself, so nothing more may be done
    // with it until this is checked.
    if (!self->inuse)
        return;
    play_sound(self, CHANNEL_WEAPON, struck ? hit_sound : SOUND_SWING);
    // Half of a demon's hits set fire. The enemy is checked again because the blow may have ended
    // it.
    if (struck && is_demon(self) && random_fraction() > 0.5F && has_enemy(self))
        FYR_Ignite(self->enemy, self, self->enemy->s.origin);
}

void mutant_hit_left(GameEntity* self)
{
    claw(self, LIMB_LEFT, SOUND_HIT_LEFT);
}

void mutant_hit_right(GameEntity* self)
{
    claw(self, LIMB_RIGHT, SOUND_HIT_RIGHT);
}

void mutant_check_refire(GameEntity* self)
{
    // Returns to frame 8, so another left and right claw follow; otherwise the move ends in
    // mutant_run.
    if (has_live_enemy(self) && presses_the_attack(self))
        self->monster.pending_frame = mutant_move_attack.first_frame;
}

void mutant_jump(GameEntity* self)
{
    play_move(self, saved<mutant_move_jump>);
}

// Needs a velocity other than zero to have a heading; the caller's speed test sees to that. A
// random fraction of 0.57 gives 45.7, cut to 45, for damage and knockback alike. The point of
// impact lies 32 units ahead of the origin, the half width of the box.
void slam_into(GameEntity* self, GameEntity* victim)
{
    const Vec3 heading = normalized(self->velocity);
    const int damage = truncated(LEAP_DAMAGE + LEAP_DAMAGE_SPREAD * random_fraction());
    T_Damage(victim, {.inflictor = self,
                      .attacker = self,
                      .dir = self->velocity,
                      .point = self->s.origin + heading * self->maxs.x,
                      .normal = heading,
                      .damage = damage,
                      .knockback = damage});
}

void mutant_jump_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    // A mutant killed in the air may still touch things; it drops the handler and does no harm.
    if (self->health <= 0) {
        self->touch = nullptr;
        return;
    }
    if (other->takes_damage != TAKEDMG_NO && VectorLength(self->velocity) > HARMLESS_SPEED)
        slam_into(self, other);
    if (self->health <= 0)
        return; // what it hit blew up

    // Footing ends the leap's contact handling. With neither footing nor ground the handler stays,
    // so a mutant that brushes something in flight can still hit what it meets next.
    if (M_CheckBottom(self)) {
        self->touch = nullptr;
    } else if (self->groundentity) {
        // It came down on an edge, and leaps again.
        self->monster.pending_frame = FRAME_LEAP_CROUCH;
        self->touch = nullptr;
    }
}

void mutant_jump_takeoff(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
    // Lifting it a unit and clearing groundentity take it off the floor; otherwise
    // mutant_check_landing could take the old ground for a landing.
    self->s.origin.z += 1;
    self->velocity = forward_of(self->s.angles) * LEAP_SPEED;
    // Set after the forward velocity, so the lift is 250 whatever the pitch of its angles.
    self->velocity.z = LEAP_LIFT;
    self->groundentity = nullptr;
    self->monster.ai_flags |= AIFLAG_CROUCHED; // no pain stops it in the air
    // Doubles as the time limit that mutant_check_landing reads from next_attack_time: a leap
    // begun at 10 seconds may hang in frame 4 until 13.
    AttackFinished(self, LONGEST_LEAP);
    self->touch = saved<mutant_jump_touch>;
}

void mutant_check_landing(GameEntity* self)
{
    MonsterInfo& monster = self->monster;
    if (!self->groundentity) {
        // Within the limit the airborne frame repeats; past it, a mutant still without ground
        // crouches and leaps again, which frees one that is stuck.
        monster.pending_frame =
            level.level_time > monster.next_attack_time ? FRAME_LEAP_CROUCH : FRAME_LEAP_AIRBORNE;
        return;
    }
    play_sound(self, CHANNEL_WEAPON, SOUND_THUD);
    // Drops what is left of the leap's time limit so that it does not delay the next attack, and
    // the line after lets pain interrupt it again.
    monster.next_attack_time = 0;
    monster.ai_flags &= ~AIFLAG_CROUCHED;
}

bool mutant_blocked(GameEntity* self, float dist)
{
    return jump_if_it_helps(self, JUMPS) || blocked_checkplat(self, dist);
}

void mutant_pain(GameEntity* self, GameEntity*, float, int)
{
    // Done before the early return, so the wounds show even when the pain does not make it flinch.
    if (!is_demon(self))
        show_wounds(self);
    if (!begin_pain(self) || too_tough_to_flinch())
        return;
    // Only reached when a pain move will replace the current one; a demon that does not flinch
    // stays rooted and finishes its burst.
    mutant_finish_demonattack(self);
    react(self, one_of_three(PAIN1, PAIN2, PAIN3));
}

void mutant_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    // Killed leaves the item and the targets of what is fixed in place alone.
    if (is_rooted(self)) {
        // Movement is restored first, then monster_death_use does what was skipped. That may
        // remove the mutant, which is why inuse is tested next.
        mutant_finish_demonattack(self);
        monster_death_use(self);
    }
    if (!self->inuse || gib_if_overkilled(self, damage, HUMANOID_GIBS) || !begin_dying(self, SOUND_DEATH))
        return;
    if (!is_demon(self))
        self->s.skinnum |= SKIN_WOUNDED;
    play_move(self, one_of_two(saved<mutant_move_death1>, saved<mutant_move_death2>));
}

void mutant_dead(GameEntity* self)
{
    lay_down_corpse(self);
}

// Shared by both kinds, which differ in the MonsterKind given at spawning and in the is_demon
// tests within these handlers.
constexpr MonsterFamily MUTANTS{
    .model = "models/monsters/mutant/tris.md2",
    .box = {{-32, -32, -24}, {32, 32, 48}},
    .sounds = {SOUND_SWING, SOUND_HIT_LEFT, SOUND_HIT_RIGHT, SOUND_DEATH, SOUND_IDLE, SOUND_PAIN1,
               SOUND_PAIN2, SOUND_SIGHT, SOUND_SEARCH, SOUND_STEPS[0], SOUND_STEPS[1], SOUND_STEPS[2],
               SOUND_THUD},
    .first_move = saved<mutant_move_stand>,
    .pain = saved<mutant_pain>,
    .die = saved<mutant_die>,
    .stand = saved<mutant_stand>,
    .idle = saved<mutant_idle>,
    .search = saved<mutant_search>,
    .walk = saved<mutant_walk>,
    .run = saved<mutant_run>,
    .attack = saved<mutant_jump>,
    .melee = saved<mutant_melee>,
    .sight = saved<mutant_sight>,
    .checkattack = saved<mutant_checkattack>,
    .path_blocked = saved<mutant_blocked>,
};

constexpr MonsterKind MUTANT{
    .health = 300,
    .gib_limit = -120,
    .mass = 300,
    .flames = flames_below(24),
    .respawn = saved<SP_monster_mutant_normal>,
};

// With a limit of -1 hardly any overkill is needed to gib it, against 120 points below zero for
// the mutant. The skin set here is what is_demon reads.
constexpr MonsterKind DEMON{
    .health = 600,
    .gib_limit = -1,
    .mass = 400,
    .skin = SKIN_DEMON,
    .fireproof = true,
    .respawn = saved<SP_monster_mutant_demon>,
};

} // namespace

void SP_monster_mutant_normal(GameEntity* self)
{
    spawn_monster(self, MUTANTS, MUTANT);
}

void SP_monster_mutant_demon(GameEntity* self)
{
    spawn_monster(self, MUTANTS, DEMON);
}

// The mutant is passed as the common kind and the demon as the rare one; the order of the
// arguments matters.
void SP_monster_mutant(GameEntity* self)
{
    spawn_common_or_rare(self, SP_monster_mutant_normal, SP_monster_mutant_demon);
}
