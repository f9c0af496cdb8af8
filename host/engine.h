// All that the engine's services work on.
#pragma once

#include "host/commands.h"
#include "host/config_strings.h"
#include "host/recorder.h"
#include "host/tagged_memory.h"
#include "host/variables.h"
#include "host/world.h"

namespace host {

struct Engine {
    explicit Engine(const GameExports& exports) : entities(exports), world(entities) {}

    EntityArray entities;
    int max_clients = 0; // the players have the slots from 1 to this
    World world;
    Variables variables;
    ConfigStrings config;
    TaggedMemory memory;
    Recorder recorder;
    MessageDraft draft;
    Command command;         // what argc, argv and args tell
    std::string queued_text; // commands to run after the frame
};

} // namespace host
