// A cleaver, and a railgun that fires at where its enemy was when the shot was announced.
#include "game/monsters/gladiator.h"

#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/blocked.h"
#include "game/monsters/ai/choice.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/spawning.h"
#include "game/monsters/ai/weapons.h"

namespace {

// Runs a monster on foot that fights with a cleaver up close and a railgun at a distance. The
// shared monster code calls the functions listed in the family table; most of them start a move,
// whose frames then call back to swing, strike or shoot. The railgun attack is split in two:
// gladiator_attack stores a target point in pos_start, and GladiatorGun reads it some frames
// later, so the second relies on the first having run. Attack and pain moves end in gladiator_run,
// the death move in gladiator_dead.
constexpr const char* SOUND_PAIN1 = "gladiator/pain.wav";
constexpr const char* SOUND_PAIN2 = "gladiator/gldpain2.wav";
constexpr const char* SOUND_DEATH = "gladiator/glddeth2.wav";
constexpr const char* SOUND_GUN = "gladiator/railgun.wav";
constexpr const char* SOUND_SWING = "gladiator/melee1.wav";
constexpr const char* SOUND_HIT = "gladiator/melee2.wav";
constexpr const char* SOUND_MISS = "gladiator/melee3.wav";
constexpr const char* SOUND_IDLE = "gladiator/gldidle1.wav";
constexpr const char* SOUND_SEARCH = "gladiator/gldsrch1.wav";
constexpr const char* SOUND_SIGHT = "gladiator/sight.wav";

constexpr MeleeBlow CLEAVER{.limb = LIMB_LEFT, .height = -4, .damage = 20, .dice = 5, .kick = 300};
constexpr int RAIL_DAMAGE = 50;
constexpr int RAIL_KICK = 100;
constexpr float TOO_NEAR_TO_SHOOT = 112;

// Declared ahead because the moves refer to these functions and the functions refer to the moves.
Think gladiator_run, gladiator_cleaver_swing, GaldiatorMelee, GladiatorGun, gladiator_dead;

constexpr auto gladiator_frames_stand = Frames<0, 6>(ai_stand);
constexpr MonsterMove gladiator_move_stand{gladiator_frames_stand};

// One distance for each of the 16 frames. The steps are uneven and add up to 88 units a cycle,
// about 5.5 a frame, against 97 units in the six frames of the run.
constexpr auto gladiator_frames_walk =
    Frames<7, 22>(ai_walk, {15, 7, 6, 5, 2, 0, 2, 8, 12, 8, 5, 5, 2, 2, 1, 8});
constexpr MonsterMove gladiator_move_walk{gladiator_frames_walk};

constexpr auto gladiator_frames_run = Frames<23, 28>(ai_run, {23, 14, 14, 21, 12, 13});
constexpr MonsterMove gladiator_move_run{gladiator_frames_run};

// Two blows in one move: the swing sounds on frames 33 and 39, and the strikes follow on 35 and
// 42. Whether a blow lands is settled on the strike frame, so an enemy can still get away after
// the swing is heard.
constexpr auto gladiator_frames_attack_melee =
    Frames<29, 45>(ai_charge).at({33, 39}, gladiator_cleaver_swing).at({35, 42}, GaldiatorMelee);
constexpr MonsterMove gladiator_move_attack_melee{gladiator_frames_attack_melee, gladiator_run};

// The shot comes on the fourth frame, three after the target was stored.
constexpr auto gladiator_frames_attack_gun = Frames<46, 54>(ai_charge).at(49, GladiatorGun);
constexpr MonsterMove gladiator_move_attack_gun{gladiator_frames_attack_gun, gladiator_run};

constexpr auto gladiator_frames_pain = Frames<55, 60>(ai_move);
constexpr MonsterMove gladiator_move_pain{gladiator_frames_pain, gladiator_run};

// Played in place of the ordinary pain move when the gladiator has been knocked off its feet.
constexpr auto gladiator_frames_pain_air = Frames<83, 89>(ai_move);
constexpr MonsterMove gladiator_move_pain_air{gladiator_frames_pain_air, gladiator_run};

constexpr auto gladiator_frames_death = Frames<61, 82>(ai_move);
constexpr MonsterMove gladiator_move_death{gladiator_frames_death, gladiator_dead};

void gladiator_stand(GameEntity* self)
{
    play_move(self, saved<gladiator_move_stand>);
}

void gladiator_idle(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_IDLE, ATTENUATION_IDLE);
}

void gladiator_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
}

void gladiator_search(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SEARCH);
}

void gladiator_walk(GameEntity* self)
{
    play_move(self, saved<gladiator_move_walk>);
}

