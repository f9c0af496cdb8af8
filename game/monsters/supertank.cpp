// The tracked boss: a chain gun, and from farther away mostly rockets.
#include "game/monsters/supertank.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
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

// Drives a large boss through moves that chain into one another. supertank_attack picks gun or
// rockets by range and chance; the gun move repeats through supertank_reattack1, while a salvo of
// three rockets ends in supertank_run. The current frame ties these together: it selects the gun
// muzzle and the rocket tube, and on hard skill it tells supertank_pain when a salvo must not be
// broken off. Death plays a single move with BossExplode on its last frame.
constexpr const char* SOUND_PAIN1 = "bosstank/btkpain1.wav";
constexpr const char* SOUND_PAIN2 = "bosstank/btkpain2.wav";
constexpr const char* SOUND_PAIN3 = "bosstank/btkpain3.wav";
constexpr const char* SOUND_DEATH = "bosstank/btkdeth1.wav";
constexpr const char* SOUND_SEARCH1 = "bosstank/btkunqv1.wav";
constexpr const char* SOUND_SEARCH2 = "bosstank/btkunqv2.wav";
constexpr const char* SOUND_TREAD = "bosstank/btkengn1.wav";

constexpr BulletShot BULLET{.damage = 6, .kick = 4, .spread = MONSTER_BULLET_SPREAD};
constexpr Missile ROCKET{.damage = 50, .speed = 500};
// Inclusive: at exactly 160 units it still uses the gun.
constexpr float ROCKET_RANGE = 160; // no rockets at an enemy that is nearer

// Both limits are inclusive: a hit of 10 is light, 25 is medium and 26 is heavy.
constexpr int LIGHT_DAMAGE = 10;
constexpr int MEDIUM_DAMAGE = 25;

// Together with FRAME_ROCKET_LAST it also bounds the span in which hard skill ignores pain, so
// moving these frames moves that span too.
constexpr int FRAME_SALVO_START = 20;
constexpr int FRAME_ROCKET_FIRST = 27;
constexpr int FRAME_ROCKET_SECOND = 30;
constexpr int FRAME_ROCKET_LAST = 33;

Think TreadSound, supertank_run, supertankMachineGun, supertank_reattack1, supertankRocket, supertank_dead;

// Standing and moving

constexpr auto supertank_frames_stand = Frames<194, 253>(ai_stand);
constexpr MonsterMove supertank_move_stand{supertank_frames_stand};

// Eighteen frames of 4 units make 72 units a lap, with the tread heard once at its start. The run
// uses the same frames at 12 units, so 216 a lap.
constexpr auto supertank_frames_forward = Frames<128, 145>(ai_walk, 4).at(128, TreadSound);
constexpr MonsterMove supertank_move_forward{supertank_frames_forward};

constexpr auto supertank_frames_run = Frames<128, 145>(ai_run, 12).at(128, TreadSound);
constexpr MonsterMove supertank_move_run{supertank_frames_run};

// Attacks

constexpr auto supertank_frames_attack1 = Frames<0, 5>(ai_charge).during(0, 5, supertankMachineGun);
constexpr MonsterMove supertank_move_attack1{supertank_frames_attack1, supertank_reattack1};

constexpr auto supertank_frames_end_attack1 = Frames<6, 19>(ai_move);
constexpr MonsterMove supertank_move_end_attack1{supertank_frames_end_attack1, supertank_run};

// ai_charge drives frames 20 to 27 and ai_move the rest, so the body follows the enemy up to the
// first rocket and no longer turns for the other two. Those are still aimed one by one as they
// leave.
constexpr auto supertank_frames_attack2 =
    Frames<FRAME_SALVO_START, 46>(ai_charge)
        .with_ai(28, 46, ai_move)
        .at({FRAME_ROCKET_FIRST, FRAME_ROCKET_SECOND, FRAME_ROCKET_LAST}, supertankRocket);
constexpr MonsterMove supertank_move_attack2{supertank_frames_attack2, supertank_run};

// Pain and death

constexpr auto supertank_frames_pain1 = Frames<164, 167>(ai_move);
constexpr MonsterMove supertank_move_pain1{supertank_frames_pain1, supertank_run};

constexpr auto supertank_frames_pain2 = Frames<168, 171>(ai_move);
constexpr MonsterMove supertank_move_pain2{supertank_frames_pain2, supertank_run};

constexpr auto supertank_frames_pain3 = Frames<172, 175>(ai_move);
constexpr MonsterMove supertank_move_pain3{supertank_frames_pain3, supertank_run};

constexpr auto supertank_frames_death = Frames<98, 121>(ai_move).at(121, BossExplode);
constexpr MonsterMove supertank_move_death{supertank_frames_death, supertank_dead};

void TreadSound(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, SOUND_TREAD);
}

void supertank_search(GameEntity* self)
{
    play_sound(self, CHANNEL_VOICE, one_of_two(SOUND_SEARCH1, SOUND_SEARCH2));
}

void supertank_stand(GameEntity* self)
{
    play_move(self, saved<supertank_move_stand>);
}

void supertank_walk(GameEntity* self)
{
    play_move(self, saved<supertank_move_forward>);
}

void supertank_run(GameEntity* self)
{
    stand_or_run(self, saved<supertank_move_stand>, saved<supertank_move_run>);
}

