/*
 * Picks the function that brings an entity to life from its class name. ED_CallSpawn asks the item
 * table first, through placed_item, and only then the rows below, through find_spawn_row; a name
 * found in neither is reported and the entity stays as it is. The map loader calls it for each
 * block that it keeps, after the keys have been stored in the entity and in st, so a spawn
 * function can rely on both. The loader tests inuse afterwards, because a spawn function may free
 * its entity.
 */
#include "game/core/spawn_table.h"

#include "game/core/worldspawn.h"
#include "game/items/health.h"
#include "game/items/jetpack.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "game/monsters/actor.h"
#include "game/monsters/berserk.h"
#include "game/monsters/boss_statue.h"
#include "game/monsters/brain.h"
#include "game/monsters/chick.h"
#include "game/monsters/flipper.h"
#include "game/monsters/floater.h"
#include "game/monsters/flyer.h"
#include "game/monsters/flying_boss.h"
#include "game/monsters/gladiator.h"
#include "game/monsters/gunner.h"
#include "game/monsters/hover.h"
#include "game/monsters/infantry.h"
#include "game/monsters/insane.h"
#include "game/monsters/medic.h"
#include "game/monsters/mutant.h"
#include "game/monsters/parasite.h"
#include "game/monsters/ruza.h"
#include "game/monsters/soldier.h"
#include "game/monsters/supertank.h"
#include "game/monsters/tank.h"
#include "game/player/ctf/map_entities.h"
#include "game/player/ctf/teams.h"
#include "game/player/spawn_spots.h"
#include "game/records/globals.h"
#include "game/world/brushes.h"
#include "game/world/button.h"
#include "game/world/clock.h"
#include "game/world/decorations.h"
#include "game/world/door.h"
#include "game/world/explosives.h"
#include "game/world/laser.h"
#include "game/world/lights.h"
#include "game/world/paths.h"
#include "game/world/plat.h"
#include "game/world/remains.h"
#include "game/world/secret_door.h"
#include "game/world/ships.h"
#include "game/world/targets.h"
#include "game/world/teleporter.h"
#include "game/world/train.h"
#include "game/world/triggers.h"
#include "game/world/turret.h"
#include "game/world/turret_driver.h"

#include <algorithm>

