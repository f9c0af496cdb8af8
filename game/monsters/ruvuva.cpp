// Ruza's rider on foot: a BFG, a sweeping hyperblaster and a railgun. Its torso twitches on after its death.
#include "game/monsters/ruvuva.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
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

namespace {

constexpr const char* SOUND_HIT = "ruvuva/bhit.wav";
constexpr const char* SOUND_POPUP = "ruvuva/popup.wav";
constexpr const char* SOUND_STEP_LEFT = "ruvuva/step1.wav";
constexpr const char* SOUND_STEP_RIGHT = "ruvuva/step2.wav";
constexpr const char* SOUND_BRAIN = "ruvuva/brain1.wav";
constexpr const char* SOUND_RAIL_CHARGE = "ruvuva/rail_up.wav";
constexpr const char* SOUND_BFG = "ruvuva/bfg_fire.wav";
constexpr const char* SOUND_TAUNT1 = "ruvuva/voice4.wav";
constexpr const char* SOUND_TAUNT2 = "ruvuva/voice3.wav";
constexpr const char* SOUND_TAUNT3 = "ruvuva/voice.wav";
constexpr const char* SOUND_PAIN_LIGHT = "ruvuva/pain3.wav";
constexpr const char* SOUND_PAIN_MEDIUM = "ruvuva/pain2.wav";
constexpr const char* SOUND_PAIN_HEAVY = "ruvuva/pain1.wav";
constexpr const char* SOUND_DEATH = "ruvuva/death.wav";
constexpr const char* SOUND_TORSO = "ruvuva/spine.wav";

constexpr float LEAP_DELAY = 0.8F; // seconds
constexpr float LEAP_SPEED = 400;  // units a second
constexpr float LEAP_RISE = 200;

constexpr Missile BFG_BALL{.damage = 50, .speed = 300};
constexpr float BFG_RADIUS = 300;
constexpr Missile BOLT{.damage = 15, .speed = 1000};
constexpr float SWEEP_STEP = 10; // degrees a frame
constexpr int RAIL_DAMAGE = 50;
constexpr int RAIL_KICK = 100;

constexpr Thirds ODDS{0.3F, 0.6F}; // of its attacks, and of its taunts

constexpr int SLIGHT_DAMAGE = 25;
constexpr int LIGHT_DAMAGE = 40;
constexpr int MEDIUM_DAMAGE = 110;
constexpr int HEAVY_DAMAGE = 150; // more than this shows no pain

constexpr Gibs RUVUVA_GIBS{.pieces = {{GIB_MEAT, 1}, {GIB_SCRAP, 4, GIBKIND_METAL}}, .head = MACHINE_HEAD};
constexpr Box RUVUVA_CORPSE{{-60, -60, 0}, {60, 60, 72}};
constexpr Vec3 TORSO_OFFSET{0, 0, -84};

constexpr int FRAME_SWEEP_FIRST = 213;
constexpr int FRAME_SWEEP_AHEAD = 221;
constexpr int FRAME_SWEEP_LAST = 229;
constexpr int FRAME_TORSO_FIRST = 346;
constexpr int FRAME_TORSO_LAST = 364;

// Think is a function type, so these lines declare functions. The constexpr frame tables below
// name them before their bodies appear.
Think ruvuva_step_left, ruvuva_step_right, ruvuva_hit, ruvuva_popup, ruvuva_brainsplorch, ruvuva_taunt;
Think ruvuvaBFG, RuvuvaHyperblaster, ruvuva_prerailgun, RuvuvaSaveloc, RuvuvaRailgun;
Think ruvuva_run, ruvuva_dead;

// Standing and moving

constexpr auto ruvuva_frames_stand = Frames<414, 473>(ai_stand);
constexpr MonsterMove ruvuva_move_stand{ruvuva_frames_stand};

// Ten frames and ten distances, 84 units for a full cycle. The walk move below uses the same
// table, so a change here alters both gaits, and walking calls ai_run too.
constexpr auto ruvuva_frames_run = Frames<477, 486>(ai_run, {3, 12, 8, 8, 8, 6, 12, 9, 6, 12})
                                       .at(477, ruvuva_step_left)
                                       .at(481, ruvuva_step_right);
constexpr MonsterMove ruvuva_move_run{ruvuva_frames_run};
constexpr MonsterMove ruvuva_move_walk{ruvuva_frames_run};

constexpr auto ruvuva_frames_sight = Frames<188, 200>(ai_move);
constexpr MonsterMove ruvuva_move_sight{ruvuva_frames_sight, ruvuva_run};

// Attacks

constexpr auto ruvuva_frames_attack3 =
    Frames<201, 208>(ai_charge).with_ai(205, 208, ai_move).at(204, ruvuvaBFG);
constexpr MonsterMove ruvuva_move_attack3{ruvuva_frames_attack3, ruvuva_run};

constexpr auto ruvuva_frames_attack4 = Frames<209, 234>(ai_charge)
                                           .with_ai(FRAME_SWEEP_FIRST, 234, ai_move)
                                           .during(FRAME_SWEEP_FIRST, FRAME_SWEEP_LAST, RuvuvaHyperblaster);
constexpr MonsterMove ruvuva_move_attack4{ruvuva_frames_attack4, ruvuva_run};

// The order of the callbacks matters: the charge sound at 235 gives warning, 242 stores the target
// point and 243 fires at it. Moving RuvuvaSaveloc earlier would give the enemy more time to step
// out of the line.
constexpr auto ruvuva_frames_attack5 = Frames<235, 250>(ai_charge)
                                           .with_ai(243, 250, ai_move)
                                           .at(235, ruvuva_prerailgun)
                                           .at(242, RuvuvaSaveloc)
                                           .at(243, RuvuvaRailgun);
constexpr MonsterMove ruvuva_move_attack5{ruvuva_frames_attack5, ruvuva_run};

// Pain and death

constexpr auto ruvuva_frames_pain4 = Frames<379, 382>(ai_move);
constexpr MonsterMove ruvuva_move_pain4{ruvuva_frames_pain4, ruvuva_run};

constexpr auto ruvuva_frames_pain5 = Frames<383, 386>(ai_move);
constexpr MonsterMove ruvuva_move_pain5{ruvuva_frames_pain5, ruvuva_run};

// At 27 frames this is far longer than the two four-frame pain moves, and ruvuva_pain keeps it for
// damage of 111 to 150.
constexpr auto ruvuva_frames_pain6 = Frames<387, 413>(ai_move).at(402, ruvuva_popup).at(410, ruvuva_taunt);
constexpr MonsterMove ruvuva_move_pain6{ruvuva_frames_pain6, ruvuva_run};

// clang-format off
constexpr auto ruvuva_frames_death2 =
    Frames<251, 345>(ai_move, {-15, 3, -12, repeat(0, 12),
                               11, 12, 11, repeat(0, 15),
                               5, 7, 6, 0, 0, -1, 2, repeat(0, 13),
                               -6, -4, -6, -4, -4, 0, 0, 0, 0, -2, -5, -3, -8, -3, -7, -4, -4, -6, -7,
                               repeat(0, 13), -2, 0, 0, 2, 0, 27, 26, 0, 0, 0})
        .at({254, 286, 308, 317, 323}, ruvuva_step_left)
        .at({268, 306, 315, 320}, ruvuva_step_right)
        .at(341, ruvuva_hit)
        .at(343, ruvuva_brainsplorch);
// clang-format on
constexpr MonsterMove ruvuva_move_death2{ruvuva_frames_death2, ruvuva_dead};

void ruvuva_step_left(GameEntity* self)
{
    play_sound(self, CHANNEL_BODY, SOUND_STEP_LEFT);
}

void ruvuva_step_right(GameEntity* self)
{
    play_sound(self, CHANNEL_BODY, SOUND_STEP_RIGHT);
}

// ATTENUATION_NONE makes a sound carry over the whole level at full volume.
void ruvuva_hit(GameEntity* self)
{
    play_sound(self, CHANNEL_AUTO, SOUND_HIT, ATTENUATION_NONE);
}

void ruvuva_popup(GameEntity* self)
{
    play_sound(self, CHANNEL_BODY, SOUND_POPUP, ATTENUATION_NONE);
}

void ruvuva_brainsplorch(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_BRAIN);
}

