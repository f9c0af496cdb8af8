/*
 * Holds the classes that were read and copies the one in force onto players. ReadClass fills the
 * table, and all other access goes through player_classes, which supplies a default class when the
 * table is empty. Lookups for a player pass through class_in_force, so switching enableclass off
 * puts everyone on the first class without touching their stored index.
 */
#include "game/player/classes/class_table.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/items/table.h"
#include "game/player/classes/class_file.h"

#include <algorithm>

namespace {

std::array<PlayerClassDef, MAX_CLASSES> classtbl;
// Rows from this number on may still hold an earlier, longer file, and player_classes leaves them
// out.
std::size_t actual_class; // how many rows were read

const PlayerClassDef& class_in_force(int index)
{
    // ParseClass keeps a stored index usable after the file has shrunk: with three classes, 5
    // gives 2.
    return player_classes()[enableclass ? ParseClass(index) : 0];
}

} // namespace

void ReadClass()
{
    actual_class = read_class_file(*classfile.text() ? classfile.text() : "default.class", classtbl);
}

std::span<const PlayerClassDef> player_classes()
{
    // No map has been spawned yet, or its class file held no class.
    if (actual_class == 0)
        classtbl[actual_class++] = default_class();
    return {classtbl.data(), actual_class};
}

int ParseClass(int index)
{
    // Needs the at least one class that player_classes ensures; with none, the upper bound would
    // be -1, below the lower one.
    return std::clamp(index, 0, static_cast<int>(player_classes().size()) - 1);
}

const PlayerClassDef& class_of(const ClientRecord* client)
{
    return class_in_force(client->resp.classindex);
}

bool imposes_skin(const PlayerClassDef& player_class)
{
    return setclassskin && player_class.skin[0] != '\0';
}

const ItemDef* GetInitialWeapon(const GameEntity* ent)
{
    // The test comes first because class_of reads through the client.
    return is_player(ent) ? class_of(ent->client).initial_weapon : nullptr;
}

const char* ClassSkin(const char* skin, int index)
{
    const PlayerClassDef& player_class = class_in_force(index);
    return imposes_skin(player_class) ? player_class.skin : skin;
}

void ClassInitPersistant(ClientRecord* client, int index)
{
    const PlayerClassDef& player_class = class_in_force(index);
    ClientPersistent& pers = client->pers;

    pers.kepthealth = player_class.health;
    pers.keptmaxhealth = player_class.max_health;
    pers.max_bullets = player_class.max_bullets;
    pers.max_shells = player_class.max_shells;
    pers.max_rockets = player_class.max_rockets;
    pers.max_grenades = player_class.max_grenades;
    pers.max_cells = player_class.max_cells;
    pers.max_slugs = player_class.max_slugs;
    pers.inventory = player_class.inventory;

    pers.selecteditem = index_of(player_class.initial_weapon);
    // Must follow the copy of the inventory, which would overwrite it. The first weapon is thus
    // carried once, whatever count the class file gives.
    pers.inventory[pers.selecteditem] = 1;
    pers.weapon = player_class.initial_weapon;
    pers.lastweapon = player_class.initial_weapon;
    client->ps.stats[STAT_WEAPONNAME] = 0;
}

// The factors are copied, so a class file read later reaches the client only when this is called
// again.
void SetClassAttributes(ClientRecord* client, int index)
{
    const PlayerClassDef& player_class = class_in_force(index);
    client->speedfactor = player_class.speed;
    client->powerfactor = player_class.power;
    client->resistfactor = player_class.resistance;
    client->jumpfactor = player_class.jump;
    client->knockbackfactor = player_class.knockback;
}
