/*
 * Makes the pieces that fly off bodies and breakables. ThrowGib and ThrowDebris spawn new entities
 * that free themselves after some seconds, whereas the two head functions turn the body's own
 * entity into its head. Gibs and heads get their looks from become_gib and add a random push,
 * stronger for heavy damage, to the velocity that the body had. Each new gib may cost the oldest
 * one its place, which keeps their number within MAX_GIBS.
 */
#include "game/world/gibs.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/messages.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/monsters/ai/life.h"

#include <algorithm>

namespace {

constexpr const char* GIB_SKULL = "models/objects/gibs/skull/tris.md2";
constexpr int SKIN_PLAYER_HEAD = 1;
constexpr int FRAME_MEAT_SETTLED = 10;

constexpr int MAX_GIBS = 25;
constexpr int GIB_MASS = 50;
constexpr int VIOLENT_DAMAGE = 50; // from here on the pieces fly faster
constexpr float MAX_SPIN = 600;    // degrees a second

// The push goes up to 100 to either side and 200 to 300 upwards before scaling. Damage of 49 thus
// lifts a piece at 140 to 210, and damage of 50 at 240 to 360.
Vec3 VelocityForDamage(int damage)
{
    const Vec3 velocity{100 * random_signed(), 100 * random_signed(), 200 + 100 * random_fraction()};
    return velocity * (damage < VIOLENT_DAMAGE ? 0.7F : 1.2F);
}

// The lower limit for z is above zero, so even a piece of a falling body flies upwards at 200 or
// more.
void ClipGibVelocity(GameEntity* gib)
{
    Vec3& velocity = gib->velocity;
    velocity.x = std::clamp(velocity.x, -300.0F, 300.0F);
    velocity.y = std::clamp(velocity.y, -300.0F, 300.0F);
    velocity.z = std::clamp(velocity.z, 200.0F, 500.0F);
}

// Adds to the velocity that is already there, so a new gib must have taken over the body's before
// this. Flesh gets half of the push, metal all of it.
void fling(GameEntity* gib, int damage, GibKind kind)
{
    gib->velocity += VelocityForDamage(damage) * (kind == GIBKIND_ORGANIC ? 0.5F : 1);
    ClipGibVelocity(gib);
}

void become_gib(GameEntity* ent, const char* model)
{
    gi.setmodel(ent, model);
    ent->s.frame = 0;
    ent->s.sound = 0;
    ent->s.effects |= EFFECT_GIB_TRAIL;
    ent->solid = SOLIDITY_NONE;
    ent->flags |= ENTFLAG_NO_KNOCKBACK;
    ent->mass = GIB_MASS;
}

bool is_meat(const GameEntity* gib)
{
    return gib->s.modelindex == gi.modelindex(GIB_MEAT);
}

// Heads keep the classname of their body and debris has its own, so neither is counted here.
void removeOldestGib()
{
    if (GameEntity* oldest = oldest_beyond_limit("gib", MAX_GIBS))
        G_FreeEdict(oldest);
}

// The frame starts at 0 in become_gib and gib_touch makes it 1, so this runs up to frame 10 and
// then leaves the meat lying for 8 to 18 seconds.
void gib_think(GameEntity* self)
{
    if (++self->s.frame == FRAME_MEAT_SETTLED)
        free_after(self, 8 + random_fraction() * 10);
    else
        think_again(self);
}

// Acts once, at the first touch after landing. The head is laid along the surface, its angles
// taken from a direction at right angles to the normal, and meat begins to play its frames.
void gib_touch(GameEntity* self, GameEntity*, const Contact& contact)
{
    if (!self->groundentity)
        return;
    self->touch = nullptr;
    if (!contact.has_surface)
        return;

    play_sound(self, CHANNEL_VOICE, "misc/fhit3.wav");
    self->s.angles = vectoangles(AngleVectors(vectoangles(contact.normal)).right);
    if (is_meat(self)) {
        ++self->s.frame;
        set_think(self, saved<gib_think>);
    }
}

// The entity stays, unseen, because its think is what brings the monster back.
void head_die(GameEntity* self, GameEntity*, GameEntity*, int damage, Vec3)
{
    self->svflags |= SVFLAG_NOCLIENT;
    self->solid = SOLIDITY_NONE;
    self->die = nullptr;
    self->takes_damage = TAKEDMG_NO;
    gi.unlinkentity(self);

    show_impact(TEMP_BLOOD, self->s.origin, {});
    // Meat is already the smallest piece and does not break up further.
    if (is_meat(self))
        return;
    ThrowGib(self, GIB_MEAT, damage, GIBKIND_ORGANIC);
    ThrowGib(self, GIB_MEAT, damage, GIBKIND_ORGANIC);
}

void debris_die(GameEntity* self, GameEntity*, GameEntity*, int, Vec3)
{
    G_FreeEdict(self);
}

} // namespace