void ruvuva_taunt(GameEntity* self)
{
    play_sound(self, CHANNEL_AUTO, one_of_three(SOUND_TAUNT1, SOUND_TAUNT2, SOUND_TAUNT3, ODDS),
               ATTENUATION_NONE);
}

void ruvuva_sight(GameEntity* self, GameEntity*)
{
    play_move(self, saved<ruvuva_move_sight>);
}

void ruvuva_stand(GameEntity* self)
{
    play_move(self, saved<ruvuva_move_stand>);
}

void ruvuva_walk(GameEntity* self)
{
    play_move(self, saved<ruvuva_move_walk>);
}

// The sight, attack and pain moves all end here, so this is where it chooses afresh between
// standing and running.
void ruvuva_run(GameEntity* self)
{
    stand_or_run(self, saved<ruvuva_move_stand>, saved<ruvuva_move_run>);
}

bool Ruvuva_CheckAttack(GameEntity* self)
{
    return check_boss_attack(self, FINAL_BOSS_TEMPER);
}

void ruvuva_attack(GameEntity* self)
{
    play_move(self, one_of_three(saved<ruvuva_move_attack3>, saved<ruvuva_move_attack4>,
                                 saved<ruvuva_move_attack5>, ODDS));
}

void ruvuvaBFG(GameEntity* self)
{
    // With no aim to be had, the frame passes without sound or shot, and the move still plays on.
    if (const auto aim = aim_at_enemy(self, MUZZLE_RUVUVA_BFG)) {
        play_sound(self, CHANNEL_VOICE, SOUND_BFG);
        monster_fire_bfg(self, aim->start, aim->dir, BFG_BALL, BFG_RADIUS, MUZZLE_RUVUVA_BFG);
    }
}

