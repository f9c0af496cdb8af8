/*
 * Blows up breakable brushes and barrels, and removes entities in an explosion. A brush goes off
 * at once when it is destroyed or used, while a barrel first burns a short fuse. Both then deal
 * their blast, throw debris and end in one of the BecomeExplosion functions, except that a brush
 * without damage is simply freed. A blast, or the targets used after it, can remove the exploding
 * entity itself, so inuse has to be checked before the entity is touched again.
 */
#include "game/world/explosives.h"

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/messages.h"
#include "game/core/sound.h"
#include "game/core/targets.h"
#include "game/items/placement.h"
#include "game/monsters/ai/movement.h"
#include "game/monsters/ai/surroundings.h"
#include "game/player/ctf/flags.h"
#include "game/player/ctf/techs.h"
#include "game/world/gibs.h"
#include "game/world/setup.h"

#include <algorithm>

namespace {

constexpr float BLAST_MARGIN = 40;

constexpr std::uint32_t EXPLOSIVE_TRIGGER_SPAWN = 1;
constexpr std::uint32_t EXPLOSIVE_ANIMATED = 2;
constexpr std::uint32_t EXPLOSIVE_ANIMATED_FAST = 4;

constexpr const char* DEBRIS_CORNER = "models/objects/debris3/tris.md2";
constexpr Prop BARREL{
    .model = "models/objects/barrels/tris.md2", .mins = {-16, -16, 0}, .maxs = {16, 16, 40}};
constexpr std::uint32_t BARREL_FLAME_HEIGHT = 36;
constexpr float BARREL_FUSE = 0.2F;     // seconds
constexpr float BARREL_PUSH_SPEED = 20; // units a second, when pushed by its own mass

struct Chunks {
    const char* model;
    int count;
    float speed;
};

void scatter_chunks(const GameEntity* self, const Chunks& chunks, Vec3 centre, Vec3 reach)
{
    for (int thrown = 0; thrown < chunks.count; ++thrown)
        ThrowDebris(self, chunks.model, chunks.speed, scattered(centre, reach));
}

// Taken from the box in the world, because a brush's origin need not lie inside the brush: with
// absmin at 100 and a size of 64, the middle is at 132.
Vec3 middle_of(const GameEntity* self)
{
    return self->absmin + self->size * 0.5F;
}

// The effect has to go out first, while the entity still has its origin.
void vanish_in(GameEntity* self, TempEntity explosion)
{
    show_effect(explosion, self->s.origin, those_seeing(self->s.origin));
    G_FreeEdict(self);
}

void func_explosive_explode(GameEntity* self, GameEntity* inflictor, GameEntity* attacker, int, Vec3)
{
    // Neither its blast nor its targets may set it off a second time.
    self->takes_damage = TAKEDMG_NO;
    self->use = nullptr;

    const Vec3 centre = middle_of(self);
    // The blast and the explosion effect both start from the origin, so it is moved to the middle
    // first.
    self->s.origin = centre;
    const Vec3 away = normalized(centre - inflictor->s.origin);
    if (self->dmg)
        deal_blast(self, attacker, mod_explosive);
    if (!self->inuse)
        return;

    self->velocity = away * 150; // for the chunks to inherit
    // Without a mass, 75 gives no large chunk and 3 small ones. A mass of 400 gives 4 and 16, and
    // from 800 on it stays at 8 and 16.
    const int mass = self->mass ? self->mass : 75;
    const Vec3 reach = self->size * 0.25F;
    scatter_chunks(self, {.model = DEBRIS_LARGE, .count = std::min(mass / 100, 8), .speed = 1}, centre,
                   reach);
    scatter_chunks(self, {.model = DEBRIS_SMALL, .count = std::min(mass / 25, 16), .speed = 2}, centre,
                   reach);

    G_UseTargets(self, attacker);
    if (!self->inuse)
        return;
    if (self->dmg)
        BecomeExplosion1(self);
    else
        G_FreeEdict(self);
}

// The entity that used it directly gets the blame for the damage, not the activator at the start
// of the chain.
void func_explosive_use(GameEntity* self, GameEntity* other, GameEntity*)
{
    func_explosive_explode(self, self, other, self->health, {});
}

// Brings the hidden brush into the world once. From then on it breaks by damage, as
// SP_func_explosive has already given it health and a die callback.
void func_explosive_spawn(GameEntity* self, GameEntity*, GameEntity*)
{
    self->use = nullptr;
    materialise_brush(self);
}

void throw_barrel_chunks(const GameEntity* self)
{
    const Vec3 size = self->size;
    // The usual damage of 150 gives a force of 0.75, so the large chunks get speed 1.125 and the
    // corner pieces 1.3125.
    const float force = static_cast<float>(self->dmg) / 200;
    scatter_chunks(self, {.model = DEBRIS_LARGE, .count = 2, .speed = 1.5F * force}, middle_of(self), size);
    // The four bottom corners of the box.
    for (const Vec3 corner : {Vec3{}, Vec3{size.x, 0, 0}, Vec3{0, size.y, 0}, Vec3{size.x, size.y, 0}})
        ThrowDebris(self, DEBRIS_CORNER, 1.75F * force, self->absmin + corner);
    // Divided as whole numbers: 150 gives 1, and below 100 the result is 0, which leaves the small
    // chunks with just the barrel's own velocity.
    const int whole_speed = self->dmg / 100;
    scatter_chunks(self, {.model = DEBRIS_SMALL, .count = 8, .speed = static_cast<float>(whole_speed)},
                   middle_of(self), size);
}

void barrel_explode(GameEntity* self)
{
    deal_blast(self, self->activator, mod_barrel);
    if (!self->inuse)
        return;
    throw_barrel_chunks(self);
    if (self->groundentity)
        BecomeExplosion2(self);
    else
        BecomeExplosion1(self);
}

// The blast waits for a think of its own, so barrels that set each other off go one after another.
// Further damage must not restart the fuse, and the attacker is kept in activator because a think
// is not told who caused it.
void barrel_delay(GameEntity* self, GameEntity*, GameEntity* attacker, int, Vec3)
{
    self->takes_damage = TAKEDMG_NO;
    self->activator = attacker;
    set_think(self, saved<barrel_explode, NEEDS_TO_BE_THINK>, BARREL_FUSE);
}

} // namespace

