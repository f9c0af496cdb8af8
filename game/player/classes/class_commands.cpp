/*
 * Prints to a player's console which class is in force for them, or the figures of a class they
 * ask about. Cmd_ShowClass goes through class_of and so follows the enableclass setting, while
 * Cmd_InfoClass finds its class with class_called whether classes are on or off. Neither command
 * changes the player.
 */
#include "game/player/classes/class_commands.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/player/classes/class_table.h"

namespace {

// By name, else by number; the first class for what is neither.
const PlayerClassDef& class_called(const char* text)
{
    const std::span<const PlayerClassDef> classes = player_classes();
    // Names go first, so a class named "2" is found before the class with index 2.
    for (const PlayerClassDef& player_class : classes) {
        if (same_name(player_class.name, text))
            return player_class;
    }
    const int number = parse_int(text);
    // A number that ParseClass leaves alone is a valid index. With three classes, 2 stays 2, while
    // 7 is clamped to 2, differs, and gives class 0.
    return classes[ParseClass(number) == number ? number : 0];
}

} // namespace

void Cmd_ShowClass(GameEntity* player)
{
    if (!enableclass)
        gi.cprintf(player, PRINTLEVEL_HIGH, "Sorry, but classes aren't activated.\n");
    else if (const char* name = class_of(player->client).name; *name)
        gi.cprintf(player, PRINTLEVEL_HIGH, "You're using the %s Class.\n", name);
    else
        gi.cprintf(player, PRINTLEVEL_HIGH, "You're using the class number %d.\n",
                   ParseClass(player->client->resp.classindex));
}

void Cmd_InfoClass(GameEntity* player)
{
    // Passed through "%s" because names and skins come from the class file, where a percent sign
    // would otherwise be taken as a format.
    const auto print = [player](const char* line) { gi.cprintf(player, PRINTLEVEL_HIGH, "%s", line); };
    if (gi.argc() < 2) {
        print("Info about what class?\n");
        return;
    }

    // A name with blanks may come bare or in quotes.
    const PlayerClassDef& shown = class_called(gi.argc() == 2 ? gi.argv(1) : gi.args());
    const char* rule = "--------------------------------------\n";
    print(rule);
    print(va("Name: %s\n", shown.name));
    if (imposes_skin(shown))
        print(va("Skin: %s\n", shown.skin));
    if (shown.keys[0] != '\0')
        print("This class has key bindings included\n");
    print(va("Speed: %f\n", shown.speed));
    print(va("Power: %f\n", shown.power));
    print(va("Resistance: %f\n", shown.resistance));
    print(va("Jump: %f\n", shown.jump));
    print(va("Knockback: %f\n", shown.knockback));
    print(va("Health:       %3d    Max Health:  %3d\n", shown.health, shown.max_health));
    print(va("Max Bullets:  %3d    Max Shells:  %3d\n", shown.max_bullets, shown.max_shells));
    print(va("Max Grenades: %3d    Max Rockets: %3d\n", shown.max_grenades, shown.max_rockets));
    print(va("Max Slugs:    %3d    Max Cells:   %3d\n", shown.max_slugs, shown.max_cells));
    print(rule);
}
