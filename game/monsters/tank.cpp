// The tank and the Korthal, a stronger one on the same body. The skin alone tells them apart.
#include "game/monsters/tank.h"

#include "game/core/cvars.h"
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

// The moves are common to both kinds, so what differs in a fight is decided at run time by
// is_korthal, which takes this skin and any higher number for a Korthal.
constexpr int SKIN_KORTHAL = 4;

constexpr const char* SOUND_PAIN = "tank/tnkpain2.wav";
constexpr const char* SOUND_THUD = "tank/tnkdeth2.wav";
constexpr const char* SOUND_IDLE = "tank/tnkidle1.wav";
constexpr const char* SOUND_DEATH = "tank/death.wav";
constexpr const char* SOUND_STEP = "tank/step.wav";
constexpr const char* SOUND_WINDUP = "tank/tnkatck4.wav";
constexpr const char* SOUND_STRIKE = "tank/tnkatck5.wav";
constexpr const char* SOUND_SIGHT = "tank/sight1.wav";
constexpr const char* SOUND_SHOTGUN = "weapons/shotgf1b.wav";

constexpr Missile BOLT{.damage = 30, .speed = 800};
constexpr BulletShot TANK_BULLET{.damage = 20, .kick = 4, .spread = MONSTER_BULLET_SPREAD};
constexpr BulletShot KORTHAL_BULLET{.damage = 34, .kick = 6, .spread = MONSTER_BULLET_SPREAD};
constexpr BulletShot KORTHAL_PELLET{.damage = 4, .kick = 2, .spread = MONSTER_PELLET_SPREAD};
constexpr MeleeBlow POUNDING{.limb = LIMB_LEFT, .height = -4, .damage = 90, .dice = 20, .kick = 800};

constexpr float CLOSE_RANGE = 125;
constexpr float ROCKET_RANGE = 250;   // no rockets at an enemy that is nearer
constexpr float SALVO_COMPOSURE = 5;  // seconds without pain from the start of a salvo
constexpr float BLIND_AIM_SHIFT = 20; // units to either side
constexpr float SWEEP_STEP = 8;       // degrees a frame

constexpr int UNFELT_DAMAGE = 10;
constexpr int LIGHT_DAMAGE = 30;
constexpr int MEDIUM_DAMAGE = 60;

constexpr Gibs TANK_GIBS{.pieces = {{GIB_MEAT, 1}, {GIB_SCRAP, 4, GIBKIND_METAL}, {GIB_CHEST, 1}},
                         .head = MACHINE_HEAD};
constexpr Box TANK_CORPSE{{-16, -16, -16}, {16, 16, 0}};

// These numbers do two jobs: the move tables fire on them, and shot_of_three turns them into a
// muzzle index. FRAME_BLAST_LAST must also stay the last frame of both blast moves, since
// fire_shotgun_arm jumps to it to end them.
constexpr int FRAME_BLAST_FIRST = 64;
constexpr int FRAME_BLAST_SECOND = 67;
constexpr int FRAME_BLAST_LAST = 70;
constexpr int FRAME_ROCKET_FIRST = 138;
constexpr int FRAME_ROCKET_SECOND = 141;
constexpr int FRAME_SWEEP_FIRST = 173;
constexpr int FRAME_SWEEP_AHEAD = 178;
constexpr int FRAME_SWEEP_TURN = 182;
constexpr int FRAME_SWEEP_AHEAD_AGAIN = 186;

Think tank_footstep, tank_thud, tank_windup, tank_run, tank_dead;
Think TankBlaster, TankStrike, TankRocket, TankMachineGun;
Think tank_reattack_blaster, tank_poststrike, tank_doattack_rocket, tank_refire_rocket;

// Standing and moving

constexpr auto tank_frames_stand = Frames<0, 29>(ai_stand);
constexpr MonsterMove tank_move_stand{tank_frames_stand};

