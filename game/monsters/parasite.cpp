// A four-legged runner whose only attack is to drain its enemy through a proboscis. How far that reaches is
// in ai/blocked.h, since a blocked parasite tries it too.
#include "game/monsters/parasite.h"

#include "game/core/damage.h"
#include "game/core/messages.h"
#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attack_check.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/blocked.h"
#include "game/monsters/ai/choice.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/spawning.h"

namespace {

constexpr const char* SOUND_PAIN1 = "parasite/parpain1.wav";
constexpr const char* SOUND_PAIN2 = "parasite/parpain2.wav";
constexpr const char* SOUND_DEATH = "parasite/pardeth1.wav";
constexpr const char* SOUND_LAUNCH = "parasite/paratck1.wav";
constexpr const char* SOUND_IMPACT = "parasite/paratck2.wav";
constexpr const char* SOUND_SUCK = "parasite/paratck3.wav";
constexpr const char* SOUND_REEL_IN = "parasite/paratck4.wav";
constexpr const char* SOUND_SIGHT = "parasite/parsght1.wav";
constexpr const char* SOUND_TAP = "parasite/paridle1.wav";
constexpr const char* SOUND_SCRATCH = "parasite/paridle2.wav";

// An attack that connects throughout does 5 in frame 41 and 2 in each of the ten frames from 42 to
// 51, 25 in all.
constexpr int IMPACT_DAMAGE = 5;
constexpr int DRAIN_DAMAGE = 2; // in each frame after the impact

constexpr int FRAME_DRAIN_IMPACT = 41;
// The sucking sound starts in this frame alone, though the draining lasts until frame 51.
constexpr int FRAME_DRAIN_SUCK = 42;

Think parasite_stand, parasite_tap, parasite_do_fidget, parasite_refidget, parasite_scratch, parasite_walk;
Think parasite_start_run, parasite_run, parasite_launch, parasite_drain_attack, parasite_reel_in,
    parasite_dead;

// Standing and moving

constexpr auto parasite_frames_stand = Frames<83, 99>(ai_stand).at({85, 87, 91, 93, 97, 99}, parasite_tap);
// Ends by calling parasite_stand, which starts the same move over.
constexpr MonsterMove parasite_move_stand{parasite_frames_stand, parasite_stand};

constexpr auto parasite_frames_start_fidget = Frames<100, 103>(ai_stand);
// Fidgeting is a chain of moves: this one leads to the scratching, parasite_refidget repeats that
// or goes on to the end move, and the end move returns to standing.
constexpr MonsterMove parasite_move_start_fidget{parasite_frames_start_fidget, parasite_do_fidget};

constexpr auto parasite_frames_fidget = Frames<104, 109>(ai_stand).at({104, 107}, parasite_scratch);
constexpr MonsterMove parasite_move_fidget{parasite_frames_fidget, parasite_refidget};

constexpr auto parasite_frames_end_fidget = Frames<110, 117>(ai_stand).at(110, parasite_scratch);
constexpr MonsterMove parasite_move_end_fidget{parasite_frames_end_fidget, parasite_stand};

// The change to the full walk is tied to the last frame here rather than to the end of the move,
// so it happens during that frame's step.
constexpr auto parasite_frames_start_walk = Frames<68, 69>(ai_walk, {0, 30}).at(69, parasite_walk);
constexpr MonsterMove parasite_move_start_walk{parasite_frames_start_walk};

constexpr auto parasite_frames_walk = Frames<70, 76>(ai_walk, {30, 30, 22, 19, 24, 28, 25});
constexpr MonsterMove parasite_move_walk{parasite_frames_walk, parasite_walk};

// Has the same frames and distances as the start of the walk but uses ai_run, and leads on to
// parasite_run.
constexpr auto parasite_frames_start_run = Frames<68, 69>(ai_run, {0, 30});
constexpr MonsterMove parasite_move_start_run{parasite_frames_start_run, parasite_run};

constexpr auto parasite_frames_run = Frames<70, 76>(ai_run, {30, 30, 22, 19, 24, 28, 25});
constexpr MonsterMove parasite_move_run{parasite_frames_run};

// Backs off 8 units in each of the first three frames, 24 in all, jumps in frame 72 and from frame
// 74 waits to land.
constexpr auto parasite_frames_jump_up =
    Frames<70, 75>(ai_move, {-8, -8, -8, 0, 0, 0}).at(72, monster_jump_high).at(74, monster_jump_wait_land);
constexpr MonsterMove parasite_move_jump_up{parasite_frames_jump_up, parasite_run};

constexpr auto parasite_frames_jump_down =
    Frames<70, 75>(ai_move).at(72, monster_jump_now).at(74, monster_jump_wait_land);
constexpr MonsterMove parasite_move_jump_down{parasite_frames_jump_down, parasite_run};

// The attack

constexpr auto parasite_frames_drain =
    Frames<39, 56>(ai_charge, {0, 0, 15, repeat(0, 4), -2, -2, -3, -2, 0, -1, 0, -2, -2, -3, 0})
        .at(39, parasite_launch)
        .during(FRAME_DRAIN_IMPACT, 51, parasite_drain_attack)
        .at(52, parasite_reel_in);
// Launch, drain and reeling in follow one another at frames 39, 41 to 51 and 52. The frames after
// that only move it before parasite_start_run takes over.
constexpr MonsterMove parasite_move_drain{parasite_frames_drain, parasite_start_run};

// Pain and death

constexpr auto parasite_frames_pain1 = Frames<57, 67>(ai_move, {repeat(0, 6), 6, 16, -6, -7, 0});
constexpr MonsterMove parasite_move_pain1{parasite_frames_pain1, parasite_start_run};

constexpr auto parasite_frames_death = Frames<32, 38>(ai_move);
constexpr MonsterMove parasite_move_death{parasite_frames_death, parasite_dead};

// The limits are 256 units down and 68 up; jump_if_it_helps picks from the two moves.
constexpr Jumps JUMPS{.max_down = 256,
                      .max_up = 68,
                      .down = saved<parasite_move_jump_down>,
                      .up = saved<parasite_move_jump_up>};

void parasite_stand(GameEntity* self)
{
    play_move(self, saved<parasite_move_stand>);
}

void parasite_tap(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_TAP, ATTENUATION_IDLE);
}

