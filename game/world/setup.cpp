/*
 * Gives spawn functions their common steps: checking what the map supplied, dropping what cannot
 * be used, and giving brushes and props their model, solidity and place in the world. A helper
 * that reports failure or removal through its result has already freed the entity, so the caller
 * must return at once.
 */
#include "game/world/setup.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/entities.h"

void complain(const GameEntity* self, const char* complaint)
{
    gi.dprintf("%s %s at %s\n", self->classname, complaint, vtos(self->s.origin));
}

void reject(GameEntity* self, const char* complaint)
{
    // The message reads the class name and origin, so it comes before the entity is freed.
    complain(self, complaint);
    G_FreeEdict(self);
}

bool freed_in_deathmatch(GameEntity* self)
{
    if (!deathmatch)
        return false;
    G_FreeEdict(self);
    return true;
}

bool still_targets(const GameEntity* self, const GameEntity* found)
{
    return exists(found) && same_name(found->targetname, or_empty(self->target));
}

bool set_brush_model(GameEntity* self)
{
    // Brush models that belong to the map have names that begin with an asterisk, such as *1.
    if (!self->model || self->model[0] != '*') {
        reject(self, "with no brush model");
        return false;
    }
    gi.setmodel(self, self->model);
    return true;
}

bool make_solid_brush(GameEntity* self, MoveType movetype)
{
    if (!set_brush_model(self))
        return false;
    self->solid = SOLIDITY_BRUSH;
    self->movetype = movetype;
    return true;
}

void cycle_textures(GameEntity* self, std::uint32_t slow_flag, std::uint32_t fast_flag)
{
    if (self->spawnflags & slow_flag)
        self->s.effects |= EFFECT_CYCLE_FRAMES;
    if (self->spawnflags & fast_flag)
        self->s.effects |= EFFECT_CYCLE_FRAMES_FAST;
}

// Changes the fields without linking, which is left to the caller.
void hide_brush(GameEntity* self)
{
    self->solid = SOLIDITY_NONE;
    self->svflags |= SVFLAG_NOCLIENT;
}

void materialise_brush(GameEntity* self)
{
    self->solid = SOLIDITY_BRUSH;
    self->svflags &= ~SVFLAG_NOCLIENT;
    // The brush is taken out of the world while KillBox clears its space. Those deaths may free
    // the brush as well, so it is linked again only if it is still in use.
    gi.unlinkentity(self);
    KillBox(self);
    if (self->inuse)
        gi.linkentity(self);
}

void place_prop(GameEntity* self, const Prop& prop)
{
    self->s.modelindex = gi.modelindex(prop.model);
    // Added to the effects already set, whereas solid and the box are overwritten. Linking comes
    // last because it works from these values.
    self->s.renderfx |= prop.renderfx;
    self->solid = prop.solid;
    self->mins = prop.mins;
    self->maxs = prop.maxs;
    gi.linkentity(self);
}
