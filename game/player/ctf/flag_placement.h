// Flags and team spots for maps that have none.
#pragma once

void ZORVSpawnFlags();
void ZORVSetupFlagSpots();
