// The steps that the spawn functions of map entities share. A map is outside input: any key may be missing.
#pragma once

#include "game/records/entity.h"

#include <type_traits>

// A key that the map leaves out reads as 0.
template <typename Number>
void default_to(Number& value, std::type_identity_t<Number> fallback)
{
    if (value == 0)
        value = fallback;
}

// Says "<class> <complaint> at <origin>" on the console. The second also frees the entity.
void complain(const GameEntity* self, const char* complaint);
void reject(GameEntity* self, const char* complaint);

// True when the entity has no place in this game and was freed.
bool freed_in_deathmatch(GameEntity* self);

// Whether an entity that was once found by this one's target is still there: its slot may have been reused.
bool still_targets(const GameEntity* self, const GameEntity* found);

// Both give the entity its model from the map, the second as a solid that moves. An entity without one would
// be fatal to the engine: it is rejected, and the answer is false.
[[nodiscard]] bool set_brush_model(GameEntity* self);
[[nodiscard]] bool make_solid_brush(GameEntity* self, MoveType movetype = MOVE_PUSH);

// Has a brush cycle its textures if it carries one of these spawn flags.
void cycle_textures(GameEntity* self, std::uint32_t slow_flag, std::uint32_t fast_flag);

// Takes a brush out of sight and out of the way. Does not link.
void hide_brush(GameEntity* self);

// Brings it back, killing what stands in its place, and links it. That may free it.
void materialise_brush(GameEntity* self);

// A model in a box.
struct Prop {
    const char* model;
    Solidity solid = SOLIDITY_BOX;
    Vec3 mins;
    Vec3 maxs;
    std::uint32_t renderfx = 0;
};

// Links the entity with that shape.
void place_prop(GameEntity* self, const Prop& prop);
