// What the player can choose in the launcher, and the engine's command line that follows from it.
#pragma once

#include <string>

// In the order of the window's option buttons.
enum class GameType { single_player, coop, deathmatch, ctf };

struct LaunchChoices {
    GameType game_type = GameType::single_player;
    int skill = 1;             // 0 to 3
    std::wstring class_setter; // without ".rc"; empty for none
    std::wstring other_options;
    std::wstring map = L"Base1";
};

std::wstring engine_command_line(const LaunchChoices& choices);
