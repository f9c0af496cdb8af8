// The flyer, with wing blasters and blades, and the kamikaze, which dives at its enemy and explodes.
// Their mass alone tells them apart.
#include "game/monsters/flyer.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/blocked.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/spawning.h"
#include "game/monsters/ai/weapons.h"

namespace {

// Runs two monsters on one family of functions, which branch on mass. The flyer shoots, slashes
// and flinches; the kamikaze sends running, shooting and melee alike into a dive. During the dive
// every frame checks the way ahead, switching between a fast straight move and a slower search,
// until the kamikaze is close enough to explode. The explosion hurts the enemy directly and then
// kills the kamikaze through the ordinary route for a death. Both die without leaving remains.
constexpr const char* SOUND_SIGHT = "flyer/flysght1.wav";
constexpr const char* SOUND_IDLE = "flyer/flysrch1.wav";
constexpr const char* SOUND_PAIN1 = "flyer/flypain1.wav";
constexpr const char* SOUND_PAIN2 = "flyer/flypain2.wav";
constexpr const char* SOUND_SLASH = "flyer/flyatck2.wav";
constexpr const char* SOUND_BLADES = "flyer/flyatck1.wav";
constexpr const char* SOUND_DEATH = "flyer/flydeth1.wav";

// Used for the monster's own size and again in flyer_canassalt, so the path tested is as wide as
// the body that must fit through it.
constexpr Box FLYER_BOX{{-16, -16, -24}, {16, 16, 16}};
// Also the dividing line between the two kinds: a flyer has exactly this mass, and a kamikaze must
// have more.
constexpr int FLYER_MASS = 50;

constexpr Missile BOLT{.damage = 1, .speed = 1000};
constexpr int BOLTS_PER_GLOW = 3;
constexpr int SLASH_DAMAGE = 5;
constexpr float BLAST_RANGE = 90; // between the origins
constexpr int BLAST_DAMAGE = 50;

// Both the start of the firing frames and the zero point for counting glowing bolts.
constexpr int FRAME_FIRST_BOLT = 82;

Think flyer_run, flyer_fireleft, flyer_fireright, flyer_pop_blades, flyer_loop_melee, flyer_check_melee;
Think flyer_slash_left, flyer_slash_right, flyer_kamikaze, flyer_kamikaze_check, flyer_kamikaze_check2;

// Standing and moving

constexpr auto flyer_frames_stand = Frames<13, 57>(ai_stand);
constexpr MonsterMove flyer_move_stand{flyer_frames_stand};

constexpr auto flyer_frames_walk = Frames<13, 57>(ai_walk, 5);
constexpr MonsterMove flyer_move_walk{flyer_frames_walk};

constexpr auto flyer_frames_run = Frames<13, 57>(ai_run, 10);
constexpr MonsterMove flyer_move_run{flyer_frames_run};

// Attacks

constexpr auto flyer_frames_attack2 = Frames<79, 95>(ai_charge, {0, 0, 0, repeat(-10, 8), repeat(0, 6)})
                                          .at({FRAME_FIRST_BOLT, 84, 86, 88}, flyer_fireleft)
                                          .at({83, 85, 87, 89}, flyer_fireright);
// Backs away at 10 a frame during frames 82 to 89, the same eight frames that fire. The left wing
// takes the even frames and the right wing the odd ones.
constexpr MonsterMove flyer_move_attack2{flyer_frames_attack2, flyer_run};

constexpr auto flyer_frames_attack3 = Frames<79, 95>(ai_charge, 10)
                                          .at({FRAME_FIRST_BOLT, 84, 86, 88}, flyer_fireleft)
                                          .at({83, 85, 87, 89}, flyer_fireright);
// The same eight bolts, but moving forward at 10 through all seventeen frames.
constexpr MonsterMove flyer_move_attack3{flyer_frames_attack3, flyer_run};

constexpr auto flyer_frames_start_melee = Frames<58, 63>(ai_charge).at(58, flyer_pop_blades);
constexpr MonsterMove flyer_move_start_melee{flyer_frames_start_melee, flyer_loop_melee};

constexpr auto flyer_frames_loop_melee =
    Frames<64, 75>(ai_charge).at(66, flyer_slash_left).at(71, flyer_slash_right);
// One pass gives a slash from each wing, at frames 66 and 71, and then flyer_check_melee decides
// on another.
constexpr MonsterMove flyer_move_loop_melee{flyer_frames_loop_melee, flyer_check_melee};

constexpr auto flyer_frames_end_melee = Frames<76, 78>(ai_charge);
constexpr MonsterMove flyer_move_end_melee{flyer_frames_end_melee, flyer_run};

// The dive, and the search for a clear line to dive along

constexpr auto flyer_frames_kamikaze = Frames<120, 124>(ai_charge, 40).during(120, 124, flyer_kamikaze_check);
// Covers 40 a frame and is checked on every frame. If all five frames pass without a decision,
// flyer_kamikaze looks at the path again and chooses the next move.
constexpr MonsterMove flyer_move_kamikaze{flyer_frames_kamikaze, flyer_kamikaze};

constexpr auto flyer_frames_kamikaze_look =
    Frames<120, 124>(ai_run, 25).during(120, 124, flyer_kamikaze_check2);
// Moves with ai_run at 25 instead of charging at 40, as a straight charge is no use while
// something stands between.
constexpr MonsterMove flyer_move_kamikaze_look{flyer_frames_kamikaze_look, flyer_kamikaze};

// Pain

constexpr auto flyer_frames_pain1 = Frames<134, 142>(ai_move);
constexpr MonsterMove flyer_move_pain1{flyer_frames_pain1, flyer_run};

constexpr auto flyer_frames_pain2 = Frames<143, 146>(ai_move);
constexpr MonsterMove flyer_move_pain2{flyer_frames_pain2, flyer_run};

constexpr auto flyer_frames_pain3 = Frames<147, 150>(ai_move);
constexpr MonsterMove flyer_move_pain3{flyer_frames_pain3, flyer_run};

// The choice in flyer_pain takes its range from the size of this array, so a pain added here is
// picked without further change.
constexpr Reaction PAINS[] = {{SOUND_PAIN1, saved<flyer_move_pain1>},
                              {SOUND_PAIN2, saved<flyer_move_pain2>},
                              {SOUND_PAIN1, saved<flyer_move_pain3>}};

bool is_kamikaze(const GameEntity* self)
{
    // Strictly greater, so the flyer's 50 gives false and the kamikaze's 100 gives true. Any other
    // change to an entity's mass would change its behaviour too.
    return self->mass > FLYER_MASS;
}

void flyer_stand(GameEntity* self)
{
    play_move(self, saved<flyer_move_stand>);
}

void flyer_walk(GameEntity* self)
{
    play_move(self, saved<flyer_move_walk>);
}

void flyer_run(GameEntity* self)
{
    // The kamikaze bypasses stand_or_run, so a call to run always puts it into the dive.
    if (is_kamikaze(self))
        play_move(self, saved<flyer_move_kamikaze>);
    else
        stand_or_run(self, saved<flyer_move_stand>, saved<flyer_move_run>);
}

void flyer_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
}

