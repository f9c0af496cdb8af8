// A spike and a club. Once pain has enraged it, it strikes on the run, again and again.
#include "game/monsters/berserk.h"

#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/blocked.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/dodging.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/spawning.h"

namespace {

constexpr const char* SOUND_PAIN = "berserk/berpain2.wav";
constexpr const char* SOUND_DEATH = "berserk/berdeth2.wav";
constexpr const char* SOUND_IDLE = "berserk/beridle1.wav";
constexpr const char* SOUND_SWING = "berserk/attack.wav";
constexpr const char* SOUND_SEARCH = "berserk/bersrch1.wav";
constexpr const char* SOUND_SIGHT = "berserk/sight.wav";

// The club hits 5 points harder than the spike and 20 units higher, with the same dice and kick.
constexpr MeleeBlow SPIKE{.height = -24, .damage = 15, .dice = 6, .kick = 400};
constexpr MeleeBlow CLUB{.limb = LIMB_LEFT, .height = -4, .damage = 20, .dice = 6, .kick = 400};

constexpr int STAGGERING_DAMAGE = 20;
constexpr int FELLING_DAMAGE = 50;

// Declared ahead because the moves below name these functions, while the functions name the moves
// in turn.
Think berserk_stand, berserk_fidget, berserk_run, berserk_dead;
Think berserk_swing, berserk_attack_spike, berserk_attack_club, berserk_reattack;

// Standing and moving

constexpr auto berserk_frames_stand = Frames<0, 4>(ai_stand).at(0, berserk_fidget);
// With no function to call at its end this move goes round until another replaces it, so the
// chance to fidget comes back at every frame 0.
constexpr MonsterMove berserk_move_stand{berserk_frames_stand};

constexpr auto berserk_frames_stand_fidget = Frames<5, 24>(ai_stand);
constexpr MonsterMove berserk_move_stand_fidget{berserk_frames_stand_fidget, berserk_stand};

// One distance for each frame: eleven for 25 to 35, which add up to 68.8 units a cycle. Adding or
// dropping a frame means doing the same to the list.
constexpr auto berserk_frames_walk =
    Frames<25, 35>(ai_walk, {9.1, 6.3, 4.9, 6.7, 6, 8.2, 7.2, 6.1, 4.9, 4.7, 4.7});
constexpr MonsterMove berserk_move_walk{berserk_frames_walk};

// Serves as the sidestep too, which is why frame 39 ends a dodge: by then the monster has run
// clear for three frames.
constexpr auto berserk_frames_run1 =
    Frames<36, 41>(ai_run, {21, 11, 21, 25, 18, 19}).at(39, monster_done_dodge);
constexpr MonsterMove berserk_move_run1{berserk_frames_run1};

constexpr auto berserk_frames_runb1 = Frames<115, 120>(ai_run, {11, 21, 11, 21, 25, 18});
constexpr MonsterMove berserk_move_runb1{berserk_frames_runb1};

// The leap down. It borrows the running frames, but the jump itself moves the monster: it takes
// off at 38 and waits for the ground at 40.
constexpr auto berserk_frames_jump =
    Frames<36, 41>(ai_move).at(38, monster_jump_now).at(40, monster_jump_wait_land);
constexpr MonsterMove berserk_move_jump{berserk_frames_jump, berserk_run};

// The leap up backs off first, 8 units and then 4, to gain room before the take-off at 38.
constexpr auto berserk_frames_jump2 =
    Frames<36, 41>(ai_move, {-8, -4, repeat(0, 4)}).at(38, monster_jump_now).at(40, monster_jump_wait_land);
constexpr MonsterMove berserk_move_jump2{berserk_frames_jump2, berserk_run};

// Attacks

constexpr auto berserk_frames_attack_spike =
    Frames<76, 83>(ai_charge).at(78, berserk_swing).at(79, berserk_attack_spike);
constexpr MonsterMove berserk_move_attack_spike{berserk_frames_attack_spike, berserk_run};

// The swing is heard four frames before the blow lands at 92; the spike's comes only one frame
// ahead.
constexpr auto berserk_frames_attack_club =
    Frames<84, 95>(ai_charge).at(88, berserk_swing).at(92, berserk_attack_club);
constexpr MonsterMove berserk_move_attack_club{berserk_frames_attack_club, berserk_run};

// The raging attack deals the club's blow while covering 96.7 units in seven frames. The last
// frame asks whether to strike again; if not, berserk_run takes over.
constexpr auto berserk_frames_attack_running = Frames<121, 127>(ai_charge, {19, 3.7, 2.6, 19, 25, 19.6, 7.8})
                                                   .at(122, berserk_swing)
                                                   .at(125, berserk_attack_club)
                                                   .at(127, berserk_reattack);
constexpr MonsterMove berserk_move_attack_running{berserk_frames_attack_running, berserk_run};

// Pain and death

constexpr auto berserk_frames_pain1 = Frames<199, 202>(ai_move);
constexpr MonsterMove berserk_move_pain1{berserk_frames_pain1, berserk_run};

constexpr auto berserk_frames_pain2 = Frames<203, 222>(ai_move);
constexpr MonsterMove berserk_move_pain2{berserk_frames_pain2, berserk_run};

constexpr auto berserk_frames_death1 = Frames<223, 235>(ai_move);
constexpr MonsterMove berserk_move_death1{berserk_frames_death1, berserk_dead};

constexpr auto berserk_frames_death2 = Frames<236, 243>(ai_move);
constexpr MonsterMove berserk_move_death2{berserk_frames_death2, berserk_dead};

// Limits in units for berserk_blocked: it drops as far as 256 but climbs no more than 40.
constexpr Jumps JUMPS{
    .max_down = 256, .max_up = 40, .down = saved<berserk_move_jump>, .up = saved<berserk_move_jump2>};

void berserk_stand(GameEntity* self)
{
    play_move(self, saved<berserk_move_stand>);
}

void berserk_fidget(GameEntity* self)
{
    // Most rounds of the stand end here without a fidget. The fidget itself leads back to
    // berserk_stand.
    if (!feels_like_fidgeting(self, 0.15F))
        return;
    play_move(self, saved<berserk_move_stand_fidget>);
    play_sound(self, CHANNEL_WEAPON, SOUND_IDLE, ATTENUATION_IDLE);
}

void berserk_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
}