// Sweeps in from its left, then in from its right, even if its enemy is gone.
void RuvuvaHyperblaster(GameEntity* self)
{
    const int frame = self->s.frame;
    // Counts the steps left to straight ahead, positive on the left and negative on the right.
    // Frame 213 gives 8 steps or 80 degrees and 221 gives 0; frame 222 jumps to -7 steps or -70
    // degrees, and 229 is back at 0.
    const int steps = frame <= FRAME_SWEEP_AHEAD ? FRAME_SWEEP_AHEAD - frame : frame - FRAME_SWEEP_LAST;
    // Each frame has its own muzzle, 17 in a row from MUZZLE_RUVUVA_HYPERBLASTER, so the muzzle
    // list must keep them in frame order. The call that fires the bolt is given the first of them
    // every time.
    const Aim aim = aim_sweeping(self, MUZZLE_RUVUVA_HYPERBLASTER + frame - FRAME_SWEEP_FIRST,
                                 SWEEP_STEP * static_cast<float>(steps));
    monster_fire_blaster(self, aim.start, aim.dir, BOLT, MUZZLE_RUVUVA_HYPERBLASTER, EFFECT_BLASTER_TRAIL);
}

void ruvuva_prerailgun(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_RAIL_CHARGE);
}

// The shot follows a frame later, so an enemy that keeps moving escapes it.
void RuvuvaSaveloc(GameEntity* self)
{
    if (has_enemy(self))
        self->pos_start = eye_position(self->enemy);
}

// The enemy is tested again because it may vanish in the frame since RuvuvaSaveloc. Only its
// existence matters here: the shot goes to the stored point, not to where the enemy now stands.
void RuvuvaRailgun(GameEntity* self)
{
    if (!has_enemy(self))
        return;
    const Aim aim = aim_from(muzzle_point(self, MUZZLE_RUVUVA_RAILGUN), self->pos_start);
    monster_fire_railgun(self, aim.start, aim.dir, RAIL_DAMAGE, RAIL_KICK, MUZZLE_RUVUVA_RAILGUN);
}

void ruvuva_pain(GameEntity* self, GameEntity*, float, int damage)
{
    show_wounds(self);
    // The tests stop at the first that settles the matter, so begin_flinch is reached only by a
    // hit that has passed the others. One of 25 damage or less is ignored a fifth of the time.
    if (!pain_is_due(self) || (damage <= SLIGHT_DAMAGE && random_fraction() < 0.2F) || !begin_flinch(self))
        return;
    // Above 110 and up to 150 the two rolls together give 0.45 + 0.55 * 0.35, about 64 percent. A
    // hit that fails them, or exceeds 150, gets no reaction although begin_flinch has already run.
    if (damage <= LIGHT_DAMAGE)
        react(self, {SOUND_PAIN_LIGHT, saved<ruvuva_move_pain4>}, ATTENUATION_NONE);
    else if (damage <= MEDIUM_DAMAGE)
        react(self, {SOUND_PAIN_MEDIUM, saved<ruvuva_move_pain5>}, ATTENUATION_NONE);
    else if (damage <= HEAVY_DAMAGE && (random_fraction() <= 0.45F || random_fraction() <= 0.35F))
        react(self, {SOUND_PAIN_HEAVY, saved<ruvuva_move_pain6>}, ATTENUATION_NONE);
}

// Loops through 19 frames, with 364 followed by 346. It has no end of its own, and think_again is
// what keeps it going.
void ruvuva_torso_think(GameEntity* self)
{
    self->s.frame = self->s.frame < FRAME_TORSO_LAST ? self->s.frame + 1 : FRAME_TORSO_FIRST;
    think_again(self);
}

void ruvuva_torso(GameEntity* torso)
{
    torso->movetype = MOVE_NONE;
    torso->solid = SOLIDITY_NONE;
    set_box(torso, {{-8, -8, 0}, {8, 8, 8}});
    torso->s.frame = FRAME_TORSO_FIRST;
    torso->s.modelindex = gi.modelindex(RUVUVA_MODEL);
    torso->s.sound = gi.soundindex(SOUND_TORSO);
    set_think(torso, saved<ruvuva_torso_think>, 2 * FRAME_TIME);
    // Linking comes last, so that the server takes up the box and solidity set above.
    gi.linkentity(torso);
}