Vec3 scattered(Vec3 centre, Vec3 reach)
{
    const Vec3 share = random_signed_vector();
    return centre + Vec3{share.x * reach.x, share.y * reach.y, share.z * reach.z};
}

void gib_die(GameEntity* self, GameEntity*, GameEntity*, int, Vec3)
{
    // ThrowGib gives its gibs other ways to move, so those vanish without blood.
    const bool placed_by_map = self->movetype == MOVE_TOSS;
    if (placed_by_map)
        show_impact(TEMP_BLOOD, self->s.origin, {});
    G_FreeEdict(self);
}

void ThrowGib(GameEntity* self, const char* model, int damage, GibKind kind)
{
    GameEntity* gib = G_Spawn();
    gib->classname = "gib";
    const Vec3 half_size = self->size * 0.5F;
    // Starts at a random point inside the body's box. ThrowHead shrinks that box to a point, so
    // the gibs of a whole body have to be thrown before its head.
    gib->s.origin = scattered(self->absmin + half_size, half_size);
    become_gib(gib, model);
    gib->s.renderfx |= RENDER_INFRARED;
    gib->die = saved<gib_die>;

    gib->movetype = kind == GIBKIND_ORGANIC ? MOVE_FALLFLOAT : MOVE_BOUNCE;
    gib->velocity = self->velocity;
    fling(gib, damage, kind);
    gib->angular_velocity = random_fractions() * MAX_SPIN;

    free_after(gib, 10 + random_fraction() * 10);
    gib->time_mark = level.level_time;
    gi.linkentity(gib);
    removeOldestGib();
}

void ThrowHead(GameEntity* self, const char* model, int damage, GibKind kind)
{
    self->s.skinnum = 0;
    self->s.modelindex2 = 0;
    self->s.effects &= ~EFFECT_FLIES;
    self->mins = self->maxs = {};
    become_gib(self, model);
    self->svflags &= ~SVFLAG_MONSTER;
    self->takes_damage = TAKEDMG_YES;
    self->die = saved<head_die>;

    const bool is_flesh = kind == GIBKIND_ORGANIC;
    // Flesh lands and is laid flat by gib_touch. Metal keeps bouncing and needs no touch, so any
    // earlier one is cleared.
    self->touch = is_flesh ? saved<gib_touch> : Saved<Touch>{};
    self->movetype = is_flesh ? MOVE_TOSS : MOVE_BOUNCE;
    fling(self, damage, kind);
    self->angular_velocity[YAW] = random_signed() * MAX_SPIN;

    // A respawn that is already pending keeps its time.
    if (self->think != MonsterRespawn)
        SetMonsterRespawn(self);
    gi.linkentity(self);
}

void ThrowClientHead(GameEntity* self, int damage)
{
    const bool keeps_face = random_below(2) == 1;
    self->s.skinnum = keeps_face ? SKIN_PLAYER_HEAD : 0;
    self->s.origin.z += 32;
    self->s.effects = 0;
    // Has to follow the clearing of the effects, since it adds the trail.
    become_gib(self, keeps_face ? GIB_HEAD : GIB_SKULL);
    self->mins = {-16, -16, 0};
    self->maxs = {16, 16, 16};
    self->takes_damage = TAKEDMG_NO;
    self->movetype = MOVE_FALLFLOAT;
    self->velocity += VelocityForDamage(damage);

    // A player goes on thinking, so the animation is marked as a death that has reached its last
    // frame. A corpse has no client, and its old think must not run on the head.
    if (self->client) {
        self->client->animpriority = ANIMPRIORITY_DEATH;
        self->client->animlast = self->s.frame;
    } else {
        self->think = nullptr;
        self->think_time = 0;
    }
    gi.linkentity(self);
}

void ThrowDebris(const GameEntity* self, const char* model, float speed, Vec3 origin)
{
    GameEntity* chunk = G_Spawn();
    chunk->classname = "debris";
    chunk->s.origin = origin;
    gi.setmodel(chunk, model);
    chunk->movetype = MOVE_BOUNCE;
    // At speed 1 a chunk gets up to 100 to either side and 0 to 200 upwards, on top of the
    // velocity of what it broke from.
    chunk->velocity = self->velocity + scattered({0, 0, 100}, {100, 100, 100}) * speed;
    chunk->angular_velocity = random_fractions() * MAX_SPIN;
    free_after(chunk, 5 + random_fraction() * 5);
    chunk->takes_damage = TAKEDMG_YES;
    chunk->die = saved<debris_die>;
    gi.linkentity(chunk);
}
