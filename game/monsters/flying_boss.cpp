// A gunship with two machine guns and four rocket tubes. Its voice is heard all over the map.
#include "game/monsters/flying_boss.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/attack_check.h"
#include "game/monsters/ai/attacks.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/death.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/pain.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/spawning.h"
#include "game/monsters/ai/weapons.h"

namespace {

// Flies a large boss by playing animation moves: a move pairs a run of frames with an AI function
// and movement distances, and chosen frames call back into the functions below. Shared monster
// code enters through the family table near the end, and SP_monster_boss2 puts that table to use.
// An attack is either one rocket volley or a machine-gun sequence of wind-up, firing pass and
// wind-down, in which the last firing frame decides whether to go round again. Wind-down, rockets
// and pain lead back to boss2_run, while death leads to boss2_dead.
constexpr const char* SOUND_PAIN1 = "bosshovr/bhvpain1.wav";
constexpr const char* SOUND_PAIN2 = "bosshovr/bhvpain2.wav";
constexpr const char* SOUND_PAIN3 = "bosshovr/bhvpain3.wav";
constexpr const char* SOUND_DEATH = "bosshovr/bhvdeth1.wav";
constexpr const char* SOUND_SEARCH = "bosshovr/bhvunqv1.wav";

// Serves the living boss and its corpse alike. The origin sits at the bottom of the box, not in
// its middle.
constexpr Box HULL{{-56, -56, 0}, {56, 56, 80}};

constexpr BossTemper TEMPER{
    .holding_ground = 0.4F, .near_range = 0.8F, .mid_range = 0.8F, .attacks_the_intangible = true};

// Both guns fire on frames 79 to 83, so one pass of the firing move spends ten of these.
constexpr BulletShot BULLET{.damage = 6, .kick = 4, .spread = {.horizontal = 900, .vertical = 500}};
constexpr Missile FANNED_ROCKET{.damage = 50, .speed = 500};
// The function predicted divides by this speed to get the time of flight, so a change here keeps
// the aim in step with the rocket.
constexpr Missile PREDICTIVE_ROCKET{.damage = 50, .speed = 750};
constexpr float ROCKET_RANGE = 125; // no rockets at an enemy that is nearer

// A fan reads drop and bend, a predictive volley reads lead, and both fire from flash.
struct Tube {
    int flash;
    float drop; // in a fan: units below the enemy's origin
    float bend; // in a fan: to the right, for each unit of the way
    float lead; // in a predictive volley: seconds of the enemy's movement beyond the time of flight
};

// The leads bracket the predicted spot. For an enemy running at 300 units a second the four
// rockets aim 90 and 45 units behind it, straight at it, and 45 units ahead. The flash numbers
// rely on four consecutive muzzle ids.
constexpr Tube TUBES[] = {
    {.flash = MUZZLE_BOSS2_ROCKET, .drop = 15, .bend = 0.4F, .lead = -0.3F},
    {.flash = MUZZLE_BOSS2_ROCKET + 1, .drop = 0, .bend = 0.025F, .lead = -0.15F},
    {.flash = MUZZLE_BOSS2_ROCKET + 2, .drop = 0, .bend = -0.025F, .lead = 0},
    {.flash = MUZZLE_BOSS2_ROCKET + 3, .drop = 15, .bend = -0.4F, .lead = 0.15F},
};

constexpr int MEDIUM_DAMAGE = 10; // and more
constexpr int HEAVY_DAMAGE = 30;

// Think is a function type, so this line declares functions. The moves must name them before their
// bodies appear, since those bodies name the moves in turn.
Think boss2_run, boss2_attack_mg, Boss2MachineGun, boss2_reattack_mg, Boss2Rocket, boss2_dead;

// Hovering and moving

constexpr auto boss2_frames_stand = Frames<0, 20>(ai_stand);
constexpr MonsterMove boss2_move_stand{boss2_frames_stand};

constexpr auto boss2_frames_walk = Frames<50, 69>(ai_walk, 10);
constexpr MonsterMove boss2_move_walk{boss2_frames_walk};

// Walking and running share frames 50 to 69 and the step of 10; the AI function is what differs.
constexpr auto boss2_frames_run = Frames<50, 69>(ai_run, 10);
constexpr MonsterMove boss2_move_run{boss2_frames_run};

// Attacks

constexpr auto boss2_frames_attack_pre_mg = Frames<70, 78>(ai_charge, 2).at(78, boss2_attack_mg);
// Needs no end function, because its last frame, 78, already switches to the firing move.
constexpr MonsterMove boss2_move_attack_pre_mg{boss2_frames_attack_pre_mg};

// Frame 84 fires nothing: it is kept for the decision to repeat or stop.
constexpr auto boss2_frames_attack_mg =
    Frames<79, 84>(ai_charge, 2).during(79, 83, Boss2MachineGun).at(84, boss2_reattack_mg);
constexpr MonsterMove boss2_move_attack_mg{boss2_frames_attack_mg};

constexpr auto boss2_frames_attack_post_mg = Frames<85, 88>(ai_charge, 2);
constexpr MonsterMove boss2_move_attack_post_mg{boss2_frames_attack_post_mg, boss2_run};

// The distances must add up to the 21 frames: twelve steps of 2 for frames 89 to 100, a recoil of
// 5 backwards on 101, and eight steps of 2 for 102 to 109. The recoil falls on the frame that
// launches all four rockets, and that frame alone uses ai_move.
constexpr auto boss2_frames_attack_rocket = Frames<89, 109>(ai_charge, {repeat(2, 12), -5, repeat(2, 8)})
                                                .with_ai(101, 101, ai_move)
                                                .at(101, Boss2Rocket);
constexpr MonsterMove boss2_move_attack_rocket{boss2_frames_attack_rocket, boss2_run};

// Pain and death

constexpr auto boss2_frames_pain_major = Frames<110, 127>(ai_move);
constexpr MonsterMove boss2_move_pain_major{boss2_frames_pain_major, boss2_run};

constexpr auto boss2_frames_pain_light = Frames<128, 131>(ai_move);
constexpr MonsterMove boss2_move_pain_light{boss2_frames_pain_light, boss2_run};

constexpr auto boss2_frames_death = Frames<132, 180>(ai_move).at(180, BossExplode);
constexpr MonsterMove boss2_move_death{boss2_frames_death, boss2_dead};

void boss2_search(GameEntity* self)
{
    if (random_fraction() < 0.5F)
        play_sound(self, CHANNEL_VOICE, SOUND_SEARCH, ATTENUATION_NONE);
}

void boss2_stand(GameEntity* self)
{
    play_move(self, saved<boss2_move_stand>);
}

void boss2_walk(GameEntity* self)
{
    play_move(self, saved<boss2_move_walk>);
}

void boss2_run(GameEntity* self)
{
    stand_or_run(self, saved<boss2_move_stand>, saved<boss2_move_run>);
}

bool Boss2_CheckAttack(GameEntity* self)
{
    return check_boss_attack(self, TEMPER);
}

// Rockets need a range above 125, so at exactly 125 the guns are used. Beyond that about four
// attacks in ten are rockets. Without an enemy the current move simply carries on.
void boss2_attack(GameEntity* self)
{
    if (!has_enemy(self))
        return;
    const bool uses_rockets = realrange(self, self->enemy) > ROCKET_RANGE && random_fraction() > 0.6F;
    play_move(self, uses_rockets ? saved<boss2_move_attack_rocket> : saved<boss2_move_attack_pre_mg>);
}

void boss2_attack_mg(GameEntity* self)
{
    play_move(self, saved<boss2_move_attack_mg>);
}

// With the enemy still in front, a further pass follows seven times in ten, which averages a
// little over three passes. The first pass is not subject to this roll.
void boss2_reattack_mg(GameEntity* self)
{
    const bool again = has_enemy(self) && infront(self, self->enemy) && random_fraction() <= 0.7F;
    play_move(self, again ? saved<boss2_move_attack_mg> : saved<boss2_move_attack_post_mg>);
}

void boss2_firebullet_left(GameEntity* self)
{
    fire_bullet_at_enemy(self, MUZZLE_BOSS2_LEFT_GUN, BULLET, TRAILING);
}

// This gun leads a moving enemy by as much as the other trails it.
void boss2_firebullet_right(GameEntity* self)
{
    fire_bullet_at_enemy(self, MUZZLE_BOSS2_RIGHT_GUN, BULLET, -TRAILING);
}

void Boss2MachineGun(GameEntity* self)
{
    boss2_firebullet_left(self);
    boss2_firebullet_right(self);
}

// Normalizing before the bend makes it an angle that does not depend on distance: 0.4 to the right
// of a unit vector is about 22 degrees, 0.025 about 1.4. Normalizing again leaves a pure
// direction, as the speed comes from the Missile. The caller must have checked the enemy.
Vec3 fanned_out(const GameEntity* self, Vec3 start, const Tube& tube)
{
    const Vec3 target = self->enemy->s.origin - Vec3{0, 0, tube.drop};
    return normalized(normalized(target - start) + AngleVectors(self->s.angles).right * tube.bend);
}

Vec3 predicted(const GameEntity* self, Vec3 start, const Tube& tube)
{
    const GameEntity* enemy = self->enemy;
    const float flight = distance_between(start, enemy->s.origin) / PREDICTIVE_ROCKET.speed;
    return normalized(enemy->s.origin + enemy->velocity * (flight + tube.lead) - start);
}

void fire_volley(GameEntity* self, Missile rocket, Vec3 (*direction)(const GameEntity*, Vec3, const Tube&))
{
    for (const Tube& tube : TUBES) {
        // Asked again before every rocket because both direction functions dereference the enemy.
        // If it is gone halfway, the remaining tubes stay unfired.
        if (!has_enemy(self))
            return;
        const Vec3 start = muzzle_point(self, tube.flash);
        monster_fire_rocket(self, start, direction(self, start, tube), rocket, tube.flash);
    }
}

void Boss2PredictiveRocket(GameEntity* self)
{
    gi.dprintf("predictive fire\n");
    fire_volley(self, PREDICTIVE_ROCKET, predicted);
}

void Boss2Rocket(GameEntity* self)
{
    if (has_enemy(self) && is_player(self->enemy) && random_fraction() < 0.9F)
        Boss2PredictiveRocket(self);
    else
        fire_volley(self, FANNED_ROCKET, fanned_out);
}

// Unlike the other bosses it flinches at the hardest skill too.
void boss2_pain(GameEntity* self, GameEntity*, float, int damage)
{
    // Comes before the begin_pain test so that the wounds show even when no flinch follows.
    show_wounds(self);
    if (!begin_pain(self))
        return;
    // Damage of 9 gives the light move with PAIN3, 10 to 29 the same move with PAIN1, and 30 or
    // more the major move, which lasts 18 frames instead of 4.
    if (damage < MEDIUM_DAMAGE)
        react(self, {SOUND_PAIN3, saved<boss2_move_pain_light>}, ATTENUATION_NONE);
    else if (damage < HEAVY_DAMAGE)
        react(self, {SOUND_PAIN1, saved<boss2_move_pain_light>}, ATTENUATION_NONE);
    else
        react(self, {SOUND_PAIN2, saved<boss2_move_pain_major>}, ATTENUATION_NONE);
}

void boss2_die(GameEntity* self, GameEntity*, GameEntity*, int, Vec3)
{
    begin_boss_death(self, SOUND_DEATH, saved<boss2_move_death>, ATTENUATION_NONE);
}

void boss2_dead(GameEntity* self)
{
    lay_down_corpse(self, HULL);
}

// Designated initializers must keep the order in which MonsterFamily declares its fields. Those
// left out, such as melee and idle, take their defaults.
constexpr MonsterFamily FLYING_BOSSES{
    .model = "models/monsters/boss2/tris.md2",
    .box = HULL,
    .start = flymonster_start,
    .turn_speed = 50,
    .flags = ENTFLAG_LASER_IMMUNE,
    .looping_sound = "bosshovr/bhvengn1.wav",
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_PAIN3, SOUND_DEATH, SOUND_SEARCH},
    .pain = saved<boss2_pain>,
    .die = saved<boss2_die>,
    .stand = saved<boss2_stand>,
    .search = saved<boss2_search>,
    .walk = saved<boss2_walk>,
    .run = saved<boss2_run>,
    .attack = saved<boss2_attack>,
    .checkattack = saved<Boss2_CheckAttack>,
};

constexpr MonsterKind FLYING_BOSS{
    .health = 2000,
    .gib_limit = -200,
    .mass = 1000,
    .fireproof = true,
    .respawn = saved<SP_monster_boss2>,
};

} // namespace

void SP_monster_boss2(GameEntity* self)
{
    spawn_monster(self, FLYING_BOSSES, FLYING_BOSS);
}
