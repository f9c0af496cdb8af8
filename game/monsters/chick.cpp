// Rockets and a claw. The fire chick is stronger, does not burn, and fires flame rockets when it fires blind.
#include "game/monsters/chick.h"

#include "game/core/cvars.h"
#include "game/core/sound.h"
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

// Runs two chicks on one set of moves: a slash up close and a rocket loop from afar. Both attacks
// have a wind-up, a repeating middle and an ending, and the last frame of the middle decides
// whether to go round again. Blind fire is carried in an AI flag that chick_attack sets,
// ChickRocket reads, and chick_rerocket or chick_pain ends. The current move serves as state too:
// chick_run, chick_duck and chick_sidestep ask which one is playing. The fire chick differs by its
// numbers and by a skin bit that is tested when it fires blind.
constexpr int SKIN_FIRE = 2;

constexpr const char* SOUND_LAUNCH = "chick/chkatck1.wav";
constexpr const char* SOUND_RELOAD = "chick/chkatck5.wav";
constexpr const char* SOUND_SIGHT = "chick/chksght1.wav";
constexpr const char* SOUND_PAIN1 = "chick/chkpain1.wav";
constexpr const char* SOUND_PAIN2 = "chick/chkpain2.wav";
constexpr const char* SOUND_PAIN3 = "chick/chkpain3.wav";
constexpr const char* SOUND_DEATH1 = "chick/chkdeth1.wav";
constexpr const char* SOUND_DEATH2 = "chick/chkdeth2.wav";
constexpr const char* SOUND_SLASH = "chick/chkatck3.wav";
constexpr const char* SOUND_IDLE1 = "chick/chkidle1.wav";
constexpr const char* SOUND_IDLE2 = "chick/chkidle2.wav";

constexpr MeleeBlow SLASH{.limb = LIMB_LEFT, .height = 10, .damage = 10, .dice = 6, .kick = 100};
constexpr float BLIND_SHIFT = 10; // units to either side, when the straight way is blocked

// 16 units high, against 56 for the living chick.
constexpr Box CHICK_CORPSE{{-16, -16, 0}, {16, 16, 16}};

Think chick_stand, chick_fidget, ChickMoan, chick_run, chick_slash, ChickSlash, chick_reslash, chick_dead;
Think Chick_PreAttack1, chick_attack1, ChickRocket, ChickReload, chick_rerocket;

// Standing and moving

constexpr auto chick_frames_stand = Frames<121, 150>(ai_stand).at(150, chick_fidget);
// Frame 150 offers a fidget at the end of each pass; if it is turned down, the chick keeps
// standing.
constexpr MonsterMove chick_move_stand{chick_frames_stand};

constexpr auto chick_frames_fidget = Frames<151, 180>(ai_stand).at(159, ChickMoan);
constexpr MonsterMove chick_move_fidget{chick_frames_fidget, chick_stand};

// The run below uses the same frames and the same distances, 75 in all over ten frames. The
// difference lies in ai_walk and ai_run.
constexpr auto chick_frames_walk = Frames<191, 200>(ai_walk, {6, 8, 13, 5, 7, 4, 11, 5, 9, 7});
constexpr MonsterMove chick_move_walk{chick_frames_walk};

constexpr auto chick_frames_start_run = Frames<181, 190>(ai_run, {1, 0, 0, -1, -1, 0, 1, 3, 6, 3});
// When these ten frames end, chick_run finds this move still playing and goes on to the full run.
constexpr MonsterMove chick_move_start_run{chick_frames_start_run, chick_run};

constexpr auto chick_frames_run =
    Frames<191, 200>(ai_run, {6, 8, 13, 5, 7, 4, 11, 5, 9, 7}).at(194, monster_done_dodge);
// Sidesteps use this move as well, so frame 194 is where a dodge made at a run comes to its end.
constexpr MonsterMove chick_move_run{chick_frames_run};

constexpr auto chick_frames_duck = Frames<83, 89>(ai_move, {0, 1, 4, -4, -5, 3, 1})
                                       .at(83, monster_duck_down)
                                       .at(85, monster_duck_hold)
                                       .at(87, monster_duck_up);