void parasite_idle(GameEntity* self)
{
    play_move(self, saved<parasite_move_start_fidget>);
}

void parasite_do_fidget(GameEntity* self)
{
    play_move(self, saved<parasite_move_fidget>);
}

void parasite_scratch(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_SCRATCH, ATTENUATION_IDLE);
}

void parasite_refidget(GameEntity* self)
{
    // Four times in five it scratches on, so a bout of fidgeting lasts five passes on average.
    play_move(self,
              random_fraction() <= 0.8F ? saved<parasite_move_fidget> : saved<parasite_move_end_fidget>);
}

void parasite_start_walk(GameEntity* self)
{
    play_move(self, saved<parasite_move_start_walk>);
}

// It may have seen an enemy in the very step that ends the start of its walk.
void parasite_walk(GameEntity* self)
{
    // If the sighting has already started another move, that move must not be overwritten by the
    // walk. This function also ends parasite_move_walk; the test fails there, and the walk is left
    // as it is.
    if (is_playing(self, parasite_move_start_walk))
        play_move(self, saved<parasite_move_walk>);
}

void parasite_start_run(GameEntity* self)
{
    // Begins with the two lead-in frames, while parasite_run goes straight to the running cycle.
    // Attacks and pain come back through here, jumps through parasite_run.
    stand_or_run(self, saved<parasite_move_stand>, saved<parasite_move_start_run>);
}

void parasite_run(GameEntity* self)
{
    stand_or_run(self, saved<parasite_move_stand>, saved<parasite_move_run>);
}

void parasite_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_SIGHT);
}

// With something in the way it starts all the same, in the hope that the line clears.
bool parasite_checkattack(GameEntity* self)
{
    // The general check has to agree first; an enemy beyond the proboscis then still rules the
    // attack out.
    if (!M_CheckAttack(self) || !drain_reaches_enemy(self))
        return false;
    if (!drain_line_is_clear(self))
        attack_though_blocked(self);
    return true;
}

void parasite_attack(GameEntity* self)
{
    play_move(self, saved<parasite_move_drain>);
}

