/*
 * Sets up corpses, loose body parts and a source of blood drops. The corpse stays until damage
 * brings its health down to gib_limit, then it bursts into gibs. Body parts share place_loose_gib
 * and vanish after a fixed time. The blood source rethinks again and again, and its every think
 * spawns one short-lived drop.
 */
#include "game/world/remains.h"

#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/world/gibs.h"
#include "game/world/setup.h"

#include <bit>

namespace {

constexpr Prop DEAD_SOLDIER{
    .model = "models/deadbods/dude/tris.md2", .mins = {-16, -16, 0}, .maxs = {16, 16, 16}};
// Bits 1 to 5, so the frames are 1 to 5. Spawn flags of 0x0C have bits 2 and 3 set and give frame
// 2.
constexpr std::uint32_t DEAD_SOLDIER_POSES = 0x3E; // the number of the lowest of these bits is the frame
constexpr std::uint32_t DEAD_SOLDIER_FLAME_HEIGHT = 4;
constexpr int DEAD_SOLDIER_GIBS = 4;

constexpr float LOOSE_GIB_LIFE = 30; // seconds
constexpr int FRAME_BLOOD_DROP = 39;

void misc_deadsoldier_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    // Damage adds up over many hits: with the limit at -80, a corpse at -79 stays whole and one at
    // -80 bursts.
    if (self->health > self->gib_limit)
        return;
    play_sound(self, CHANNEL_BODY, "misc/udeath.wav");
    for (int thrown = 0; thrown < DEAD_SOLDIER_GIBS; ++thrown)
        ThrowGib(self, GIB_MEAT, damage, GIBKIND_ORGANIC);
    ThrowHead(self, GIB_HEAD, damage, GIBKIND_ORGANIC);
}

void place_loose_gib(GameEntity* self, const char* model)
{
    self->s.effects |= EFFECT_GIB_TRAIL;
    self->takes_damage = TAKEDMG_YES;
    self->die = saved<gib_die>;
    self->movetype = MOVE_TOSS;
    self->svflags |= SVFLAG_MONSTER;
    self->dead_state = DEADSTATE_DEAD;
    self->angular_velocity = random_fractions() * 200;
    // Limits how long a part lies around, whether or not it is ever shot.
    free_after(self, LOOSE_GIB_LIFE);
    place_prop(self, {.model = model, .solid = SOLIDITY_NONE});
}

void blood_drop_touch(GameEntity* self, GameEntity*, const Contact&)
{
    G_FreeEdict(self);
}

void BloodTrail(Vec3 start, Vec3 end)
{
    GameEntity* drop = G_Spawn();
    drop->classname = "blood";
    // Both positions are set, so that the new drop has no other place it seems to come from.
    drop->s.origin = drop->s.old_origin = start;
    drop->s.effects = EFFECT_GIB_TRAIL;
    drop->s.frame = FRAME_BLOOD_DROP;
    drop->movetype = MOVE_FLYMISSILE;
    // Just the direction from start to end counts, not the distance. The speed goes from 500 to
    // 1000 as the fraction goes from 0 to 1.
    drop->velocity = normalized(end - start) * (500 + random_fraction() * 500);
    drop->touch = saved<blood_drop_touch>;
    // The drop goes after two frames, or sooner if it touches something, so a source that keeps
    // thinking does not pile up entities.
    free_after(drop, 2 * FRAME_TIME);
    place_prop(drop, {.model = "models/fire/tris.md2",
                      .solid = SOLIDITY_NONE,
                      .renderfx = RENDER_FULL_BRIGHT | RENDER_TRANSLUCENT});
}

void bloodthink(GameEntity* self)
{
    BloodTrail(self->s.origin, self->s.origin - Vec3{0, 0, 10});
    think_again(self);
}

} // namespace

void SP_misc_deadsoldier(GameEntity* self)
{
    // The entity no longer exists when this is true, so nothing more may be set on it.
    if (freed_in_deathmatch(self))
        return;
    const std::uint32_t poses = self->spawnflags & DEAD_SOLDIER_POSES;
    // Without a pose bit the count of trailing zeros would be the full width of the word, not a
    // frame, so 0 is chosen instead.
    self->s.frame = poses ? std::countr_zero(poses) : 0;
    self->svflags |= SVFLAG_DEADMONSTER | SVFLAG_MONSTER;
    self->monster.ai_flags |= AIFLAG_FRIENDLY;
    self->dead_state = DEADSTATE_DEAD;
    self->gib_limit = -80;
    self->mass = 200;
    // The flag and the flame height are packed into one value.
    self->burn_flags = FIREFLAG_BURNABLE | DEAD_SOLDIER_FLAME_HEIGHT;
    self->takes_damage = TAKEDMG_YES;
    self->die = saved<misc_deadsoldier_die>;
    place_prop(self, DEAD_SOLDIER);
}

void SP_misc_gib_arm(GameEntity* self)
{
    place_loose_gib(self, "models/objects/gibs/arm/tris.md2");
}

void SP_misc_gib_leg(GameEntity* self)
{
    place_loose_gib(self, "models/objects/gibs/leg/tris.md2");
}

void SP_misc_gib_head(GameEntity* self)
{
    place_loose_gib(self, "models/objects/gibs/head/tris.md2");
}

void SP_misc_blood(GameEntity* self)
{
    self->s.effects |= EFFECT_GIB_TRAIL;
    self->flags |= ENTFLAG_NO_KNOCKBACK;
    self->velocity = {0, 0, 200};
    // The first think starts the chain, which bloodthink keeps going by asking for the next one.
    set_think(self, saved<bloodthink>);
    gi.linkentity(self);
}