// One distance for each of the sixteen frames, 75 in all for a cycle. The footsteps at 41 and 49
// are eight frames apart, which keeps the beat even when the cycle repeats.
constexpr auto tank_frames_walk =
    Frames<34, 49>(ai_walk, {4, 5, 3, 2, 5, 5, 4, 4, 3, 5, 4, 5, 7, 7, 6, 6}).at({41, 49}, tank_footstep);
constexpr MonsterMove tank_move_walk{tank_frames_walk};

constexpr auto tank_frames_start_run = Frames<30, 33>(ai_run, {0, 6, 6, 11}).at(33, tank_footstep);
constexpr MonsterMove tank_move_start_run{tank_frames_start_run, tank_run};

constexpr auto tank_frames_run = tank_frames_walk.with_ai(34, 49, ai_run);
constexpr MonsterMove tank_move_run{tank_frames_run};

// Attacks

constexpr auto tank_frames_attack_blast =
    Frames<55, 70>(ai_charge, {repeat(0, 4), -1, -2, -1, -1, repeat(0, 8)})
        .at({FRAME_BLAST_FIRST, FRAME_BLAST_SECOND, FRAME_BLAST_LAST}, TankBlaster);
// Frames 64, 67 and 70 fire, then tank_reattack_blaster decides whether to go on. The repeat
// enters at 65, past the first firing frame, so it has two firing frames and not three.
constexpr MonsterMove tank_move_attack_blast{tank_frames_attack_blast, tank_reattack_blaster};

constexpr auto tank_frames_reattack_blast =
    Frames<65, 70>(ai_charge).at({FRAME_BLAST_SECOND, FRAME_BLAST_LAST}, TankBlaster);
constexpr MonsterMove tank_move_reattack_blast{tank_frames_reattack_blast, tank_reattack_blaster};

constexpr auto tank_frames_attack_post_blast =
    Frames<71, 76>(ai_move, {0, 0, 2, 3, 2, -2}).at(76, tank_footstep);
constexpr MonsterMove tank_move_attack_post_blast{tank_frames_attack_post_blast, tank_run};

constexpr auto tank_frames_attack_strike =
    Frames<77, 114>(
        ai_move,
        {3,  2,   2,   1,  6,  7, 9, 2, 1, repeat(2, 3), repeat(0, 4), -2, -2, repeat(0, 9), repeat(-1, 5),
         -3, -10, -10, -2, -3, -2})
        .at({83, 87, 114}, tank_footstep)
        .at(95, tank_windup)
        .at(102, TankStrike);
constexpr MonsterMove tank_move_attack_strike{tank_frames_attack_strike, tank_poststrike};

constexpr auto tank_frames_attack_pre_rocket =
    Frames<115, 135>(ai_charge, {repeat(0, 11), 1, 2, repeat(7, 3), repeat(0, 4), -3}).at(130, tank_footstep);
// A refire and a blind volley skip these 21 frames: both play the firing move directly, and only
// an attack in sight leads in through here.
constexpr MonsterMove tank_move_attack_pre_rocket{tank_frames_attack_pre_rocket, tank_doattack_rocket};

constexpr auto tank_frames_attack_fire_rocket =
    Frames<136, 144>(ai_charge, {-3, repeat(0, 7), -1})
        .at({FRAME_ROCKET_FIRST, FRAME_ROCKET_SECOND, 144}, TankRocket);
constexpr MonsterMove tank_move_attack_fire_rocket{tank_frames_attack_fire_rocket, tank_refire_rocket};

constexpr auto tank_frames_attack_post_rocket =
    Frames<145, 167>(ai_charge, {0, -1, -1, 0, 2, 3, 4, 2, repeat(0, 3), -9, -8, -7, -1, -1, repeat(0, 7)})
        .at(160, tank_footstep);
constexpr MonsterMove tank_move_attack_post_rocket{tank_frames_attack_post_rocket, tank_run};

