/*
 * Turns the launcher's choices into one string of engine commands, leaving out a class setter or
 * map that is empty. The defaults give "quake2 +set game velkor +set skill 1  +map Base1".
 */
#include "launcher/command_line.h"

namespace {

const wchar_t* game_type_option(GameType type)
{
    switch (type) {
    case GameType::single_player:
        // Single player needs no option and gets the empty string below.
        break;
    case GameType::coop:
        return L" +set coop 1";
    case GameType::deathmatch:
        return L" +set deathmatch 1";
    case GameType::ctf:
        return L" +set ctf 1";
    }
    return L"";
}

} // namespace

std::wstring engine_command_line(const LaunchChoices& choices)
{
    // The first word stands for the program's name, as in argv[0].
    std::wstring line = L"quake2 +set game velkor";
    line += game_type_option(choices.game_type);
    line += L" +set skill " + std::to_wstring(choices.skill);
    if (!choices.class_setter.empty())
        line += L" +exec " + choices.class_setter + L".rc";
    line += L" " + choices.other_options;
    if (!choices.map.empty())
        line += L" +map " + choices.map;
    return line;
}
