// Harmless prisoners who stand about, scream, crawl, lie down, or hang on a wall.
#include "game/monsters/insane.h"

#include "game/core/sound.h"
#include "game/core/text.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/choice.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/spawning.h"
#include "game/records/globals.h"

namespace {

// Spawn flags decide how a prisoner behaves, and the moves then keep themselves going: frame calls
// and end functions roll dice to choose the next one. A standing prisoner may go down through
// insane_checkdown, lies there through insane_onground, and may rise again through insane_checkup.
// Walking and running share move_on, while a crucified prisoner switches between two moves on its
// wall. Pain and death look at the current frame to tell whether the body is up or on the floor.
constexpr std::uint32_t INSANESPAWN_CRAWL = 0x4;
constexpr std::uint32_t INSANESPAWN_CRUCIFIED = 0x8;
// Holds a prisoner down for good only together with INSANESPAWN_CRAWL; see never_gets_up.
constexpr std::uint32_t INSANESPAWN_STAY_DOWN = 0x10;
constexpr std::uint32_t INSANESPAWN_STAY_UP = 0x20;

constexpr const char* SOUND_FIST = "insane/insane11.wav";
constexpr const char* SOUND_SHAKE = "insane/insane5.wav";
constexpr const char* SOUND_MOAN = "insane/insane7.wav";
constexpr const char* SCREAMS[] = {"insane/insane1.wav", "insane/insane2.wav", "insane/insane3.wav",
                                   "insane/insane4.wav", "insane/insane6.wav", "insane/insane8.wav",
                                   "insane/insane9.wav", "insane/insane10.wav"};
constexpr int PAIN_CRIES = 2; // for each band of health
constexpr int DEATH_CRIES = 4;
constexpr int SKINS = 3;

// Flat against the wall: 32 wide and 32 high, but only 8 deep.
constexpr Box CRUCIFIED_BOX{{-16, 0, 0}, {16, 8, 32}};

// Belongs to the jump down, frames 95 to 99, and comes just before the lying frames begin at 99.
// Up to frame 97 the prisoner still counts as standing.
constexpr int FRAME_HITS_FLOOR = 98;

Think insane_stand, insane_checkdown, insane_onground, insane_checkup, insane_walk, insane_run, insane_cross;
Think insane_fist, insane_shake, insane_moan, insane_scream, insane_dead;

// Standing and lying

constexpr auto insane_frames_stand_normal = Frames<59, 64>(ai_stand).at(64, insane_checkdown);
// insane_checkdown sits on the last frame, so each pass gives one chance of going down; if it does
// nothing, insane_stand picks a stance again.
constexpr MonsterMove insane_move_stand_normal{insane_frames_stand_normal, insane_stand};

constexpr auto insane_frames_stand_insane =
    Frames<64, 93>(ai_stand).at(64, insane_shake).at(93, insane_checkdown);
constexpr MonsterMove insane_move_stand_insane{insane_frames_stand_insane, insane_stand};

constexpr auto insane_frames_uptodown =
    Frames<0, 39>(ai_move, {repeat(0, 20), 2.7, 4.1, 6, 7.6, 3.6, repeat(0, 15)})
        .at(7, insane_moan)
        .at({27, 33}, insane_fist);
// The slow way down, 40 frames against 5 for the jump. Both carry the body about 24 forward.
constexpr MonsterMove insane_move_uptodown{insane_frames_uptodown, insane_onground};

constexpr auto insane_frames_jumpdown = Frames<95, 99>(ai_move, {0.2, 11.5, 5.1, 7.1, 0});
constexpr MonsterMove insane_move_jumpdown{insane_frames_jumpdown, insane_onground};

constexpr auto insane_frames_down = Frames<99, 159>(ai_move, {repeat(0, 11), -1.7, -1.6, repeat(0, 38), 0.5,
                                                              0, -0.2, 0, 0.2, 0.4, 0.6, 0.8, 0.7, 0})
                                        .at(115, insane_fist)
                                        .at(132, insane_moan)
                                        .at(152, insane_scream)
                                        .at(159, insane_checkup);
constexpr MonsterMove insane_move_down{insane_frames_down, insane_onground};

constexpr auto insane_frames_downtoup =
    Frames<40, 58>(ai_move, {-0.7, -1.2, -1.5, -4.5, -3.5, -0.2, 0, -1.3, -3, -2, repeat(0, 3), -3.3, -1.6,
                             -0.3, repeat(0, 3)});
// Steps back 23.1 in all, which nearly undoes the way forward made while going down.
constexpr MonsterMove insane_move_downtoup{insane_frames_downtoup, insane_stand};

constexpr auto insane_frames_cross = Frames<252, 266>(ai_move).at(252, insane_moan);
constexpr MonsterMove insane_move_cross{insane_frames_cross, insane_cross};

constexpr auto insane_frames_struggle_cross = Frames<267, 281>(ai_move).at(267, insane_scream);
constexpr MonsterMove insane_move_struggle_cross{insane_frames_struggle_cross, insane_cross};

// Moving. A prisoner's run is no faster than its walk.

constexpr auto insane_frames_walk_normal =
    Frames<160, 172>(ai_walk, {0, 2.5, 3.5, 1.7, 2.3, 2.4, 2.2, 4.2, 5.6, 3.3, 2.4, 0.9, 0})
        .at(160, insane_scream);
constexpr MonsterMove insane_move_walk_normal{insane_frames_walk_normal, insane_walk};
// Same frames as the walk, but a different end function: with a single move for both, a running
// prisoner would drop back to walking after one cycle.
constexpr MonsterMove insane_move_run_normal{insane_frames_walk_normal, insane_run};

constexpr auto insane_frames_walk_insane =
    Frames<173, 198>(ai_walk, {0, 3.4, 3.6, 2.9, 2.2, 2.6, 0,   0.7, 4.8, 5.3, 1.1, 2,   0.5,
                               0, 0,   4.9, 6.7, 3.8, 2,   0.2, 0,   3.4, 6.4, 5,   1.8, 0})
        .at(173, insane_scream);
constexpr MonsterMove insane_move_walk_insane{insane_frames_walk_insane, insane_walk};
constexpr MonsterMove insane_move_run_insane{insane_frames_walk_insane, insane_run};

constexpr auto insane_frames_crawl =
    Frames<227, 235>(ai_walk, {0, 1.5, 2.1, 3.6, 2, 0.9, 3, 3.4, 2.4}).at(227, insane_scream);
// No end function, unlike the upright gaits: a crawler has one gait, so there is nothing to choose
// anew after each cycle.
constexpr MonsterMove insane_move_crawl{insane_frames_crawl};
constexpr MonsterMove insane_move_runcrawl{insane_frames_crawl};

// Pain and death

constexpr auto insane_frames_stand_pain = Frames<199, 209>(ai_move);
constexpr MonsterMove insane_move_stand_pain{insane_frames_stand_pain, insane_run};

constexpr auto insane_frames_crawl_pain = Frames<236, 244>(ai_move);
// move_on recognises the end of this flinch by its last frame, 244.
constexpr MonsterMove insane_move_crawl_pain{insane_frames_crawl_pain, insane_run};

constexpr auto insane_frames_stand_death = Frames<210, 226>(ai_move);
constexpr MonsterMove insane_move_stand_death{insane_frames_stand_death, insane_dead};

constexpr auto insane_frames_crawl_death = Frames<245, 251>(ai_move);
constexpr MonsterMove insane_move_crawl_death{insane_frames_crawl_death, insane_dead};

bool is_crucified(const GameEntity* self)
{
    return self->spawnflags & INSANESPAWN_CRUCIFIED;
}

// Needs both flags. With just one of them insane_stand still plays a standing move, and
// insane_checkup may let the prisoner rise.
bool never_gets_up(const GameEntity* self)
{
    return (self->spawnflags & INSANESPAWN_CRAWL) && (self->spawnflags & INSANESPAWN_STAY_DOWN);
}

// Goes by the frame and not by the spawn flags, since a prisoner without any flags may be lying
// down too. Frame 98 needs its own test because it is in neither of the two moves.
bool is_on_the_floor(const GameEntity* self)
{
    const int frame = self->s.frame;
    return frame == FRAME_HITS_FLOOR || insane_move_down.contains(frame) || insane_move_crawl.contains(frame);
}

// All cries share the voice channel, so a new one cuts off the one before. The idle attenuation
// keeps them from carrying far.
void utter(GameEntity* self, const char* sound)
{
    play_sound(self, CHANNEL_VOICE, sound, ATTENUATION_IDLE);
}

void insane_fist(GameEntity* self)
{
    utter(self, SOUND_FIST);
}

void insane_shake(GameEntity* self)
{
    utter(self, SOUND_SHAKE);
}

void insane_moan(GameEntity* self)
{
    utter(self, SOUND_MOAN);
}

void insane_scream(GameEntity* self)
{
    utter(self, SCREAMS[random_below(std::ssize(SCREAMS))]);
}

// The wall is tested first, so it wins over any other flags that are set.
void insane_stand(GameEntity* self)
{
    if (is_crucified(self)) {
        play_move(self, saved<insane_move_cross>);
        // Set here as well because the spawn function gives this flag only for
        // INSANESPAWN_STAY_DOWN.
        self->monster.ai_flags |= AIFLAG_HOLD_GROUND;
    } else if (never_gets_up(self)) {
        play_move(self, saved<insane_move_down>);
    } else {
        play_move(self, one_of_two(saved<insane_move_stand_normal>, saved<insane_move_stand_insane>));
    }
}

void insane_checkdown(GameEntity* self)
{
    // A 30% chance at the end of each standing move, and none at all for those who must stay up.
    if (!(self->spawnflags & INSANESPAWN_STAY_UP) && random_fraction() < 0.3F)
        play_move(self, one_of_two(saved<insane_move_uptodown>, saved<insane_move_jumpdown>));
}

void insane_onground(GameEntity* self)
{
    play_move(self, saved<insane_move_down>);
}

void insane_checkup(GameEntity* self)
{
    // When this does nothing, insane_onground plays the lying move again, so a prisoner who can
    // rise stays down for two passes on average.
    if (!never_gets_up(self) && random_fraction() < 0.5F)
        play_move(self, saved<insane_move_downtoup>);
}

void insane_cross(GameEntity* self)
{
    // One time in five it struggles and screams instead of moaning.
    play_move(self, random_fraction() < 0.8F ? saved<insane_move_cross> : saved<insane_move_struggle_cross>);
}

void move_on(GameEntity* self, Move crawling, Move normal, Move insane)
{
    // Called as the end function of the crawling flinch, insane_run finds the frame still at 244.
    // A prisoner told to stay down then lies still instead of moving off, and insane_onground
    // keeps it there.
    if ((self->spawnflags & INSANESPAWN_STAY_DOWN) && self->s.frame == insane_move_crawl_pain.last_frame)
        play_move(self, saved<insane_move_down>);
    else
        play_move(self, self->spawnflags & INSANESPAWN_CRAWL ? crawling : one_of_two(normal, insane));
}

// Also the end function of both walks, so the gait is drawn again after every cycle.
void insane_walk(GameEntity* self)
{
    move_on(self, saved<insane_move_crawl>, saved<insane_move_walk_normal>, saved<insane_move_walk_insane>);
}

void insane_run(GameEntity* self)
{
    move_on(self, saved<insane_move_runcrawl>, saved<insane_move_run_normal>, saved<insane_move_run_insane>);
}

// The number that stands for this much health in the names of a player's cries.
int health_band(int health)
{
    // The bounds are strict: 24 gives 25, but 25 already gives 50, and 75 or more gives 100. Zero
    // and below fall into the lowest band.
    return health < 25 ? 25 : health < 50 ? 50 : health < 75 ? 75 : 100;
}

void insane_pain(GameEntity* self, GameEntity*, float, int)
{
    if (!begin_pain(self))
        return;
    // At 60 health this plays pain75_1 or pain75_2.
    utter(self, va("player/male/pain%i_%i.wav", health_band(self->health), 1 + random_below(PAIN_CRIES)));
    // Comes after the cry, so a prisoner too tough to flinch is still heard.
    if (too_tough_to_flinch())
        return;
    if (is_crucified(self))
        play_move(self, saved<insane_move_struggle_cross>);
    else
        play_move(self,
                  is_on_the_floor(self) ? saved<insane_move_crawl_pain> : saved<insane_move_stand_pain>);
}

void insane_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    if (gib_if_overkilled(self, damage, HUMANOID_GIBS, ATTENUATION_IDLE) || !begin_dying(self))
        return;
    utter(self, va("player/male/death%i.wav", 1 + random_below(DEATH_CRIES)));
    // There is no death move on the wall. The body goes straight to its final state and keeps the
    // pose it had.
    if (is_crucified(self))
        insane_dead(self);
    else
        play_move(self,
                  is_on_the_floor(self) ? saved<insane_move_crawl_death> : saved<insane_move_stand_death>);
}