// Nineteen frames, 173 to 191, fire one bullet each. The AI function is taken out for them, so
// ai_charge runs only on the five frames before and the five after. At nominal damage a full sweep
// is worth 380 for the tank and 646 for the Korthal.
constexpr auto tank_frames_attack_chain = Frames<168, 196>(ai_charge)
                                              .with_ai(FRAME_SWEEP_FIRST, 191, nullptr)
                                              .during(FRAME_SWEEP_FIRST, 191, TankMachineGun);
constexpr MonsterMove tank_move_attack_chain{tank_frames_attack_chain, tank_run};

// Pain and death

constexpr auto tank_frames_pain1 = Frames<197, 200>(ai_move);
constexpr MonsterMove tank_move_pain1{tank_frames_pain1, tank_run};

constexpr auto tank_frames_pain2 = Frames<201, 205>(ai_move);
constexpr MonsterMove tank_move_pain2{tank_frames_pain2, tank_run};

constexpr auto tank_frames_pain3 =
    Frames<206, 221>(ai_move, {-7, repeat(0, 3), 2, 0, 0, 3, 0, 2, repeat(0, 6)}).at(221, tank_footstep);
constexpr MonsterMove tank_move_pain3{tank_frames_pain3, tank_run};

constexpr auto tank_frames_death =
    Frames<222, 253>(ai_move, {-7, -2, -2,           1,  3,  6,  1,  1,  2,   repeat(0, 3), -2,          0,
                               0,  -3, repeat(0, 6), -4, -6, -4, -5, -7, -15, -5,           repeat(0, 3)})
        .at(249, tank_thud);
constexpr MonsterMove tank_move_death{tank_frames_death, tank_dead};

bool is_korthal(const GameEntity* self)
{
    return self->s.skinnum >= SKIN_KORTHAL;
}

void tank_sight(GameEntity* self, GameEntity*)
{
    play_sound(self, CHANNEL_VOICE, SOUND_SIGHT);
}

void tank_footstep(GameEntity* self)
{
    play_sound(self, CHANNEL_BODY, SOUND_STEP);
}

void tank_thud(GameEntity* self)
{
    play_sound(self, CHANNEL_BODY, SOUND_THUD);
}

void tank_windup(GameEntity* self)
{
    play_sound(self, CHANNEL_WEAPON, SOUND_WINDUP);
}

void tank_idle(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_IDLE, ATTENUATION_IDLE);
}

void tank_stand(GameEntity* self)
{
    play_move(self, saved<tank_move_stand>);
}

void tank_walk(GameEntity* self)
{
    play_move(self, saved<tank_move_walk>);
}

void tank_run(GameEntity* self)
{
    end_blind_fire(self); // a new enemy may have cut the volley short, and it has to turn to that one
    if (is_player(self->enemy))
        self->monster.ai_flags |= AIFLAG_RELENTLESS;
    else
        self->monster.ai_flags &= ~AIFLAG_RELENTLESS;

    // A walking tank goes straight into the run, which uses the same frames; one that comes from
    // another move plays frames 30 to 33 first. That move ends in tank_run again, which now finds
    // it under way and picks the loop. Without tank_move_start_run in the test, the start would be
    // chosen over and over.
    const bool is_under_way = is_playing(self, tank_move_walk, tank_move_start_run);
    stand_or_run(self, saved<tank_move_stand>,
                 is_under_way ? saved<tank_move_run> : saved<tank_move_start_run>);
}

void attack_blind(GameEntity* self)
{
    if (!roll_blind_fire(self, 5.2F, 3))
        return;
    // aim_launcher reads this flag for each rocket, so it has to last for the whole volley.
    // tank_refire_rocket ends it in the normal course, tank_pain and tank_run when the volley is
    // broken off.
    self->monster.ai_flags |= AIFLAG_BLIND_FIRE;
    play_move(self, saved<tank_move_attack_fire_rocket>);
    self->next_pain_time = level.level_time + SALVO_COMPOSURE;
    AttackFinished(self, 3 + 2 * random_fraction());
}