void berserk_search(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SEARCH);
}

void berserk_walk(GameEntity* self)
{
    play_move(self, saved<berserk_move_walk>);
}

// In its rage it even leaves a post.
void berserk_run(GameEntity* self)
{
    // Jumps, attacks and pain all come back through this function, so a dodge that one of them cut
    // short is closed here.
    monster_done_dodge(self);
    if (has_ai_flag(self, AIFLAG_ENRAGED))
        play_move(self, saved<berserk_move_runb1>);
    else
        stand_or_run(self, saved<berserk_move_stand>, saved<berserk_move_run1>);
}

void berserk_melee(GameEntity* self)
{
    monster_done_dodge(self);
    // Rage replaces the choice of weapon: the spike is used only by a calm berserker, which picks
    // either blow with equal chance.
    if (has_ai_flag(self, AIFLAG_ENRAGED))
        play_move(self, saved<berserk_move_attack_running>);
    else
        play_move(self,
                  random_below(2) == 0 ? saved<berserk_move_attack_spike> : saved<berserk_move_attack_club>);
}

void berserk_swing(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_SWING);
}

void berserk_attack_spike(GameEntity* self)
{
    strike(self, SPIKE);
}

void berserk_attack_club(GameEntity* self)
{
    strike(self, CLUB);
}

