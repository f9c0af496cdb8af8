#include "game/engine/tables.h"