void flyer_idle(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_IDLE, ATTENUATION_IDLE);
}

void flyer_attack(GameEntity* self)
{
    if (is_kamikaze(self))
        flyer_run(self);
    else
        fire_hovering_or_strafing(self, saved<flyer_move_attack2>, saved<flyer_move_attack3>);
}

void flyer_fire(GameEntity* self, int flash)
{
    // Frames 82, 85 and 88 leave no remainder, so three of the eight bolts glow, from the left,
    // the right and the left wing.
    const bool glows = (self->s.frame - FRAME_FIRST_BOLT) % BOLTS_PER_GLOW == 0;
    fire_bolt_at_enemy(self, flash, BOLT, glows ? EFFECT_LIGHT : 0);
}

void flyer_fireleft(GameEntity* self)
{
    flyer_fire(self, MUZZLE_FLYER_LEFT);
}

void flyer_fireright(GameEntity* self)
{
    flyer_fire(self, MUZZLE_FLYER_RIGHT);
}

void flyer_melee(GameEntity* self)
{
    if (is_kamikaze(self))
        flyer_run(self);
    else
        play_move(self, saved<flyer_move_start_melee>);
}

void flyer_pop_blades(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_BLADES);
}

void flyer_loop_melee(GameEntity* self)
{
    play_move(self, saved<flyer_move_loop_melee>);
}

