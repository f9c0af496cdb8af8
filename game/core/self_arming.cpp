// Engines on Linux and Windows never call SetExeName. The library built for them adds this file, which
// makes the call when the library is loaded.
#include "game/engine/tables.h"

namespace {

[[gnu::constructor]] void arm_module()
{
    SetExeName("");
}

} // namespace