void insane_dead(GameEntity* self)
{
    if (!is_crucified(self)) {
        lay_down_for_good(self);
        return;
    }
    self->flags |= ENTFLAG_FLY; // it stays on its wall
    self->svflags |= SVFLAG_DEADMONSTER;
    // With no next think time the engine stops calling it, which also freezes the animation.
    self->think_time = 0;
    gi.linkentity(self);
}

// No attack or sight callback is set, so neither does anything of this file's own.
constexpr MonsterFamily PRISONERS{
    .model = "models/monsters/insane/tris.md2",
    .ai_flags = AIFLAG_FRIENDLY,
    .sounds = {SOUND_FIST, SOUND_SHAKE, SOUND_MOAN, SCREAMS[0], SCREAMS[1], SCREAMS[2], SCREAMS[3],
               SCREAMS[4], SCREAMS[5], SCREAMS[6], SCREAMS[7]},
    .first_move = saved<insane_move_stand_normal>,
    .pain = saved<insane_pain>,
    .die = saved<insane_die>,
    .stand = saved<insane_stand>,
    .walk = saved<insane_walk>,
    .run = saved<insane_run>,
};

// Unlike the hover and the infantry, it names no respawn function.
constexpr MonsterKind PRISONER{
    .health = 100,
    .gib_limit = -50,
    .mass = 300,
    .flames = flames_below(12),
};

} // namespace

void SP_misc_insane(GameEntity* self)
{
    // A copy, because PRISONERS is constant and the changes below apply to this one prisoner.
    MonsterFamily family = PRISONERS;
    if (self->spawnflags & INSANESPAWN_STAY_DOWN)
        family.ai_flags |= AIFLAG_HOLD_GROUND;
    if (is_crucified(self)) {
        family.box = CRUCIFIED_BOX;
        // Started as a flyer so that it stays at its height instead of being set down on the
        // floor; without knockback, hits cannot push it off the wall.
        family.start = flymonster_start;
        family.flags = ENTFLAG_NO_KNOCKBACK;
    }
    // The skin, one of 0 to 2, is drawn only after a successful spawn, so the entity is left alone
    // when spawning fails. The crucified keep the skin they have.
    if (spawn_monster(self, family, PRISONER) && !is_crucified(self))
        self->s.skinnum = random_below(SKINS);
}
