// Nightmare mode: the map's lights go out.
#pragma once

enum NightmareToggle { NIGHTMARE_AT_MAP_START, NIGHTMARE_BY_COMMAND };

void nightmareModeToggle(NightmareToggle how);
void nightmareCheckRules();
