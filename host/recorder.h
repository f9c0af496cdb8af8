// What the game has told the console and the players, in order. It takes the place of the network.
#pragma once

#include "host/message.h"

#include <functional>

namespace host {

enum class PrintKind { CONSOLE, BROADCAST, PLAYER, CENTER };

struct Print {
    PrintKind kind;
    std::string text;
    int player = 0; // the slot, for PLAYER and CENTER
    PrintLevel level = PRINTLEVEL_HIGH;

    bool shows_on_console() const { return kind == PrintKind::CONSOLE || kind == PrintKind::BROADCAST; }
};

struct Sound {
    std::string name;
    int entity; // the slot
    Vec3 origin;
    int channel;
    float volume;
    float attenuation;
    float delay;
};

// An entity's s.event, as it stood when the engine cleared it at the end of a frame.
struct Event {
    int entity; // the slot
    int event;
};

struct Recorder {
    // Long runs switch it off, or clear it as they go.
    bool enabled = true;

    // Is shown every print as it happens, recorded or not.
    std::function<void(const Print&)> on_print;

    std::vector<Print> prints;
    std::vector<Sound> sounds;
    std::vector<Event> events;
    std::vector<Message> messages;
    std::vector<std::string> commands; // as given to AddCommandString

    void print(Print what)
    {
        if (on_print)
            on_print(what);
        if (enabled)
            prints.push_back(std::move(what));
    }

    void clear()
    {
        prints.clear();
        sounds.clear();
        events.clear();
        messages.clear();
        commands.clear();
    }
};

} // namespace host
