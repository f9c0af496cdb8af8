/*
 * Switches a map between day and night by rewriting its light styles. nightmareModeSetup makes
 * each change: it records the state and its starting time and sends the styles, while
 * nightmareCheckRules decides when a state has lasted long enough. The nightmare setting turns the
 * cycle on, and lighttime and nighttime give the lengths in minutes.
 */
#include "game/player/nightmare.h"

#include "game/core/cvars.h"
#include "game/core/text.h"
#include "game/records/globals.h"

#include <cmath>

namespace {

// A letter for every frame: "a" is dark, "m" normal and "z" twice as bright.
constexpr const char* DAY_STYLES[] = {
    "m",
    "mmnmmommommnonmmonqnmmo",
    "abcdefghijklmnopqrstuvwxyzyxwvutsrqponmlkjihgfedcba",
    "mmmmmaaaaammmmmaaaaaabcdefgabcdefg",
    "mamamamamama",
    "jklmnopqrstuvwxyzyxwvutsrqponmlkj",
    "nmonqnmomnmomomno",
    "mmmaaaabcdefgmmmmaaaammmaamm",
    "mmmaaammmaaammmabcdefaaaammmmabcdefmmmaaaa",
    "aaaaaaaazzzzzzzz",
    "mmamammmmammamamaaamammma",
    "abcdefghijklmnopqrrqponmlkjihgfedcba",
};
constexpr const char* DARK = "a";
constexpr const char* BRIGHTEST = "z";
constexpr int NIGHT_LIGHT_STYLE = 63; // lit only at night

constexpr float SECONDS_PER_MINUTE = 60;

enum TimeOfDay { DAY, NIGHT };

// Both are set whenever a map is spawned.
TimeOfDay nightmareModeState;
float nightmareToggleTime;

void nightmareModeSetup(TimeOfDay state)
{
    nightmareModeState = state;
    nightmareToggleTime = level.level_time;

    int index = CONFIG_LIGHT_STYLES;
    for (const char* by_day : DAY_STYLES)
        gi.configstring(index++, state == NIGHT ? DARK : by_day);
    gi.configstring(CONFIG_LIGHT_STYLES + NIGHT_LIGHT_STYLE, state == NIGHT ? BRIGHTEST : DARK);
}

void set_nightmare(const char* value, const char* report)
{
    gi.cvar_set("nightmare", value);
    gi.bprintf(PRINTLEVEL_HIGH, "Nightmare mode %s\n", report);
}

void obey_command()
{
    // A number other than 0 is set as it stands; a missing argument or 0 flips the present
    // setting.
    if (const char* value = gi.argv(2); parse_int(value) != 0)
        set_nightmare(value, "TOGGLE");
    else if (nightmare)
        set_nightmare("0", "OFF");
    else
        set_nightmare("1", "ON");
}

// No minutes at all means for ever.
bool has_lasted(const Cvar& minutes)
{
    // With 10 minutes and a start at 100, this is true from 700 on.
    return minutes.value() > 0 &&
           level.level_time >= nightmareToggleTime + minutes.value() * SECONDS_PER_MINUTE;
}

} // namespace

void nightmareModeToggle(NightmareToggle how)
{
    if (how == NIGHTMARE_BY_COMMAND)
        obey_command();
    nightmareModeSetup(nightmare.value() > 0 ? NIGHT : DAY);
}

void nightmareCheckRules()
{
    const bool may_be_dark = nightmare && level.intermission_start == 0;
    // Switching nightmare off or reaching the intermission ends the night without waiting for
    // nighttime.
    if (nightmareModeState == NIGHT && (!may_be_dark || has_lasted(nighttime)))
        nightmareModeSetup(DAY);
    else if (nightmareModeState == DAY && may_be_dark && has_lasted(lighttime))
        nightmareModeSetup(NIGHT);
}

void resume_night_and_day()
{
    const float night = nighttime.value() * SECONDS_PER_MINUTE;
    const float day = lighttime.value() * SECONDS_PER_MINUTE;
    // Counts as if night fell at time 0. With a night of 10 minutes and a day of 20, a level time
    // of 2500 leaves 700 after a cycle of 1800, which is 100 seconds into the day. Unless both
    // lengths are above 0 there is no cycle, and the time is taken whole.
    const float since_dusk =
        night > 0 && day > 0 ? std::fmod(level.level_time, night + day) : level.level_time;
    const bool has_dawned = night > 0 && since_dusk >= night;

    nightmareModeSetup(nightmare.value() > 0 && !has_dawned ? NIGHT : DAY);
    // nightmareModeSetup has just set the start to the present, so this must follow it; in the
    // example the start goes back from 2500 to 2400.
    nightmareToggleTime -= has_dawned ? since_dusk - night : since_dusk;
}
