// The commands with which a player looks through, uses and drops what it carries.
#pragma once

#include "game/records/client.h"

constexpr std::uint32_t ANY_ITEM = ~0U;

// An inventory index so many steps on or back, going round at the ends.
int index_after(int index, int steps);

// The item of that index if the player holds it, can use it and it has one of these ITEMFLAG_ bits; else
// null.
const ItemDef* held_usable_item(const ClientPersistent& pers, int index, std::uint32_t kinds);

// Step to a usable item of these kinds. The same keys move the cursor of an open menu, and
// a spectator on to another player.
void SelectNextItem(GameEntity* player, std::uint32_t kinds);
void SelectPrevItem(GameEntity* player, std::uint32_t kinds);

// Moves the selection on when none of the selected item is left.
void ValidateSelectedItem(GameEntity* player);

void Cmd_Inven_f(GameEntity* player);

// By name.
void Cmd_Use_f(GameEntity* player);
void Cmd_Drop_f(GameEntity* player);

// The selected item; the first also chooses a menu's row.
void Cmd_InvUse_f(GameEntity* player);
void Cmd_InvDrop_f(GameEntity* player);