// A dmg of 150 reaches 190 units.
void deal_blast(GameEntity* self, GameEntity* attacker, MeansOfDeath means)
{
    const auto damage = static_cast<float>(self->dmg);
    T_RadiusDamage(self, attacker, damage, nullptr, damage + BLAST_MARGIN, means);
}

void BecomeExplosion1(GameEntity* self)
{
    if (side_of_flag(self)) {
        // The entity at a base never leaves it, so it never comes back either.
        if (is_dropped(self))
            CTFDroppedFlagReturn(self);
    } else if (self->item && (self->item->item_flags & ITEMFLAG_TECH))
        CTFRespawnTech(self);
    else
        vanish_in(self, TEMP_EXPLOSION1);
}

void BecomeExplosion2(GameEntity* self)
{
    vanish_in(self, TEMP_EXPLOSION2);
}

void SP_func_explosive(GameEntity* self)
{
    if (freed_in_deathmatch(self))
        return;
    precache_models({DEBRIS_LARGE, DEBRIS_SMALL});
    if (!make_solid_brush(self))
        return;
    cycle_textures(self, EXPLOSIVE_ANIMATED, EXPLOSIVE_ANIMATED_FAST);

    if (self->spawnflags & EXPLOSIVE_TRIGGER_SPAWN) {
        hide_brush(self);
        self->use = saved<func_explosive_spawn>;
    } else if (self->targetname) {
        self->use = saved<func_explosive_use>;
    }
    // A brush that waits to be used cannot be shot apart. One without a name, or one that has yet
    // to appear, breaks by damage.
    if (self->use != func_explosive_use) {
        default_to(self->health, 100);
        self->die = saved<func_explosive_explode>;
        self->takes_damage = TAKEDMG_YES;
    }
    gi.linkentity(self);
}

// Whoever stands on the barrel or is in the air does not push it, and a mass of 0 would divide by
// zero. A pusher of mass 200 moves a barrel of 400 at half of BARREL_PUSH_SPEED, 10 units a
// second, straight away from itself.
void barrel_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    if (!other->groundentity || other->groundentity == self || self->mass == 0)
        return;
    const float ratio = static_cast<float>(other->mass) / static_cast<float>(self->mass);
    M_walkmove(self, vectoyaw(self->s.origin - other->s.origin), BARREL_PUSH_SPEED * ratio * FRAME_TIME);
}

void SP_misc_explobox(GameEntity* self)
{
    if (freed_in_deathmatch(self))
        return;
    precache_models({DEBRIS_LARGE, DEBRIS_SMALL, DEBRIS_CORNER});
    default_to(self->mass, 400);
    default_to(self->health, 10);
    default_to(self->dmg, 150);

    self->model = BARREL.model;
    self->movetype = MOVE_STEP;
    self->monster.ai_flags = AIFLAG_SMALL_STEPS;
    self->gib_limit = 0;
    // The flame's height is stored in the same number as the flag.
    self->burn_flags = FIREFLAG_BURNABLE | BARREL_FLAME_HEIGHT;
    self->takes_damage = TAKEDMG_YES;
    self->die = saved<barrel_delay>;
    self->touch = saved<barrel_touch>;
    set_think(self, saved<M_droptofloor>, 2 * FRAME_TIME);
    place_prop(self, BARREL);
}
