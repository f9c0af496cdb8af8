// The steps of a die callback, and of the callback that ends a death animation. Most are:
//
//     if (gib_if_overkilled(self, damage, HUMANOID_GIBS) || !begin_dying(self, SOUND_DEATH))
//         return;
//     play_move(self, saved<berserk_move_death1>);
#pragma once

#include "game/engine/tables.h"
#include "game/monsters/ai/spawning.h"
#include "game/world/gibs.h"

struct GibPiece {
    const char* model = nullptr;
    int count = 1;
    GibKind kind = GIBKIND_ORGANIC;
};

// What a body bursts into, in the order thrown. The monster itself becomes the head.
struct Gibs {
    GibPiece pieces[3];
    GibPiece head;
};

constexpr const char* GIB_SCRAP = "models/objects/gibs/sm_metal/tris.md2";
constexpr GibPiece MACHINE_HEAD{.model = "models/objects/gibs/gear/tris.md2", .kind = GIBKIND_METAL};

constexpr Gibs HUMANOID_GIBS{.pieces = {{GIB_BONE, 2}, {GIB_MEAT, 4}}, .head = {GIB_HEAD}};
constexpr Gibs HEADLESS_GIBS{.pieces = {{GIB_BONE, 2}, {GIB_MEAT, 2}}, .head = {GIB_MEAT}};

// Bursts the body without a sound, and marks it dead.
void throw_gibs(GameEntity* self, int damage, const Gibs& gibs);

// Does so, with the sound, if its health is at or below its gib limit.
bool gib_if_overkilled(GameEntity* self, int damage, const Gibs& gibs,
                       float attenuation = ATTENUATION_NORMAL);

// Marks it dead but still open to gibbing, and plays the cry if one is given. False when it was dead already.
bool begin_dying(GameEntity* self, const char* sound = nullptr, float attenuation = ATTENUATION_NORMAL);

constexpr Box HUMANOID_CORPSE{{-16, -16, -24}, {16, 16, -8}};

// Each does all that the one before it does.
void slump(GameEntity* self, const Box& box = HUMANOID_CORPSE);             // a dead body that falls; linked
void lay_down_for_good(GameEntity* self, const Box& box = HUMANOID_CORPSE); // stops thinking
void lay_down_corpse(GameEntity* self, const Box& box = HUMANOID_CORPSE);   // waits for its respawn

// Explodes harmlessly, puts out its fire and waits for its respawn without a model or a box.
void burst_without_remains(GameEntity* self);

// The die callback of a boss whose death animation ends in BossExplode. It cannot be gibbed meanwhile.
void begin_boss_death(GameEntity* self, const char* sound, Saved<const MonsterMove> move,
                      float attenuation = ATTENUATION_NORMAL);

// A frame callback that takes over the think: eight explosions around the body, then the gibs.
void BossExplode(GameEntity* self);
