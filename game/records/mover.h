// The state of a brush that travels or turns: a platform, a door, a button, a train.
#pragma once

#include "game/records/callbacks.h"

enum MoverState : std::int32_t { MOVERSTATE_TOP, MOVERSTATE_BOTTOM, MOVERSTATE_UP, MOVERSTATE_DOWN };

struct MoverInfo {
    Vec3 start_pos; // at rest
    Vec3 start_ang;
    Vec3 end_pos; // moved
    Vec3 end_ang;

    // Sound indexes; 0 is silent.
    std::int32_t snd_start;
    std::int32_t snd_moving;
    std::int32_t snd_stop;

    // A move runs at constant speed when these three are equal, and then speed is per second.
    // Otherwise all three are per frame.
    float accel;
    float speed;
    float decel;

    float distance;
    float wait; // seconds at the moved end; -1 stays there
    MoverState phase;

    // The move under way.
    Vec3 heading;
    float cur_speed;
    float cruise_speed;
    float speed_after; // forced on the next frame; 0 for none
    float dist_left;
    float brake_dist;
    Saved<Think> endfunc;
};

PIN_OFFSET(MoverInfo, phase, 80);
PIN_OFFSET(MoverInfo, endfunc, 116);
PIN_SIZE(MoverInfo, 120);
