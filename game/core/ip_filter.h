// The addresses that may not join, or that alone may.
#pragma once

// True when the connection must be refused.
bool SV_FilterPacket(const char* address);
