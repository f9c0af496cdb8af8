/*
 * Takes a monster from its last hit to a body at rest, a burst of gibs or a wait for its return.
 * dead_state is the shared mark: begin_dying sets it and refuses a second start, so a death
 * animation is not begun twice. The lay_down steps build on slump, while a boss goes through
 * begin_boss_death and lets BossExplode step through a table of explosions, one for each think.
 */
#include "game/monsters/ai/death.h"

#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/monsters/ai/life.h"
#include "game/monsters/ai/pain.h"

namespace {

constexpr Vec3 BOSS_EXPLOSIONS[] = {{-24, -24, 24}, {24, 24, 24}, {24, -24, 24}, {-24, 24, 24},
                                    {-48, -48, 24}, {48, 48, 24}, {-48, 48, 24}, {48, -48, 24}};
constexpr int BOSS_EXPLOSION_JITTER = 16; // units upwards
constexpr int BOSS_GIB_DAMAGE = 500;
constexpr Gibs BOSS_GIBS{.pieces = {{GIB_MEAT, 4}, {GIB_SCRAP, 8, GIBKIND_METAL}, {GIB_CHEST, 1}},
                         .head = MACHINE_HEAD};

} // namespace

void throw_gibs(GameEntity* self, int damage, const Gibs& gibs)
{
    for (const GibPiece& piece : gibs.pieces) {
        // An unused slot has a null model and throws nothing.
        for (int thrown = 0; piece.model && thrown < piece.count; ++thrown)
            ThrowGib(self, piece.model, damage, piece.kind);
    }
    ThrowHead(self, gibs.head.model, damage, gibs.head.kind);
    self->dead_state = DEADSTATE_DEAD;
}

bool gib_if_overkilled(GameEntity* self, int damage, const Gibs& gibs, float attenuation)
{
    if (self->health > self->gib_limit)
        return false;
    play_sound(self, CHANNEL_VOICE, "misc/udeath.wav", attenuation);
    throw_gibs(self, damage, gibs);
    return true;
}

bool begin_dying(GameEntity* self, const char* sound, float attenuation)
{
    if (self->dead_state == DEADSTATE_DEAD)
        return false;
    self->dead_state = DEADSTATE_DEAD;
    self->takes_damage = TAKEDMG_YES;
    if (sound)
        play_sound(self, CHANNEL_VOICE, sound, attenuation);
    return true;
}

void slump(GameEntity* self, const Box& box)
{
    set_box(self, box);
    self->movetype = MOVE_TOSS;
    self->svflags |= SVFLAG_DEADMONSTER;
    gi.linkentity(self);
}

void lay_down_for_good(GameEntity* self, const Box& box)
{
    slump(self, box);
    self->think_time = 0;
}

void lay_down_corpse(GameEntity* self, const Box& box)
{
    lay_down_for_good(self, box);
    // Comes last, because lay_down_for_good zeroes the think_time that a respawn delay has to set.
    SetMonsterRespawn(self);
}

void burst_without_remains(GameEntity* self)
{
    SetMonsterRespawn(self);
    show_effect(TEMP_EXPLOSION1, self->s.origin, those_seeing(self->s.origin));
    self->s.modelindex = 0;
    self->solid = SOLIDITY_NONE;
    self->takes_damage = TAKEDMG_NO;
    self->burn_until = 0; // nothing is left to burn: its fire goes out at its next step
    gi.linkentity(self);
}

void begin_boss_death(GameEntity* self, const char* sound, Saved<const MonsterMove> move, float attenuation)
{
    react(self, {sound, move}, attenuation);
    self->takes_damage = TAKEDMG_NO;
    self->dead_state = DEADSTATE_DEAD;
    // BossExplode uses this count as the index into its table, so it has to start at 0.
    self->count = 0;
}

void BossExplode(GameEntity* self)
{
    self->think = saved<BossExplode>;
    const Vec3 jitter{0, 0, static_cast<float>(random_below(BOSS_EXPLOSION_JITTER))};
    // Counts 0 to 7 show one explosion each and ask for another think. The ninth call finds 8,
    // past the end of the table, and throws the gibs without asking again. A negative count ends
    // the same way.
    if (self->count < 0 || self->count >= std::ssize(BOSS_EXPLOSIONS)) {
        self->s.sound = 0;
        throw_gibs(self, BOSS_GIB_DAMAGE, BOSS_GIBS);
        return;
    }
    const Vec3 point = self->s.origin + BOSS_EXPLOSIONS[self->count++] + jitter;
    show_effect(TEMP_EXPLOSION1, point, those_seeing(self->s.origin));
    think_again(self);
}