constexpr MonsterMove chick_move_duck{chick_frames_duck, chick_run};

// Attacks

constexpr auto chick_frames_start_attack1 = Frames<0, 12>(ai_charge, {0, 0, 0, 4, 0, -3, 3, 5, 7, 0, 0, 0, 0})
                                                .at(0, Chick_PreAttack1)
                                                .at(12, chick_attack1);
// It names no function for its end because frame 12 itself starts the firing move.
constexpr MonsterMove chick_move_start_attack1{chick_frames_start_attack1};

constexpr auto chick_frames_attack1 =
    Frames<13, 26>(ai_charge, {19, -6, -5, -2, -7, 0, 1, 10, 4, 5, 6, 6, 4, 3})
        .at(13, ChickRocket)
        .at(20, ChickReload)
        .at(26, chick_rerocket);
// One pass is one rocket: fired at frame 13, reload sound at 20, and the choice to repeat or stop
// at 26.
constexpr MonsterMove chick_move_attack1{chick_frames_attack1};

constexpr auto chick_frames_end_attack1 = Frames<27, 31>(ai_charge, {-3, 0, -6, -4, -2});
constexpr MonsterMove chick_move_end_attack1{chick_frames_end_attack1, chick_run};

constexpr auto chick_frames_start_slash = Frames<32, 34>(ai_charge, {1, 8, 3});
constexpr MonsterMove chick_move_start_slash{chick_frames_start_slash, chick_slash};

constexpr auto chick_frames_slash =
    Frames<35, 43>(ai_charge, {1, 7, -7, 1, -1, 1, 0, 1, -2}).at(36, ChickSlash).at(43, chick_reslash);
// One blow a pass, at frame 36; frame 43 chooses between another pass and the ending.
constexpr MonsterMove chick_move_slash{chick_frames_slash};

constexpr auto chick_frames_end_slash = Frames<44, 47>(ai_charge, {-6, -1, -6, 0});
constexpr MonsterMove chick_move_end_slash{chick_frames_end_slash, chick_run};

// Pain and death

constexpr auto chick_frames_pain1 = Frames<90, 94>(ai_move);
constexpr MonsterMove chick_move_pain1{chick_frames_pain1, chick_run};

constexpr auto chick_frames_pain2 = Frames<95, 99>(ai_move);
constexpr MonsterMove chick_move_pain2{chick_frames_pain2, chick_run};

constexpr auto chick_frames_pain3 =
    Frames<100, 120>(ai_move, {0, 0, -6, 3, 11, 3, 0, 0, 4, 1, 0, -3, -4, 5, 7, -2, 3, -5, -2, -8, 2});
// The longest of the three pains, at 21 frames against 5 for each of the others, so it keeps the
// chick from attacking the longest.
constexpr MonsterMove chick_move_pain3{chick_frames_pain3, chick_run};

constexpr auto chick_frames_death1 = Frames<48, 59>(ai_move, {0, 0, -7, 4, 11, repeat(0, 7)});
constexpr MonsterMove chick_move_death1{chick_frames_death1, chick_dead};

constexpr auto chick_frames_death2 =
    Frames<60, 82>(ai_move, {-6, 0, -1, -5, 0, -1, -2, 1, 10, 2, 3, 1, 2, 0, 3, 3, 1, -3, -5, 4, 15, 14, 1});
constexpr MonsterMove chick_move_death2{chick_frames_death2, chick_dead};

// Sound and move are paired so that a single random index picks both.
constexpr Reaction DEATHS[] = {{SOUND_DEATH1, saved<chick_move_death1>},
                               {SOUND_DEATH2, saved<chick_move_death2>}};

void chick_stand(GameEntity* self)
{
    play_move(self, saved<chick_move_stand>);
}

void chick_fidget(GameEntity* self)
{
    if (feels_like_fidgeting(self, 0.3F))
        play_move(self, saved<chick_move_fidget>);
}

void ChickMoan(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, one_of_two(SOUND_IDLE1, SOUND_IDLE2), ATTENUATION_IDLE);
}

void chick_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
}

void chick_walk(GameEntity* self)
{
    play_move(self, saved<chick_move_walk>);
}

