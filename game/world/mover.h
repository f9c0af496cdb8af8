// What platforms, doors, buttons and trains share: their moves, their sounds and their crushing.
//
// A move sets the velocity that the physics applies, and takes over the entity's think until it ends.
#pragma once

#include "game/records/callbacks.h"

// Travels straight to the destination, then runs on_arrival: within this call if there is no way to go.
void Move_Calc(GameEntity* self, Vec3 destination, Saved<Think> on_arrival);

// Turns to the mover's end_ang while its phase is MOVERSTATE_UP, else to its start_ang.
void AngleMove_Calc(GameEntity* self, Saved<Think> on_arrival);

// Hands the speeds and the wait that the map gave over to the mover. A missing rate equals the speed.
void set_mover_pace(GameEntity* self);
void set_constant_speed(GameEntity* self, float speed);

// Has the mover rest on pos_start and travel to pos_end.
void set_mover_course(GameEntity* self);

// How far a brush slides along its movedir to leave only the lip in place.
float slide_distance(const GameEntity* self, int lip);

// The axis that these spawn flags choose, as angles. Without roll and pitch it is the yaw.
struct TurnFlags {
    std::uint32_t reverse;
    std::uint32_t roll;
    std::uint32_t pitch;
};
Vec3 turning_axis(const GameEntity* self, TurnFlags flags);

// Only a team's master is heard.
void start_mover_sound(GameEntity* self);
void stop_mover_sound(GameEntity* self);

void crush(GameEntity* self, GameEntity* victim, int damage);

// Destroys what is in a mover's way, unless it is a player or a monster: then the answer is false. A flag's
// base is neither, and is not destroyed either: the mover goes through it from the next frame on.
bool clear_obstacle(GameEntity* self, GameEntity* obstacle);

// For a mover that keeps pushing: clears the obstacle, or hurts it twice a second.
void grind_obstacle(GameEntity* self, GameEntity* obstacle);
