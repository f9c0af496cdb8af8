// A place for one client in the soak: a scripted player that also types every command with sane and
// hostile words, changes its user info, spectates, and leaves and comes back.
#pragma once

#include "host/scripted_player.h"

#include <random>

namespace soak {

class Seat {
public:
    Seat(host::Server& server, int number, std::uint32_t seed);

    // Joins, plays or waits to rejoin, as the dice say.
    void play_frame();

private:
    int below(int limit) { return static_cast<int>(dice_() % static_cast<unsigned>(limit)); }
    bool one_in(int chances) { return below(chances) == 0; }
    template <typename Row, std::size_t N>
    const Row& any(const Row (&rows)[N])
    {
        return rows[below(static_cast<int>(N))];
    }

    void join();
    void leave();
    std::string word(bool is_gift);
    std::string item_name();
    std::string gift_name();
    std::string userinfo();
    void type_command();
    bool is_choosing_class() const;
    void choose_class_and_join();
    void press_anything(int slot);

    host::Server* server_;
    int number_;
    std::uint32_t seed_;
    std::mt19937 dice_;
    std::optional<host::ScriptedPlayer> player_;
    int frames_away_ = 0; // before it comes back
};

} // namespace soak