void slash(GameEntity* self, Limb wing)
{
    strike(self, {.limb = wing, .damage = SLASH_DAMAGE});
    // The blow may have cost the flyer its own life, so it must still be in use before it makes a
    // sound.
    if (self->inuse)
        play_sound(self, CHANNEL_WEAPON, SOUND_SLASH);
}

void flyer_slash_left(GameEntity* self)
{
    slash(self, LIMB_LEFT);
}

void flyer_slash_right(GameEntity* self)
{
    slash(self, LIMB_RIGHT);
}

void flyer_check_melee(GameEntity* self)
{
    // In reach of the enemy, about four passes in five lead to another, or some five passes on
    // average. Out of reach, the blades are put away without a roll.
    const bool goes_on = enemy_in_melee_range(self) && random_fraction() <= 0.8F;
    play_move(self, goes_on ? saved<flyer_move_loop_melee> : saved<flyer_move_end_melee>);
}

bool flyer_canassalt(const GameEntity* self)
{
    if (!has_enemy(self))
        return false;
    const Vec3 target = self->enemy->s.origin;
    // Sweeps the flyer's box to the enemy's origin, ignoring the flyer itself. The way is clear
    // only if the first thing met is the enemy, so a wall or another monster in between gives
    // false.
    return trace_box(self->s.origin, FLYER_BOX.mins, FLYER_BOX.maxs, target, self, CLIPMASK_SHOT).ent ==
           self->enemy;
}

void flyer_kamikaze(GameEntity* self)
{
    play_move(self, flyer_canassalt(self) ? saved<flyer_move_kamikaze> : saved<flyer_move_kamikaze_look>);
}

// A death like any other, since a map may be waiting for its item or its death target.
void flyer_kamikaze_explode(GameEntity* self)
{
    GameEntity* commander = self->monster.commander;
    // Gives a carrier its place back for one more flyer. This is done before the blast, which may
    // already kill the kamikaze.
    if (exists(commander) && is_class(commander, "monster_carrier"))
        ++commander->monster.spawn_slots;

    // The damage goes to the enemy alone, as a fixed 50 that does not fall off with distance. With
    // no enemy left, the kamikaze just dies.
    if (has_enemy(self)) {
        T_Damage(self->enemy, {.inflictor = self,
                               .attacker = self,
                               .dir = self->enemy->s.origin - self->s.origin,
                               .point = self->s.origin,
                               .damage = BLAST_DAMAGE,
                               .knockback = BLAST_DAMAGE,
                               .flags = DMGFLAG_RADIUS});
    }

    // What the blast set off may have killed it already.
    if (self->health > 0) {
        // Killed is called directly, with no damage dealt to bring the health down, so the health
        // is set to match a death first.
        self->health = 0;
        Killed(self, self, self, BLAST_DAMAGE, self->s.origin);
    }
}

// False when there is nothing to dive at. One whose enemy has vanished explodes where it is.
bool home_in(GameEntity* self)
{
    // The health test keeps a kamikaze that has already died from exploding again on a later frame
    // of the dive.
    if (self->health <= 0 || !self->enemy)
        return false;
    // The pointer can be set while the entity behind it is no longer in use. Returning false after
    // the explosion keeps the callers from measuring or tracing to it.
    if (!self->enemy->inuse) {
        flyer_kamikaze_explode(self);
        return false;
    }
    // Set again on each checked frame, so the movement keeps heading for the current enemy.
    self->goalentity = self->enemy;
    return true;
}

void flyer_kamikaze_check(GameEntity* self)
{
    if (!home_in(self))
        return;
    // At 40 a frame, a dive that stands 120 away is at 80 one frame later and explodes. Sight is
    // needed too, so a thin wall between the two does not set it off.
    if (sees_enemy(self) && realrange(self, self->enemy) < BLAST_RANGE)
        flyer_kamikaze_explode(self);
    else if (!flyer_canassalt(self))
        play_move(self, saved<flyer_move_kamikaze_look>);
}