void gladiator_run(GameEntity* self)
{
    stand_or_run(self, saved<gladiator_move_stand>, saved<gladiator_move_run>);
}

void gladiator_melee(GameEntity* self)
{
    play_move(self, saved<gladiator_move_attack_melee>);
}

void gladiator_cleaver_swing(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_SWING);
}

// The strike is carried out while the sound is being chosen, and its result picks hit or miss. The
// sound uses another channel than the swing, so the two do not compete for one.
void GaldiatorMelee(GameEntity* self)
{
    play_sound(self, CHANNEL_AUTO, strike(self, CLEAVER) ? SOUND_HIT : SOUND_MISS);
}

// The aim waits in pos_start for the shot.
void gladiator_attack(GameEntity* self)
{
    // At exactly 112 units it still holds fire; just beyond that it shoots. Returning here starts
    // no move and leaves pos_start as it was.
    if (!has_enemy(self) || realrange(self, self->enemy) <= TOO_NEAR_TO_SHOOT)
        return;
    play_sound(self, CHANNEL_WEAPON, SOUND_GUN);
    // Must be stored before the move reaches frame 49. An enemy that keeps moving sideways after
    // this point can leave the line of fire.
    self->pos_start = eye_position(self->enemy);
    play_move(self, saved<gladiator_move_attack_gun>);
}

void GladiatorGun(GameEntity* self)
{
    // The stored point would allow a shot without an enemy, but if the enemy is gone by this frame
    // the shot is dropped.
    if (!has_enemy(self))
        return;
    // The muzzle is taken at the moment of firing, so a turn since the announcement moves the
    // start of the beam but not the point it is aimed at.
    const Aim aim = aim_from(muzzle_point(self, MUZZLE_GLADIATOR_RAILGUN), self->pos_start);
    monster_fire_railgun(self, aim.start, aim.dir, RAIL_DAMAGE, RAIL_KICK, MUZZLE_GLADIATOR_RAILGUN);
}

void gladiator_pain(GameEntity* self, GameEntity*, float, int)
{
    show_wounds(self);
    if (!begin_pain(self)) {
        // A second hit may throw the gladiator up while begin_pain refuses a new flinch. If the
        // ground pain move is playing it is swapped for the airborne one, without a new sound;
        // other moves are left to run on.
        if (is_knocked_up(self) && is_playing(self, gladiator_move_pain))
            play_move(self, saved<gladiator_move_pain_air>);
        return;
    }
    play_sound(self, CHANNEL_VOICE, one_of_two(SOUND_PAIN1, SOUND_PAIN2));
    // The cry above is heard regardless; toughness suppresses just the change of move, so an
    // attack under way is not interrupted.
    if (!too_tough_to_flinch())
        play_move(self, is_knocked_up(self) ? saved<gladiator_move_pain_air> : saved<gladiator_move_pain>);
}

void gladiator_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    // The order matters: a body blown to gibs skips begin_dying and the death move, and the move
    // starts only if begin_dying agrees.
    if (!gib_if_overkilled(self, damage, HUMANOID_GIBS) && begin_dying(self, SOUND_DEATH))
        play_move(self, saved<gladiator_move_death>);
}

void gladiator_dead(GameEntity* self)
{
    lay_down_corpse(self);
}

// There is no start or turn_speed here, so the defaults of MonsterFamily apply. The fields must
// stay in the order of their declaration.
constexpr MonsterFamily GLADIATORS{
    .model = "models/monsters/gladiatr/tris.md2",
    .box = {{-32, -32, -24}, {32, 32, 64}},
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_DEATH, SOUND_GUN, SOUND_SWING, SOUND_HIT, SOUND_MISS,
               SOUND_IDLE, SOUND_SEARCH, SOUND_SIGHT},
    .first_move = saved<gladiator_move_stand>,
    .pain = saved<gladiator_pain>,
    .die = saved<gladiator_die>,
    .stand = saved<gladiator_stand>,
    .idle = saved<gladiator_idle>,
    .search = saved<gladiator_search>,
    .walk = saved<gladiator_walk>,
    .run = saved<gladiator_run>,
    .attack = saved<gladiator_attack>,
    .melee = saved<gladiator_melee>,
    .sight = saved<gladiator_sight>,
    .path_blocked = saved<blocked_shoot_or_ride>,
};

// The respawn function can be named before its body because the header declares it.
constexpr MonsterKind GLADIATOR{
    .health = 400,
    .gib_limit = -175,
    .mass = 400,
    .respawn = saved<SP_monster_gladiator>,
};

} // namespace

void SP_monster_gladiator(GameEntity* self)
{
    spawn_monster(self, GLADIATORS, GLADIATOR);
}