void ruvuva_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    self->s.sound = 0;
    // Gibbing comes first and leaves no torso. A hit for which begin_dying returns false spawns no
    // further torso and does not restart the death move.
    if (gib_if_overkilled(self, damage, RUVUVA_GIBS) || !begin_dying(self, SOUND_DEATH, ATTENUATION_NONE))
        return;
    GameEntity* torso = G_Spawn();
    torso->s.origin = self->s.origin + TORSO_OFFSET;
    torso->s.angles = self->s.angles;
    ruvuva_torso(torso);
    play_move(self, saved<ruvuva_move_death2>);
}

void ruvuva_dead(GameEntity* self)
{
    lay_down_for_good(self, RUVUVA_CORPSE);
}

constexpr MonsterFamily RUVUVA_FAMILY{
    .model = RUVUVA_MODEL,
    .box = {{-30, -30, 0}, {30, 30, 90}},
    .ai_flags = AIFLAG_ENRAGED,
    .first_move = saved<ruvuva_move_sight>,
    .pain = saved<ruvuva_pain>,
    .die = saved<ruvuva_die>,
    .stand = saved<ruvuva_stand>,
    .walk = saved<ruvuva_walk>,
    .run = saved<ruvuva_run>,
    .attack = saved<ruvuva_attack>,
    .sight = saved<ruvuva_sight>,
    .checkattack = saved<Ruvuva_CheckAttack>,
};

constexpr MonsterKind RUVUVA{.health = 3000, .gib_limit = -2000, .mass = 500, .fireproof = true};

void SP_monster_ruvuva(GameEntity* self)
{
    self->classname = "monster_ruvuva";
    if (spawn_monster(self, RUVUVA_FAMILY, RUVUVA))
        RuvuvaPrecache();
}

// Ruza's hulk explodes for another frame around the rider. Were it still solid, a rider that moves before it
// in the frame would start its leap inside the hulk's box and lose it.
void leave_the_hulk(GameEntity* self)
{
    // The owner link serves to find the hulk and is cleared whatever the tests say, since an
    // entity does not collide with its owner. Class and dead state are checked because 0.8 seconds
    // have passed, and the slot may hold something else by then.
    GameEntity* hulk = self->owner;
    self->owner = nullptr;
    if (!exists(hulk) || !is_class(hulk, "monster_ruza") || hulk->dead_state != DEADSTATE_DEAD)
        return;
    hulk->solid = SOLIDITY_NONE;
    // A change of solidity takes full effect in the world only after relinking.
    gi.linkentity(hulk);
}

void RuvuvaSpawn(GameEntity* self)
{
    // The hulk must stop being solid before the rider is spawned in the same place.
    leave_the_hulk(self);
    SP_monster_ruvuva(self);
    // The spawn may have freed the rider, and without a sight client there is nobody to leap at;
    // it then gets no leap.
    if (!self->inuse || !exists(level.sight_client))
        return;
    const Vec3 way = level.sight_client->s.origin - self->s.origin;
    self->s.angles[YAW] = vectoyaw(way);
    // The rise replaces the vertical part of the aim instead of adding to it. A client 300 ahead
    // and 400 above gives 240 forward and 320 up, and the 320 becomes 200, so the leap is slower
    // over the ground when the client is far above or below.
    self->velocity = normalized(way) * LEAP_SPEED;
    self->velocity.z = LEAP_RISE;
    self->groundentity = nullptr;
}

} // namespace

// Called by SP_monster_ruza as well, so that the rider's sounds and model are loaded before the
// fight and not in the middle of it.
void RuvuvaPrecache()
{
    precache_sounds({SOUND_HIT, SOUND_POPUP, SOUND_STEP_LEFT, SOUND_STEP_RIGHT, SOUND_BRAIN,
                     SOUND_RAIL_CHARGE, SOUND_BFG, SOUND_TAUNT1, SOUND_TAUNT2, SOUND_TAUNT3, SOUND_PAIN_LIGHT,
                     SOUND_PAIN_MEDIUM, SOUND_PAIN_HEAVY, SOUND_DEATH});
    precache_models({RUVUVA_MODEL});
}

// Position and target are copied now, while Ruza is sure to exist, and the owner link lets
// RuvuvaSpawn look for the hulk later.
void RuvuvaToss(GameEntity* ruza)
{
    GameEntity* rider = G_Spawn();
    rider->s.origin = ruza->s.origin;
    rider->target = ruza->target;
    rider->owner = ruza;
    set_think(rider, saved<RuvuvaSpawn, NEEDS_TO_BE_THINK>, LEAP_DELAY);
}