void supertank_attack(GameEntity* self)
{
    if (!has_enemy(self))
        return;
    // Beyond that range three attacks in ten still use the gun; nearer than that no chance is
    // drawn.
    const bool uses_gun = realrange(self, self->enemy) <= ROCKET_RANGE || random_fraction() < 0.3F;
    play_move(self, uses_gun ? saved<supertank_move_attack1> : saved<supertank_move_attack2>);
}

// The gun stays level even if a map has tilted the body.
void supertankMachineGun(GameEntity* self)
{
    // The enemy can be lost in the middle of a move, so this is asked again for each shot.
    if (!has_enemy(self))
        return;
    // Six muzzles in a row match the six frames of the move: its first frame uses the first, and
    // frame 3 the fourth. Adding frames would run past them.
    const int flash = MUZZLE_SUPERTANK_CHAINGUN + self->s.frame - supertank_move_attack1.first_frame;
    // Keeps the yaw and sets pitch and roll to zero before the muzzle offset is turned into a
    // point in the world.
    const Axes level_axes = AngleVectors({0, self->s.angles[YAW], 0});
    const Aim aim = aim_from(G_ProjectSource(self->s.origin, muzzle_offset(flash), level_axes),
                             eye_position(self->enemy));
    monster_fire_bullet(self, aim.start, aim.dir, BULLET, flash);
}

void supertank_reattack1(GameEntity* self)
{
    // While the enemy stays in sight, nine chances in ten to repeat give ten rounds of six shots
    // on average before the gun is lowered.
    const bool again = sees_enemy(self) && random_fraction() < 0.9F;
    play_move(self, again ? saved<supertank_move_attack1> : saved<supertank_move_end_attack1>);
}

void supertankRocket(GameEntity* self)
{
    const int frame = self->s.frame;
    // Frames 27, 30 and 33 give tubes 0, 1 and 2. The last is the fallback, so a further firing
    // frame would share tube 2.
    const int tube = frame == FRAME_ROCKET_FIRST ? 0 : frame == FRAME_ROCKET_SECOND ? 1 : 2;
    const int flash = MUZZLE_SUPERTANK_ROCKET + tube;
    // Without an aim just this rocket is left out; the move goes on and the next firing frame
    // tries again.
    if (const auto aim = aim_at_enemy(self, flash))
        monster_fire_rocket(self, aim->start, aim->dir, ROCKET, flash);
}

bool shrugs_off(const GameEntity* self, int damage)
{
    // Even when pain is due, a hit of up to 25 is ignored one time in five. Heavier hits do not
    // get that chance.
    if (!pain_is_due(self) || (damage <= MEDIUM_DAMAGE && random_fraction() < 0.2F))
        return true;
    // Frames 20 to 33 run from the start of the salvo to its last rocket, so on hard skill pain
    // can't stop the three shots. From frame 34 on it can again.
    return skill.value() >= SKILL_HARD && self->s.frame >= FRAME_SALVO_START &&
           self->s.frame <= FRAME_ROCKET_LAST;
}

void supertank_pain(GameEntity* self, GameEntity*, float, int damage)
{
    // Done ahead of the early return, so the wounds show even when the hit brings no reaction.
    show_wounds(self);
    // A hit that is shrugged off never reaches begin_flinch.
    if (shrugs_off(self, damage) || !begin_flinch(self))
        return;
    if (damage <= LIGHT_DAMAGE)
        react(self, {SOUND_PAIN1, saved<supertank_move_pain1>});
    else if (damage <= MEDIUM_DAMAGE)
        react(self, {SOUND_PAIN3, saved<supertank_move_pain2>});
    else
        react(self, {SOUND_PAIN2, saved<supertank_move_pain3>});
}

void supertank_die(GameEntity* self, GameEntity*, GameEntity*, int, Vec3)
{
    begin_boss_death(self, SOUND_DEATH, saved<supertank_move_death>);
}

// The explosion takes over before the move ends, and leaves no corpse.
void supertank_dead(GameEntity*) {}

// The box begins at height 0, so the origin lies at the bottom of the body, which is 128 units
// wide and 112 tall.
constexpr MonsterFamily SUPERTANKS{
    .model = "models/monsters/boss1/tris.md2",
    .box = {{-64, -64, 0}, {64, 64, 112}},
    .ai_flags = AIFLAG_ENRAGED,
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_PAIN3, SOUND_DEATH, SOUND_SEARCH1, SOUND_SEARCH2, SOUND_TREAD},
    .pain = saved<supertank_pain>,
    .die = saved<supertank_die>,
    .stand = saved<supertank_stand>,
    .search = saved<supertank_search>,
    .walk = saved<supertank_walk>,
    .run = saved<supertank_run>,
    .attack = saved<supertank_attack>,
    .path_blocked = saved<blocked_shoot_or_ride>,
};

constexpr MonsterKind SUPERTANK{
    .health = 1500,
    .gib_limit = -500,
    .mass = 800,
    .fireproof = true,
    .respawn = saved<SP_monster_supertank>,
};

} // namespace

void SP_monster_supertank(GameEntity* self)
{
    // The result can be ignored, because the family already lists all the sounds and nothing is
    // left to load afterwards.
    spawn_monster(self, SUPERTANKS, SUPERTANK);
}
