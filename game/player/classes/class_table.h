// The player classes of this map. There is always at least one.
#pragma once

#include "game/records/player_class.h"

#include <span>

void ReadClass();

std::span<const PlayerClassDef> player_classes();

// Clamps a class index to the classes that were read.
int ParseClass(int index);

// The class in force for a player: the first while classes are off.
const PlayerClassDef& class_of(const ClientRecord* client);

// Whether the class puts a skin of its own on its players.
bool imposes_skin(const PlayerClassDef& player_class);

// Null for what is no player.
const ItemDef* GetInitialWeapon(const GameEntity* ent);

// Each takes the class that is in force with that index.
const char* ClassSkin(const char* skin, int index);
void ClassInitPersistant(ClientRecord* client, int index);
void SetClassAttributes(ClientRecord* client, int index);