Move choose_attack(const GameEntity* self)
{
    constexpr Move MACHINE_GUN = saved<tank_move_attack_chain>;
    constexpr Move ARM = saved<tank_move_attack_blast>;

    // The bands are tested from the nearest outwards, so each test relies on the earlier ones
    // having failed. At 200 units only the gun and the arm are on offer; at 300 the last line is
    // reached, the one place where rockets come in. The strike is offered here to the Korthal
    // alone.
    const float distance = realrange(self, self->enemy);
    if (is_korthal(self) && distance <= MELEE_DISTANCE)
        return one_of_three(saved<tank_move_attack_strike>, MACHINE_GUN, ARM, {0.5F, 0.75F});
    if (distance <= CLOSE_RANGE)
        return random_fraction() < 0.4F ? MACHINE_GUN : ARM;
    if (distance <= ROCKET_RANGE)
        return one_of_two(MACHINE_GUN, ARM);
    return one_of_three(MACHINE_GUN, saved<tank_move_attack_pre_rocket>, ARM);
}

void pound_the_body(GameEntity* self)
{
    play_move(self, saved<tank_move_attack_strike>);
    self->monster.ai_flags &= ~AIFLAG_RELENTLESS;
}

void attack_in_sight(GameEntity* self)
{
    play_move(self, choose_attack(self));
    // The choice is read back from the move just started, so this check must follow play_move.
    // Only the rocket salvo puts off the next pain; the gun, the arm and the strike leave
    // next_pain_time as it was.
    if (is_playing(self, tank_move_attack_pre_rocket))
        self->next_pain_time = level.level_time + SALVO_COMPOSURE;
}

void tank_attack(GameEntity* self)
{
    if (!has_enemy(self))
        return;
    // Bodies come first, whatever the attack mode is. Health of exactly 0 does not count as a body
    // here and goes on to the other two branches.
    if (self->enemy->health < 0)
        pound_the_body(self);
    else if (self->monster.attack_mode == ATTACKMODE_BLIND)
        attack_blind(self);
    else
        attack_in_sight(self);
}

// Which of three shots is fired on this frame: 0, 1 or 2.
int shot_of_three(const GameEntity* self, int first_frame, int second_frame)
{
    // The third frame is not checked: whatever is neither the first nor the second counts as 2.
    // The result only means something on a firing frame; for the arm, 64, 67 and 70 give 0, 1 and
    // 2.
    return self->s.frame == first_frame ? 0 : self->s.frame == second_frame ? 1 : 2;
}

// It skips to the end of the move, so a pass has only one blast.
void fire_shotgun_arm(GameEntity* self, int flash)
{
    const auto aim = aim_at_enemy(self, flash);
    // Without an aim the frame is not moved either, so the pass goes on and the next firing frame
    // tries again: a failure at 64 still leaves 67 and 70.
    if (!aim)
        return;
    // Set before the shot, since self may no longer be in use after it, as the check below allows
    // for.
    self->s.frame = FRAME_BLAST_LAST;
    monster_fire_shotgun(self, aim->start, aim->dir, KORTHAL_PELLET, MONSTER_PELLETS, flash);
    if (self->inuse)
        play_sound(self, CHANNEL_WEAPON, SOUND_SHOTGUN);
}

void TankBlaster(GameEntity* self)
{
    const int flash = MUZZLE_TANK_BLASTER + shot_of_three(self, FRAME_BLAST_FIRST, FRAME_BLAST_SECOND);
    if (is_korthal(self))
        fire_shotgun_arm(self, flash);
    else
        fire_bolt_at_enemy(self, flash, BOLT, EFFECT_BLASTER_TRAIL);
}

bool fires_again(const GameEntity* self, float chance)
{
    // Below hard a volley is never repeated. From hard upwards the passes have no cap: at 0.6 the
    // arm goes on for 1.5 more passes on average while the enemy stays alive and in sight.
    return skill.value() >= SKILL_HARD && sees_live_enemy(self) && random_fraction() <= chance;
}

