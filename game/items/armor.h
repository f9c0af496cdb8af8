// Body armor and power armor: what a player holds. What they take of a blow is in core/absorption.h.
#pragma once

#include "game/records/item.h"

// What a class starts from. The values in force for a player are always its class's.
inline constexpr ArmorInfo basic_jacketarmor_info{.pickup_count = 25,
                                                  .limit_count = 50,
                                                  .normal_absorb = 0.3F,
                                                  .energy_absorb = 0,
                                                  .armor_kind = ARMORKIND_JACKET};
inline constexpr ArmorInfo basic_combatarmor_info{.pickup_count = 50,
                                                  .limit_count = 100,
                                                  .normal_absorb = 0.6F,
                                                  .energy_absorb = 0.3F,
                                                  .armor_kind = ARMORKIND_COMBAT};
inline constexpr ArmorInfo basic_bodyarmor_info{.pickup_count = 100,
                                                .limit_count = 200,
                                                .normal_absorb = 0.8F,
                                                .energy_absorb = 0.6F,
                                                .armor_kind = ARMORKIND_BODY};

// What the rows of the item table refer to.
inline constexpr ArmorInfo jacketarmor_info = basic_jacketarmor_info;
inline constexpr ArmorInfo combatarmor_info = basic_combatarmor_info;
inline constexpr ArmorInfo bodyarmor_info = basic_bodyarmor_info;

// The body armor that the entity wears; ITEMID_NONE without any.
ItemId ArmorIndex(const GameEntity* ent);

// The values of jacket, combat or body armor in the player's class.
const ArmorInfo& armor_values(const GameEntity* player, ItemId armor);

// What is switched on, whether or not there are cells for it.
PowerArmorKind PowerArmorType(const GameEntity* ent);

bool Pickup_Armor(GameEntity* ent, GameEntity* player);

bool Pickup_PowerArmor(GameEntity* ent, GameEntity* player);
void Use_PowerArmor(GameEntity* player, const ItemDef* item);
void Drop_PowerArmor(GameEntity* player, const ItemDef* item);

bool Pickup_PowerScreen(GameEntity* ent, GameEntity* player);
void Use_PowerScreen(GameEntity* player, const ItemDef* item);
void Drop_PowerScreen(GameEntity* player, const ItemDef* item);