void berserk_reattack(GameEntity* self)
{
    // Needs a living enemy still within reach, and then goes on nine times in ten; three more
    // rounds in a row have a chance of about 0.73.
    if (has_live_enemy(self) && enemy_in_melee_range(self) && random_fraction() <= 0.9F)
        restart_move(self, saved<berserk_move_attack_running>);
    else
        berserk_run(self);
}

void berserk_sidestep(GameEntity* self)
{
    // Switching to the run in the middle of a leap would drop the frame that waits for the
    // landing.
    if (!is_playing(self, berserk_move_jump, berserk_move_jump2))
        play_move(self, saved<berserk_move_run1>);
}

bool berserk_blocked(GameEntity* self, float dist)
{
    // A platform is tried only when no jump helps.
    return jump_if_it_helps(self, JUMPS) || blocked_checkplat(self, dist);
}

void enrage(GameEntity* self)
{
    // A wound without an enemy to blame leaves it calm. Nothing here takes the flag away again, so
    // the rage lasts through later moves.
    if (has_enemy(self))
        self->monster.ai_flags |= AIFLAG_ENRAGED;
}

void berserk_pain(GameEntity* self, GameEntity*, float, int damage)
{
    // Comes before the early returns, so that a badly wounded berserker is enraged even when it
    // shows no pain.
    if (show_wounds(self))
        enrage(self);
    if (!begin_pain(self))
        return;
    play_sound(self, CHANNEL_VOICE, SOUND_PAIN);
    // It has cried out by now; only the flinch is skipped, and with it the second way into rage.
    if (too_tough_to_flinch())
        return;

    monster_done_dodge(self);
    // The long stagger takes 20 frames against 4 for the flinch. Damage of 19 always gives the
    // flinch, 20 or more the stagger half the time. Since both moves end in berserk_run, a
    // staggered berserker with an enemy comes out of it in its enraged run.
    if (damage >= STAGGERING_DAMAGE && random_fraction() >= 0.5F) {
        play_move(self, saved<berserk_move_pain2>);
        enrage(self);
    } else {
        play_move(self, saved<berserk_move_pain1>);
    }
}

void berserk_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    // The order matters: a body blown to gibs must not start to die as well, and the falling move
    // is played only if begin_dying agrees. A last blow of 50 or more gives the longer fall, 13
    // frames instead of 8.
    if (!gib_if_overkilled(self, damage, HUMANOID_GIBS) && begin_dying(self, SOUND_DEATH))
        play_move(self, damage >= FELLING_DAMAGE ? saved<berserk_move_death1> : saved<berserk_move_death2>);
}

// Both deaths end here, once the last frame has been shown.
void berserk_dead(GameEntity* self)
{
    lay_down_corpse(self);
}

// It has no ranged attack and no duck, so spawn_monster gives it M_MonsterDodge for the sidestep
// alone. The box, scale and walking start are the defaults.
constexpr MonsterFamily BERSERKERS{
    .model = "models/monsters/berserk/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_DEATH, SOUND_IDLE, SOUND_SWING, SOUND_SEARCH, SOUND_SIGHT},
    .first_move = saved<berserk_move_stand>,
    .pain = saved<berserk_pain>,
    .die = saved<berserk_die>,
    .stand = saved<berserk_stand>,
    .search = saved<berserk_search>,
    .walk = saved<berserk_walk>,
    .run = saved<berserk_run>,
    .melee = saved<berserk_melee>,
    .sight = saved<berserk_sight>,
    .path_blocked = saved<berserk_blocked>,
    .sidestep = saved<berserk_sidestep>,
};

// From full health it takes 300 damage to reach the gib limit of -60.
constexpr MonsterKind BERSERKER{
    .health = 240,
    .gib_limit = -60,
    .mass = 250,
    .respawn = saved<SP_monster_berserk>,
};

} // namespace

void SP_monster_berserk(GameEntity* self)
{
    // The result can be ignored because nothing follows; code added after this must first check
    // it, since a refused monster is already freed.
    spawn_monster(self, BERSERKERS, BERSERKER);
}