void tank_reattack_blaster(GameEntity* self)
{
    play_move(self,
              fires_again(self, 0.6F) ? saved<tank_move_reattack_blast> : saved<tank_move_attack_post_blast>);
}

// Sweeps from its left to its right and back.
void TankMachineGun(GameEntity* self)
{
    if (!has_enemy(self))
        return;
    const int frame = self->s.frame;
    const int flash = MUZZLE_TANK_MACHINEGUN + frame - FRAME_SWEEP_FIRST;
    // Counts the steps away from straight ahead: 5 at frame 173, 0 at 178, -4 at 182, then from -3
    // at 183 over 0 at 186 back to 5 at 191. At 8 degrees a step, that swings from 40 degrees on
    // one side to 32 on the other and back to 40.
    const int steps = frame <= FRAME_SWEEP_TURN ? FRAME_SWEEP_AHEAD - frame : frame - FRAME_SWEEP_AHEAD_AGAIN;
    const Aim aim = aim_sweeping(self, flash, SWEEP_STEP * static_cast<float>(steps));
    monster_fire_bullet(self, aim.start, aim.dir, is_korthal(self) ? KORTHAL_BULLET : TANK_BULLET, flash);
}

void TankStrike(GameEntity* self)
{
    strike(self, POUNDING);
    if (self->inuse)
        play_sound(self, CHANNEL_WEAPON, SOUND_STRIKE);
}

void tank_poststrike(GameEntity* self)
{
    // Cleared before tank_run, so that the choice between standing and running is made without a
    // target. This follows each finished strike, also when a Korthal struck an enemy that is still
    // alive.
    self->enemy = nullptr;
    tank_run(self);
}

void tank_doattack_rocket(GameEntity* self)
{
    play_move(self, saved<tank_move_attack_fire_rocket>);
}

using Launcher = decltype(monster_fire_rocket);

Launcher* choose_launcher(const GameEntity* self)
{
    // Drawn anew for each rocket, so one Korthal salvo can mix its four kinds, with a quarter
    // chance for each; a draw of 0.6 gives the plain rocket.
    const float draw = random_fraction();
    if (!is_korthal(self))
        return monster_fire_rocket;
    if (draw < 0.25F)
        return monster_fire_flamerocket;
    if (draw < 0.5F)
        return monster_fire_homingrocket;
    return draw < 0.75F ? monster_fire_rocket : monster_fire_perforator;
}

// A perforating rocket is wasted on the floor.
std::optional<Aim> aim_launcher(const GameEntity* self, Vec3 start, bool perforates)
{
    if (has_ai_flag(self, AIFLAG_BLIND_FIRE))
        return aim_rocket_blind(self, start, BLIND_AIM_SHIFT);
    return aim_rocket(self, start, random_fraction() < 0.66F || perforates);
}

void TankRocket(GameEntity* self)
{
    if (!has_enemy(self))
        return;
    // The launcher comes before the aim because the aim depends on whether the rocket perforates.
    // If no aim is found, this rocket is dropped, but the move runs on to the next one.
    Launcher* const launch = choose_launcher(self);
    const int flash = MUZZLE_TANK_ROCKET + shot_of_three(self, FRAME_ROCKET_FIRST, FRAME_ROCKET_SECOND);
    if (const auto aim = aim_launcher(self, muzzle_point(self, flash), launch == monster_fire_perforator))
        launch(self, aim->start, aim->dir, skilled_rocket(), flash);
}

void tank_refire_rocket(GameEntity* self)
{
    // end_blind_fire stands first so that it is called at the end of each pass. When it returns
    // true, the second half is skipped and the salvo is not repeated.
    const bool again = !end_blind_fire(self) && fires_again(self, 0.4F);
    play_move(self, again ? saved<tank_move_attack_fire_rocket> : saved<tank_move_attack_post_rocket>);
}

