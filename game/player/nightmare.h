// Nightmare mode: the map's lights go out.
#pragma once

enum NightmareToggle { NIGHTMARE_AT_MAP_START, NIGHTMARE_BY_COMMAND };

void nightmareModeToggle(NightmareToggle how);
void nightmareCheckRules();

// For a level that has been loaded: the time of day follows from how long the level has run.
void resume_night_and_day();
