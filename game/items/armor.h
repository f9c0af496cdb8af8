// Body armor and power armor.
#pragma once

#include "game/records/item.h"

// The body armor that the entity wears; ITEMID_NONE without any.
ItemId ArmorIndex(const GameEntity* ent);
PowerArmorKind PowerArmorType(const GameEntity* ent);