bool shrugs_off(const GameEntity* self, int damage)
{
    // Damage of 10 or less is never felt, and 31 or more gets past this line whenever a pain is
    // due. Of the hits between, such as one of 25, about one in five gets past.
    if (damage <= UNFELT_DAMAGE || !pain_is_due(self) || (damage <= LIGHT_DAMAGE && random_fraction() > 0.2F))
        return true;
    const int frame = self->s.frame;
    // The test goes by frame number. The repeat of the arm, frames 65 to 70, lies within the 55 to
    // 70 of tank_move_attack_blast and so needs no test of its own.
    return skill.value() == SKILL_HARD &&
           (tank_move_attack_pre_rocket.contains(frame) || tank_move_attack_fire_rocket.contains(frame) ||
            tank_move_attack_blast.contains(frame));
}

void tank_pain(GameEntity* self, GameEntity*, float, int damage)
{
    show_wounds(self);
    if (shrugs_off(self, damage))
        return;
    begin_pain(self);
    play_sound(self, CHANNEL_VOICE, SOUND_PAIN);
    if (too_tough_to_flinch())
        return;

    // The pain move replaces the volley, so tank_refire_rocket will not run to end it.
    end_blind_fire(self);
    // A hit of 30 or less plays 4 frames, one of up to 60 plays 5 and a harder one 16, so heavy
    // hits hold the tank up far longer.
    if (damage <= LIGHT_DAMAGE)
        play_move(self, saved<tank_move_pain1>);
    else
        play_move(self, damage <= MEDIUM_DAMAGE ? saved<tank_move_pain2> : saved<tank_move_pain3>);
}

void tank_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    if (gib_if_overkilled(self, damage, TANK_GIBS) || !begin_dying(self, SOUND_DEATH))
        return;
    play_move(self, saved<tank_move_death>);
}

void tank_dead(GameEntity* self)
{
    lay_down_corpse(self, TANK_CORPSE);
}

constexpr MonsterFamily TANKS{
    .model = "models/monsters/tank/tris.md2",
    .box = {{-32, -32, -16}, {32, 32, 72}},
    .ai_flags = AIFLAG_ENRAGED,
    .sounds = {SOUND_PAIN, SOUND_THUD, SOUND_IDLE, SOUND_DEATH, SOUND_STEP, SOUND_WINDUP, SOUND_STRIKE,
               SOUND_SIGHT, "tank/tnkatck1.wav", "tank/tnkatk2a.wav", "tank/tnkatk2b.wav",
               "tank/tnkatk2c.wav", "tank/tnkatk2d.wav", "tank/tnkatk2e.wav", "tank/tnkatck3.wav"},
    .pain = saved<tank_pain>,
    .die = saved<tank_die>,
    .stand = saved<tank_stand>,
    .idle = saved<tank_idle>,
    .walk = saved<tank_walk>,
    .run = saved<tank_run>,
    .attack = saved<tank_attack>,
    .sight = saved<tank_sight>,
    .path_blocked = saved<blocked_shoot_or_ride>,
};

// respawn has to name SP_monster_tank_normal: SP_monster_tank would bring this tank back as a
// Korthal.
constexpr MonsterKind TANK{
    .health = 750,
    .gib_limit = -200,
    .mass = 500,
    .can_blind_fire = true,
    .fireproof = true,
    .respawn = saved<SP_monster_tank_normal>,
};

// The skin is more than looks: is_korthal reads it, so without it this kind would fight like the
// plain tank.
constexpr MonsterKind KORTHAL{
    .health = 1250,
    .gib_limit = -250,
    .mass = 600,
    .skin = SKIN_KORTHAL,
    .can_blind_fire = true,
    .fireproof = true,
    .respawn = saved<SP_monster_korthal>,
};

} // namespace

void SP_monster_tank_normal(GameEntity* self)
{
    spawn_monster(self, TANKS, TANK);
}

void SP_monster_korthal(GameEntity* self)
{
    spawn_monster(self, TANKS, KORTHAL);
}

void SP_monster_tank(GameEntity* self)
{
    SP_monster_korthal(self);
}