void flyer_kamikaze_check2(GameEntity* self)
{
    // The search itself does not test the range; it first has to find a clear line and return to
    // the dive, whose next check can explode.
    if (home_in(self) && flyer_canassalt(self))
        play_move(self, saved<flyer_move_kamikaze>);
}

bool flyer_blocked(GameEntity* self, float)
{
    if (!is_kamikaze(self))
        return blocked_checkshot(self);
    // Being blocked counts as a moment to decide: explode if near enough, or else search for
    // another way. It reports true in either case, even if the kamikaze has just died.
    flyer_kamikaze_check(self);
    return true;
}

void flyer_pain(GameEntity* self, GameEntity*, float, int)
{
    // The kamikaze is ruled out before begin_flinch is called, so no hit can break off its dive.
    if (!is_kamikaze(self) && begin_flinch(self))
        react(self, PAINS[random_below(std::ssize(PAINS))]);
}

void flyer_die(GameEntity* self, GameEntity*, GameEntity*, int, Vec3)
{
    play_sound(self, CHANNEL_VOICE, SOUND_DEATH);
    burst_without_remains(self);
    // The entity is no longer sent to the clients, so nothing of it is drawn after the burst.
    self->svflags |= SVFLAG_NOCLIENT;
}

constexpr MonsterFamily FLYERS{
    .model = "models/monsters/flyer/tris.md2",
    .box = FLYER_BOX,
    .start = flymonster_start,
    .looping_sound = "flyer/flyidle1.wav",
    .sounds = {SOUND_SIGHT, SOUND_IDLE, SOUND_PAIN1, SOUND_PAIN2, SOUND_SLASH, SOUND_BLADES, SOUND_DEATH,
               "flyer/flyatck3.wav"},
    .first_move = saved<flyer_move_stand>,
    .pain = saved<flyer_pain>,
    .die = saved<flyer_die>,
    .stand = saved<flyer_stand>,
    .idle = saved<flyer_idle>,
    .walk = saved<flyer_walk>,
    .run = saved<flyer_run>,
    .attack = saved<flyer_attack>,
    .melee = saved<flyer_melee>,
    .sight = saved<flyer_sight>,
    .path_blocked = saved<flyer_blocked>,
};

constexpr MonsterKind FLYER{
    .health = 50,
    .mass = FLYER_MASS,
    .flames = flames_below(16),
    .respawn = saved<SP_monster_flyer_normal>,
};

// Shares the family with the flyer, so the mass must stay above FLYER_MASS or it would shoot and
// slash instead of diving. Health is the same 50; the rocket trail marks it out to the eye.
constexpr MonsterKind KAMIKAZE{
    .health = 50,
    .mass = 100,
    .effects = EFFECT_ROCKET_TRAIL,
    .flames = flames_below(16),
    .respawn = saved<SP_monster_kamikaze>,
};

void spawn_flyer(GameEntity* self, const MonsterKind& kind)
{
    // That map gives the flyers at this height a target where it means a targetname.
    constexpr float MISLABELLED_HEIGHT = -104;
    // Both the map and the exact height must match, so flyers elsewhere keep their names. The swap
    // is made before spawn_monster, which then works with the corrected fields.
    if (same_name(level.current_map, "jail5") && self->s.origin.z == MISLABELLED_HEIGHT) {
        self->targetname = self->target;
        self->target = nullptr;
    }
    spawn_monster(self, FLYERS, kind);
}

} // namespace

void SP_monster_flyer_normal(GameEntity* self)
{
    spawn_flyer(self, FLYER);
}

void SP_monster_kamikaze(GameEntity* self)
{
    spawn_flyer(self, KAMIKAZE);
}

// Settles the kind once. The kinds respawn through their own functions, so a kamikaze comes back
// as a kamikaze.
void SP_monster_flyer(GameEntity* self)
{
    spawn_common_or_rare(self, SP_monster_flyer_normal, SP_monster_kamikaze);
}