void parasite_launch(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_LAUNCH);
}

void parasite_drain_attack(GameEntity* self)
{
    // Tested anew in each draining frame. An enemy that slips away is spared for those frames
    // only, and is drained again if it comes back in reach before frame 51.
    if (!drain_reaches_enemy(self) || !drain_line_is_clear(self))
        return;
    GameEntity* victim = self->enemy;
    // The impact belongs to frame 41 alone. If the enemy is out of reach then, later frames still
    // drain 2 each, but the 5 points and the impact sound are lost.
    const bool is_impact = self->s.frame == FRAME_DRAIN_IMPACT;
    if (is_impact)
        play_sound(victim, CHANNEL_AUTO, SOUND_IMPACT);
    else if (self->s.frame == FRAME_DRAIN_SUCK)
        play_sound(self, CHANNEL_WEAPON, SOUND_SUCK);

    const Vec3 start = drain_start(self);
    // The beam is drawn again in each frame that drains, from the current start to the victim's
    // current origin, so it follows both of them.
    show_beam(TEMP_CABLE, self, start, victim->s.origin, those_seeing(self->s.origin));
    // Comes last, after the sound and the beam have used the victim, because the damage may kill
    // it. The direction points from the victim back to the parasite, and the flag keeps the drain
    // from pushing it.
    T_Damage(victim, {.inflictor = self,
                      .attacker = self,
                      .dir = start - victim->s.origin,
                      .point = victim->s.origin,
                      .damage = is_impact ? IMPACT_DAMAGE : DRAIN_DAMAGE,
                      .flags = DMGFLAG_NO_KNOCKBACK});
}

void parasite_reel_in(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_REEL_IN);
}

bool parasite_blocked(GameEntity* self, float dist)
{
    // Tried in order, stopping at the first that succeeds: draining from where it stands, jumping,
    // then using a platform.
    return blocked_checkshot(self) || jump_if_it_helps(self, JUMPS) || blocked_checkplat(self, dist);
}

void parasite_pain(GameEntity* self, GameEntity*, float, int)
{
    // There is one pain move, so only the sound varies. Without a flinch neither is started, and
    // an attack under way goes on.
    if (begin_flinch(self))
        react(self, {one_of_two(SOUND_PAIN1, SOUND_PAIN2), saved<parasite_move_pain1>});
}

void parasite_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    // A gibbed parasite leaves at once, without begin_dying or the death move; so does one for
    // which begin_dying returns false.
    if (gib_if_overkilled(self, damage, HUMANOID_GIBS) || !begin_dying(self, SOUND_DEATH))
        return;
    play_move(self, saved<parasite_move_death>);
}

void parasite_dead(GameEntity* self)
{
    lay_down_corpse(self);
}

// Both the walk and the run are entered through their starting moves, so the two lead-in frames
// come before either cycle.
constexpr MonsterFamily PARASITES{
    .model = "models/monsters/parasite/tris.md2",
    .box = {{-16, -16, -24}, {16, 16, 24}},
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_DEATH, SOUND_LAUNCH, SOUND_IMPACT, SOUND_SUCK, SOUND_REEL_IN,
               SOUND_SIGHT, SOUND_TAP, SOUND_SCRATCH, "parasite/parsrch1.wav"},
    .first_move = saved<parasite_move_stand>,
    .pain = saved<parasite_pain>,
    .die = saved<parasite_die>,
    .stand = saved<parasite_stand>,
    .idle = saved<parasite_idle>,
    .walk = saved<parasite_start_walk>,
    .run = saved<parasite_start_run>,
    .attack = saved<parasite_attack>,
    .sight = saved<parasite_sight>,
    .checkattack = saved<parasite_checkattack>,
    .path_blocked = saved<parasite_blocked>,
};

// From full health to the gib limit is a span of 225 points: 175 above zero and 50 below.
constexpr MonsterKind PARASITE{
    .health = 175,
    .gib_limit = -50,
    .mass = 250,
    .respawn = saved<SP_monster_parasite>,
};

} // namespace

void SP_monster_parasite(GameEntity* self)
{
    spawn_monster(self, PARASITES, PARASITE);
}