void chick_run(GameEntity* self)
{
    monster_done_dodge(self);
    // The walk shares its frames with the run, so a walking chick needs no wind-up. The wind-up
    // counts as well, or it would start itself again each time it ended.
    const bool is_under_way = is_playing(self, chick_move_walk, chick_move_start_run);
    stand_or_run(self, saved<chick_move_stand>,
                 is_under_way ? saved<chick_move_run> : saved<chick_move_start_run>);
}

void chick_melee(GameEntity* self)
{
    play_move(self, saved<chick_move_start_slash>);
}

void chick_slash(GameEntity* self)
{
    play_move(self, saved<chick_move_slash>);
}

void ChickSlash(GameEntity* self)
{
    // Played whether or not the slash lands, since the result of strike is not used.
    play_sound(self, CHANNEL_WEAPON, SOUND_SLASH);
    strike(self, SLASH);
}

void chick_reslash(GameEntity* self)
{
    // While the enemy stays alive and in reach, about nine passes in ten lead to another, which
    // makes some ten slashes on average. The roll is made last, after both conditions have held.
    const bool goes_on = has_live_enemy(self) && enemy_in_melee_range(self) && random_fraction() <= 0.9F;
    play_move(self, goes_on ? saved<chick_move_slash> : saved<chick_move_end_slash>);
}

void chick_attack(GameEntity* self)
{
    monster_done_dodge(self);
    if (self->monster.attack_mode == ATTACKMODE_BLIND) {
        // A failed roll leaves the current move playing and the blind fire flag unset, so the flag
        // is raised only for an attack that really starts.
        if (!roll_blind_fire(self, 5.5F, 1))
            return;
        self->monster.ai_flags |= AIFLAG_BLIND_FIRE;
        // The argument is a random value from 0 up to 2.
        AttackFinished(self, 2 * random_fraction());
    }
    play_move(self, saved<chick_move_start_attack1>);
}

void Chick_PreAttack1(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_LAUNCH);
}

void chick_attack1(GameEntity* self)
{
    play_move(self, saved<chick_move_attack1>);
}

// Fires at a guessed spot when ChickRocket finds the blind fire flag set. With no usable aim, no
// rocket leaves, but the firing move still runs on to its last frame.
void fire_blind(GameEntity* self, Vec3 start)
{
    const std::optional<BlindAim> aim = aim_rocket_blind(self, start, BLIND_SHIFT);
    if (!aim)
        return;
    // A shot that had to be shifted to the side is an ordinary rocket, even from the fire chick.
    // The skin is tested as a bit, so other bits in the skin number do not matter.
    const bool is_flaming = aim->is_straight && (self->s.skinnum & SKIN_FIRE);
    const auto fire = is_flaming ? monster_fire_flamerocket : monster_fire_rocket;
    fire(self, start, aim->dir, skilled_rocket(), MUZZLE_CHICK_ROCKET);
}

void ChickRocket(GameEntity* self)
{
    // The enemy may have gone during the wind-up, which lasts thirteen frames.
    if (!has_enemy(self))
        return;
    const Vec3 start = muzzle_point(self, MUZZLE_CHICK_ROCKET);
    // The sighted branch fires ordinary rockets for both chicks. About one time in three it passes
    // true as the last argument of aim_rocket, and it fires nothing if no aim comes back.
    if (has_ai_flag(self, AIFLAG_BLIND_FIRE))
        fire_blind(self, start);
    else if (const std::optional<Aim> aim = aim_rocket(self, start, random_fraction() < 0.33F))
        monster_fire_rocket(self, start, aim->dir, skilled_rocket(), MUZZLE_CHICK_ROCKET);
}

void ChickReload(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_RELOAD);
}

void chick_rerocket(GameEntity* self)
{
    // end_blind_fire must stay first: further along, a failed test before it would skip the call
    // and leave blind fire on. When it returns true the loop stops, so a blind attack is one
    // rocket. Otherwise the chance to repeat grows with skill, from 0.6 at skill 0 to 0.7 at skill
    // 2.
    const bool goes_on = !end_blind_fire(self) && enemy_beyond_melee_range(self) && sees_live_enemy(self) &&
                         random_fraction() <= 0.6F + 0.05F * skill.value();
    play_move(self, goes_on ? saved<chick_move_attack1> : saved<chick_move_end_attack1>);
}

