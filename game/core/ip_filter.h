// The addresses that may not join, or that alone may. The list lasts until the module is unloaded.
#pragma once

// True when the connection must be refused.
bool SV_FilterPacket(const char* address);

// The server commands that keep the list.
void SVCmd_AddIP_f();
void SVCmd_RemoveIP_f();
void SVCmd_ListIP_f();

// Writes a console script that restores it.
void SVCmd_WriteIP_f();
