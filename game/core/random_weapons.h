// The table with which an operator changes the items that a map places.
#pragma once

void ReadInRandomWeaponTable(const char* map_name);