bool is_shooting(const GameEntity* self)
{
    // Covers the wind-up and the firing loop, but not the ending, by which time the last rocket
    // has gone.
    return is_playing(self, chick_move_start_attack1, chick_move_attack1);
}

void chick_duck(GameEntity* self, float eta)
{
    if (!declines_to_duck(self, is_shooting(self)))
        begin_duck(self, eta, saved<chick_move_duck>);
}

void chick_sidestep(GameEntity* self)
{
    begin_sidestep(self, saved<chick_move_run>, is_shooting(self));
}

void chick_pain(GameEntity* self, GameEntity*, float, int damage)
{
    monster_done_dodge(self);
    // Comes before begin_pain, so the wounds are updated even by a hit that brings no cry and no
    // flinch.
    show_wounds(self);
    if (!begin_pain(self))
        return;
    play_sound(self, CHANNEL_VOICE, one_of_three(SOUND_PAIN1, SOUND_PAIN2, SOUND_PAIN3));
    // Asked after the cry, so a chick that will not flinch is still heard.
    if (too_tough_to_flinch())
        return;
    // The pain move takes the place of the attack, so chick_rerocket will not be reached to do
    // this.
    end_blind_fire(self);
    play_move(self,
              by_severity(damage, saved<chick_move_pain1>, saved<chick_move_pain2>, saved<chick_move_pain3>));
    stand_up_if_crouched(self);
}

void chick_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    // begin_dying is given no sound here because each entry in DEATHS brings its own.
    if (!gib_if_overkilled(self, damage, HUMANOID_GIBS) && begin_dying(self))
        react(self, DEATHS[random_below(std::ssize(DEATHS))]);
}

void chick_dead(GameEntity* self)
{
    lay_down_corpse(self, CHICK_CORPSE);
}

constexpr MonsterFamily CHICKS{
    .model = "models/monsters/bitch/tris.md2",
    .box = {{-16, -16, 0}, {16, 16, 56}},
    .sounds = {SOUND_LAUNCH, SOUND_RELOAD, SOUND_SIGHT, SOUND_PAIN1, SOUND_PAIN2, SOUND_PAIN3, SOUND_DEATH1,
               SOUND_DEATH2, SOUND_SLASH, SOUND_IDLE1, SOUND_IDLE2, "chick/chkatck2.wav",
               "chick/chkatck4.wav", "chick/chkfall1.wav", "chick/chksrch1.wav"},
    .first_move = saved<chick_move_stand>,
    .pain = saved<chick_pain>,
    .die = saved<chick_die>,
    .stand = saved<chick_stand>,
    .walk = saved<chick_walk>,
    .run = saved<chick_run>,
    .attack = saved<chick_attack>,
    .melee = saved<chick_melee>,
    .sight = saved<chick_sight>,
    .path_blocked = saved<blocked_shoot_or_ride>,
    .duck = saved<chick_duck>,
    .sidestep = saved<chick_sidestep>,
};

constexpr MonsterKind CHICK{
    .health = 175,
    .gib_limit = -70,
    .mass = 200,
    .can_blind_fire = true,
    .flames = 24,
    .respawn = saved<SP_monster_chick_normal>,
};

// The skin does more than colour the model: fire_blind reads it to choose the flame rocket.
constexpr MonsterKind FIRE_CHICK{
    .health = 250,
    .gib_limit = -70,
    .mass = 250,
    .skin = SKIN_FIRE,
    .can_blind_fire = true,
    .fireproof = true,
    .respawn = saved<SP_monster_chick_fire>,
};

} // namespace

void SP_monster_chick_normal(GameEntity* self)
{
    spawn_monster(self, CHICKS, CHICK);
}

void SP_monster_chick_fire(GameEntity* self)
{
    spawn_monster(self, CHICKS, FIRE_CHICK);
}

// Chooses between the two kinds. Each kind names its own spawn function for respawning, not this
// one, so a chick that comes back is not chosen anew.
void SP_monster_chick(GameEntity* self)
{
    spawn_common_or_rare(self, SP_monster_chick_normal, SP_monster_chick_fire);
}