namespace {

// A new class needs one row here, with a function of the Think signature that takes the entity.
// Several names may share a function: func_group and info_null both run SP_info_null, and
// monster_tank_commander runs SP_monster_tank, so such a function has to look at the classname if
// the two are to differ. A name that is also an item's spawn_classname never reaches its row,
// since items are tried first, unless placed_item makes an exception for it. Names must be unique,
// as only the first match is used.
constexpr SpawnRow ROWS[] = {
    {"item_health", SP_item_health},
    {"item_health_small", SP_item_health_small},
    {"item_health_large", SP_item_health_large},
    {"item_health_mega", SP_item_health_mega},
    {"item_medipak", SP_item_medipak},
    {"item_jetpak", SP_item_jetpak},
    {"info_player_start", SP_info_player_start},
    {"info_player_deathmatch", SP_info_player_deathmatch},
    {"info_player_coop", SP_info_player_coop},
    {"info_player_intermission", SP_info_player_intermission},
    {"info_player_team1", SP_info_player_team1},
    {"info_player_team2", SP_info_player_team2},
    {"func_plat", SP_func_plat},
    {"func_button", SP_func_button},
    {"func_door", SP_func_door},
    {"func_door_secret", SP_func_door_secret},
    {"func_door_rotating", SP_func_door_rotating},
    {"func_rotating", SP_func_rotating},
    {"func_train", SP_func_train},
    {"func_water", SP_func_water},
    {"func_conveyor", SP_func_conveyor},
    {"func_areaportal", SP_func_areaportal},
    {"func_clock", SP_func_clock},
    {"func_wall", SP_func_wall},
    {"func_object", SP_func_object},
    {"func_timer", SP_func_timer},
    {"func_explosive", SP_func_explosive},
    {"func_killbox", SP_func_killbox},
    {"trigger_always", SP_trigger_always},
    {"trigger_once", SP_trigger_once},
    {"trigger_multiple", SP_trigger_multiple},
    {"trigger_relay", SP_trigger_relay},
    {"trigger_push", SP_trigger_push},
    {"trigger_hurt", SP_trigger_hurt},
    {"trigger_key", SP_trigger_key},
    {"trigger_counter", SP_trigger_counter},
    {"trigger_elevator", SP_trigger_elevator},
    {"trigger_gravity", SP_trigger_gravity},
    {"trigger_monsterjump", SP_trigger_monsterjump},
    {"target_temp_entity", SP_target_temp_entity},
    {"target_speaker", SP_target_speaker},
    {"target_explosion", SP_target_explosion},
    {"target_changelevel", SP_target_changelevel},
    {"target_secret", SP_target_secret},
    {"target_goal", SP_target_goal},
    {"target_splash", SP_target_splash},
    {"target_spawner", SP_target_spawner},
    {"target_blaster", SP_target_blaster},
    {"target_crosslevel_trigger", SP_target_crosslevel_trigger},
    {"target_crosslevel_target", SP_target_crosslevel_target},
    {"target_laser", SP_target_laser},
    {"target_help", SP_target_help},
    {"target_actor", SP_target_actor},
    {"target_lightramp", SP_target_lightramp},
    {"target_earthquake", SP_target_earthquake},
    {"target_character", SP_target_character},
    {"target_string", SP_target_string},
    {"worldspawn", SP_worldspawn},
    {"viewthing", SP_viewthing},
    {"light", SP_light},
    {"light_mine1", SP_light_mine1},
    {"light_mine2", SP_light_mine2},
    {"info_null", SP_info_null},
    {"func_group", SP_info_null},
    {"info_notnull", SP_info_notnull},
    {"path_corner", SP_path_corner},
    {"point_combat", SP_point_combat},
    {"misc_explobox", SP_misc_explobox},
    {"misc_banner", SP_misc_banner},
    {"misc_ctf_banner", SP_misc_ctf_banner},
    {"misc_ctf_small_banner", SP_misc_ctf_small_banner},
    {"misc_satellite_dish", SP_misc_satellite_dish},
    {"misc_actor", SP_misc_actor},
    {"misc_gib_arm", SP_misc_gib_arm},
    {"misc_gib_leg", SP_misc_gib_leg},
    {"misc_gib_head", SP_misc_gib_head},
    {"misc_insane", SP_misc_insane},
    {"misc_deadsoldier", SP_misc_deadsoldier},
    {"misc_viper", SP_misc_viper},
    {"misc_viper_bomb", SP_misc_viper_bomb},
    {"misc_bigviper", SP_misc_bigviper},
    {"misc_strogg_ship", SP_misc_strogg_ship},
    {"misc_teleporter", SP_misc_teleporter},
    {"misc_teleporter_dest", SP_misc_teleporter_dest},
    {"trigger_teleport", SP_trigger_teleport},
    {"info_teleport_destination", SP_info_teleport_destination},
    {"misc_blackhole", SP_misc_blackhole},
    {"misc_eastertank", SP_misc_eastertank},
    {"misc_easterchick", SP_misc_easterchick},
    {"misc_easterchick2", SP_misc_easterchick2},
    {"misc_blood", SP_misc_blood},
    {"monster_berserk", SP_monster_berserk},
    {"monster_gladiator", SP_monster_gladiator},
    {"monster_gunner", SP_monster_gunner},
    {"monster_infantry", SP_monster_infantry},
    {"monster_soldier_light", SP_monster_soldier_light},
    {"monster_soldier", SP_monster_soldier},
    {"monster_soldier_ss", SP_monster_soldier_ss},
    {"monster_tank", SP_monster_tank},
    {"monster_tank_commander", SP_monster_tank},
    {"monster_medic", SP_monster_medic},
    {"monster_flipper", SP_monster_flipper},
    {"monster_chick", SP_monster_chick},
    {"monster_parasite", SP_monster_parasite},
    {"monster_flyer", SP_monster_flyer},
    {"monster_brain", SP_monster_brain},
    {"monster_floater", SP_monster_floater},
    {"monster_hover", SP_monster_hover},
    {"monster_mutant", SP_monster_mutant},
    {"monster_supertank", SP_monster_supertank},
    {"monster_boss2", SP_monster_boss2},
    {"monster_boss3_stand", SP_monster_boss3_stand},
    {"monster_ruza", SP_monster_ruza},
    {"monster_soldier_ss_normal", SP_monster_soldier_ss_normal},
    {"monster_soldier_tech", SP_monster_soldier_tech},
    {"monster_chick_normal", SP_monster_chick_normal},
    {"monster_chick_fire", SP_monster_chick_fire},
    {"monster_flyer_normal", SP_monster_flyer_normal},
    {"monster_flyer_kamikaze", SP_monster_kamikaze},
    {"monster_mutant_normal", SP_monster_mutant_normal},
    {"monster_mutant_demon", SP_monster_mutant_demon},
    {"monster_tank_normal", SP_monster_tank_normal},
    {"monster_korthal", SP_monster_korthal},
    {"monster_commander_body", SP_monster_commander_body},
    {"turret_breach", SP_turret_breach},
    {"turret_base", SP_turret_base},
    {"turret_driver", SP_turret_driver},
};

// The item that a map places by this name, unless the spawn table has more to set for it.
const ItemDef* placed_item(std::string_view classname)
{
    // These two must reach their rows even if the item table names them too. For
    // "item_health_mega" the null sends ED_CallSpawn on to find_spawn_row, which gives
    // SP_item_health_mega; without the exception a matching item would go straight to SpawnItem.
    // The other item_ rows have no such exception and are used only when no item matches their
    // name.
    if (classname == "item_health_mega" || classname == "item_medipak")
        return nullptr;
    const ItemDef* item = FindItemByClassname(classname);
    // The name is compared again, byte for byte, so an item counts only on an exact match,
    // whatever the lookup accepts. One that differs, in case for instance, gives null and the name
    // goes on to the rows, where case matters as well.
    return item && classname == item->spawn_classname ? item : nullptr;
}

} // namespace

