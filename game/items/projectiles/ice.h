// The freeze gun's block of ice, and the freezing of what it hits.
#pragma once

#include "game/records/shot.h"

// A new block in front of the player, for one of the weapon's ammunition.
void CreateIce(GameEntity* player);

// Every frame while it is held: keeps it in front of its owner, or throws it if the owner cannot hold it.
void IceThink(GameEntity* ice);

// Does nothing when the player holds none.
void ThrowIce(GameEntity* player);

// For a frozen monster that is killed, which shatters then and there: the thaw that waited is called off,
// and the monster's own think comes back, to run from the next frame.
void call_off_thaw(GameEntity* monster);
