// What Corvane can be told to allow, and the two console scripts that tell it.
// A switch's place in its list of captions is its bit in the value.
#pragma once

#include <array>
#include <bitset>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// cor_allow
constexpr std::array WEAPON_CAPTIONS{
    "Ricochetblaster", "Shotgun",          "Auto Shotgun",    "Super Shotgun",  "Machinegun",
    "Chaingun",        "Grenade Launcher", "Cluster Grenade", "Flare",          "Rocketlauncher",
    "Bouncemissile",   "Homingmissile",    "Guidedmissile",   "NUKE",           "HyperBlaster",
    "LaserBlaster",    "Freezer",          "Railgun",         "Sniper rifle",   "BFG 10k",
    "Phaser",          "Handgrenade",      "Pipebomb",        "Proximity mine",
};

// cor_allow2
constexpr std::array ABILITY_CAPTIONS{
    "Pause",
    "Kamikaze",
    "Fake Death",
    "Cloaking",
    "Cloaking Jammer",
    "Teleporter",
    "Antigravity boots",
    "Defencelaser",
    "Air strike",
    "Laser drone",
    "Torture chamber",
    "Ammo convert",
    "Radar",
    "Disruptor",
    "Flashlight",
    "IR Goggles",
    "Radar Hide Cloakers",
    "Light Saber",
    "Regenerate cells ",
};

// botdetect
constexpr std::array BOT_ACTION_CAPTIONS{"Bot Log", "Bot Kick", "Bot Notify", "Bot Impulse"};

using Weapons = std::bitset<WEAPON_CAPTIONS.size()>;
using Abilities = std::bitset<ABILITY_CAPTIONS.size()>;
using BotActions = std::bitset<BOT_ACTION_CAPTIONS.size()>;

constexpr Weapons DEFAULT_WEAPONS{~0ULL};
constexpr Abilities DEFAULT_ABILITIES{~1ULL}; // all but "Pause"
constexpr BotActions DEFAULT_BOT_ACTIONS{~0ULL};

using Script = std::vector<std::string>;

// Its first two lines are the commands; comments follow.
Script allow_script(Weapons cor_allow, Abilities cor_allow2);
Script botdetect_script(BotActions botdetect);

// Every line ends in CR LF. After a failure an earlier file is as it was.
[[nodiscard]] std::error_code write_script(const std::filesystem::path& file, const Script& script);
