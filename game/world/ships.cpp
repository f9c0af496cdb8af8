/*
 * Spawns ships that fly a path of corners, a ship that stands still, and a bomb. A flying ship
 * waits hidden while func_train_find puts it on its first corner; the first use shows it and hands
 * it over to the train code. The bomb also waits hidden. Its use lets it fall with a viper's
 * heading and speed, its prethink tilts it on the way down, and its touch fires its targets and
 * sets off the blast.
 */
#include "game/world/ships.h"

#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/targets.h"
#include "game/world/explosives.h"
#include "game/world/mover.h"
#include "game/world/setup.h"
#include "game/world/train.h"

#include <algorithm>

namespace {

constexpr Prop BIG_VIPER{
    .model = "models/ships/bigviper/tris.md2", .mins = {-176, -120, -24}, .maxs = {176, 120, 72}};
constexpr Prop BOMB{
    .model = "models/objects/bomb/tris.md2", .solid = SOLIDITY_NONE, .mins = {-8, -8, -8}, .maxs = {8, 8, 8}};
constexpr float BOMB_ROLL = 10; // degrees a frame

// Serves both kinds of ship.
void misc_viper_use(GameEntity* self, GameEntity* other, GameEntity* activator)
{
    self->svflags &= ~SVFLAG_NOCLIENT;
    // Later uses go straight to train_use, as the ship is in sight by then.
    self->use = saved<train_use>;
    train_use(self, other, activator);
}

void place_ship(GameEntity* self, const char* model)
{
    if (!self->target) {
        gi.dprintf("%s without a target at %s\n", self->classname, vtos(self->absmin));
        G_FreeEdict(self);
        return;
    }
    default_to(self->speed, 300);
    set_constant_speed(self, self->speed);
    self->movetype = MOVE_PUSH;
    self->svflags |= SVFLAG_NOCLIENT;
    self->use = saved<misc_viper_use>;
    // The path is looked up in a think and not here, since its corners may spawn after the ship.
    set_think(self, saved<func_train_find>);
    // The box also decides where the ship flies, because trains put the lowest corner of the box
    // on the path: a corner at (100, 200, 50) puts the ship's origin at (116, 216, 50).
    place_prop(self, {.model = model, .solid = SOLIDITY_NONE, .mins = {-16, -16, 0}, .maxs = {16, 16, 32}});
}

// Its nose sinks from the ship's heading to straight down within a second of the drop.
void misc_viper_bomb_prethink(GameEntity* self)
{
    self->groundentity = nullptr;
    const float sunk = std::min(level.level_time - self->time_mark, 1.0F);
    // A quarter of a second after the drop, a heading of (1, 0, 0) has become (0.75, 0, -0.25).
    Vec3 nose = self->mover.heading * (1 - sunk);
    nose.z = -sunk;

    // The next line overwrites all three angles, so the roll is saved first and then advanced.
    const float roll = self->s.angles[ROLL];
    self->s.angles = vectoangles(nose);
    self->s.angles[ROLL] = roll + BOMB_ROLL;
}

void misc_viper_bomb_touch(GameEntity* self, GameEntity*, const Contact&)
{
    G_UseTargets(self, self->activator);
    // Firing the targets may have freed the bomb, and so may the blast below.
    if (!self->inuse)
        return;
    self->s.origin.z = self->absmin.z + 1;
    deal_blast(self, self, mod_bomb);
    if (self->inuse)
        BecomeExplosion2(self);
}

void misc_viper_bomb_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    self->solid = SOLIDITY_BOX;
    self->svflags &= ~SVFLAG_NOCLIENT;
    self->s.effects |= EFFECT_ROCKET_TRAIL;
    self->movetype = MOVE_TOSS;
    // A second use would start the fall anew.
    self->use = nullptr;
    self->prethink = saved<misc_viper_bomb_prethink>;
    self->touch = saved<misc_viper_bomb_touch>;
    self->activator = activator;
    self->time_mark = level.level_time;

    // The first misc_viper found lends its motion. Without one the bomb keeps the velocity it had.
    if (const GameEntity* viper = entities_of_class("misc_viper").first()) {
        self->mover.heading = viper->mover.heading;
        self->velocity = viper->mover.heading * viper->mover.speed;
    }
}

} // namespace

void SP_misc_viper(GameEntity* self)
{
    place_ship(self, "models/ships/viper/tris.md2");
}

void SP_misc_strogg_ship(GameEntity* self)
{
    place_ship(self, "models/ships/strogg1/tris.md2");
}

void SP_misc_bigviper(GameEntity* self)
{
    place_prop(self, BIG_VIPER);
}

void SP_misc_viper_bomb(GameEntity* self)
{
    default_to(self->dmg, 1000);
    self->use = saved<misc_viper_bomb_use>;
    self->svflags |= SVFLAG_NOCLIENT;
    place_prop(self, BOMB);
}
