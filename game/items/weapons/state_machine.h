// Stepping the weapon that a player holds: it is raised, idles, fires and is lowered, one gun frame a step.
#pragma once

#include "game/records/callbacks.h"

#include <initializer_list>

// Some of a view model's frames, all below 64.
class FrameSet {
public:
    constexpr FrameSet(std::initializer_list<int> frames)
    {
        for (const int frame : frames)
            add(frame);
    }

    static constexpr FrameSet range(int first, int last)
    {
        FrameSet set{first};
        for (int frame = first + 1; frame <= last; ++frame)
            set.add(frame);
        return set;
    }

    constexpr bool contains(int frame) const { return frame >= 0 && frame < 64 && (bits >> frame & 1); }

private:
    constexpr void add(int frame) { bits |= std::uint64_t{1} << frame; }

    std::uint64_t bits = 0;
};

// How a family's view model divides its frames. Each stretch begins after the last frame of the one before.
struct GunFrames {
    int activate_last;
    int fire_last;
    int idle_last;
    int deactivate_last;
    FrameSet pauses; // idle frames on which it lingers

    constexpr int fire_first() const { return activate_last + 1; }
    constexpr int idle_first() const { return fire_last + 1; }
    constexpr int deactivate_first() const { return idle_last + 1; }
};

void Think_Weapon(GameEntity* player);

// One step, or two with the Time Accel. On the fire frames it is for fire to advance the gun.
void Weapon_Generic(GameEntity* player, const GunFrames& frames, FrameSet fire_frames, Think* fire);

// Whether the attack button is held or was pressed meanwhile. Uses the press up.
bool take_attack(GameEntity* player);

// Whether an idle gun stays on its frame for this step.
bool lingers(const GameEntity* player, FrameSet pauses);
