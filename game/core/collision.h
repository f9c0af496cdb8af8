// Asking the engine what is where, and letting entities that meet touch each other.
#pragma once

#include "game/records/entity.h"

// No trace that goes on through its victims passes more of them than this.
constexpr int MAX_PIERCED = 64;

// A trace skips the pass entity, its owner and what it owns. The result's ent and surface are never null.
TraceResult trace_line(Vec3 start, Vec3 end, const GameEntity* pass, std::uint32_t mask);
TraceResult trace_box(Vec3 start, Vec3 mins, Vec3 maxs, Vec3 end, const GameEntity* pass, std::uint32_t mask);

// Sweeps the entity's own box, passing the entity.
TraceResult trace_entity(const GameEntity* ent, Vec3 start, Vec3 end, std::uint32_t mask);

std::uint32_t point_contents(Vec3 point);
bool point_in_liquid(Vec3 point);

Contact contact_of(const TraceResult& trace);

// Runs self's touch callback, if it has one and both still exist.
void touch_entity(GameEntity* self, GameEntity* other, const Contact& contact = {});

// Has every trigger that overlaps the entity touch it. Dead players and monsters set nothing off.
void G_TouchTriggers(GameEntity* ent);

// Kills whatever stands in the entity's box; false when something solid remains.
// The entity itself must be unlinked or not solid.
bool KillBox(GameEntity* ent);