// The rows are private to this file, and other files reach them through this span. The extern
// declaration in the header is what makes it visible to them, as a constexpr variable would
// otherwise be local to the file. It is a constant, so it can be used even while other globals are
// being initialised.
constexpr std::span<const SpawnRow> spawns = ROWS;

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed.
const SpawnRow* find_spawn_row(std::string_view classname)
{
    // Walks the rows from the top and compares whole names, not beginnings: "monster_soldier"
    // passes over the earlier row "monster_soldier_light" and stops at its own. The cost grows
    // with the table, and is paid once for each entity that is not an item.
    const auto row = std::ranges::find(spawns, classname, &SpawnRow::classname);
    return row == spawns.end() ? nullptr : &*row;
}

void ED_CallSpawn(GameEntity* ent)
{
    // Must come first, as both lookups take a string_view, which cannot be made from a null
    // pointer. A missing or unknown class name is only reported, so one bad block does not stop
    // the map from loading.
    if (!ent->classname)
        gi.dprintf("ED_CallSpawn: NULL classname\n");
    else if (const ItemDef* item = placed_item(ent->classname))
        SpawnItem(ent, item);
    else if (const SpawnRow* row = find_spawn_row(ent->classname))
        row->spawn(ent);
    else
        gi.dprintf("%s doesn't have a spawn function\n", ent->classname);
}
