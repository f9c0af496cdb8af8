// Players in the order of their scores.
#pragma once

#include "game/engine/basics.h"
#include "game/engine/config_strings.h"

// The highest score comes first; equal scores keep the order in which they were added.
class Ranking {
public:
    void add(const GameEntity* player, int score)
    {
        int place = count++;
        for (; place > 0 && entries[place - 1].score < score; --place)
            entries[place] = entries[place - 1];
        entries[place] = {player, score};
    }

    int size() const { return count; }
    const GameEntity* operator[](int place) const { return entries[place].player; }

private:
    struct Entry {
        const GameEntity* player;
        int score;
    };

    Entry entries[CONFIG_RANGE]; // as many as there can be players
    int count = 0;
};
