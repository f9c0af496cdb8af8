// Animations, which drive all that a monster does: each frame has an AI function, the distance that it
// covers, and perhaps a callback.
//
//     constexpr auto soldier_frames_duck = Frames<45, 49>(ai_move, {5, -1, 1, 0, 5})
//                                              .at(45, monster_duck_down)
//                                              .at(46, monster_duck_hold);
//     constexpr MonsterMove soldier_move_duck{soldier_frames_duck, soldier_run}; // without a callback it
//     loops
//
//     Frames<0, 29>(ai_stand)                              no frame moves it
//     Frames<50, 69>(ai_walk, 10)                          every frame moves it by 10
//     Frames<308, 342>(ai_move, {-5, 4.5, repeat(0, 33)})  one distance a frame
//         .at({310, 313}, callback)                        on these frames
//         .during(320, 330, callback)                      on each from the first to the last
//         .with_ai(331, 342, ai_charge)                    another AI function, or none, for a stretch
//
// A wrong count of distances or a frame outside the animation does not compile.
#pragma once

#include "game/records/entity.h"

#include <initializer_list>

// A distance for one frame, or for several in a row.
struct FrameDistance {
    float distance;
    int frames;

    constexpr FrameDistance(double units, int count = 1) : distance(static_cast<float>(units)), frames(count)
    {}
};

constexpr FrameDistance repeat(double distance, int frames)
{
    return {distance, frames};
}

// Never defined: a table that reaches one of these is no constant, and the compiler's error names it.
void the_distances_do_not_match_the_frames();
void the_frame_is_not_in_the_animation();

template <int FIRST, int LAST>
class Frames {
public:
    static constexpr int COUNT = LAST - FIRST + 1;

    MonsterFrame rows[COUNT]{};

    constexpr explicit Frames(AiFunction* ai, double distance = 0) : Frames(ai, {repeat(distance, COUNT)}) {}

    constexpr Frames(AiFunction* ai, std::initializer_list<FrameDistance> distances)
    {
        int filled = 0;
        for (const FrameDistance& run : distances) {
            if (filled + run.frames > COUNT)
                the_distances_do_not_match_the_frames();
            for (int left = run.frames; left > 0; --left)
                rows[filled++] = {ai, run.distance, nullptr};
        }
        if (filled != COUNT)
            the_distances_do_not_match_the_frames();
    }

    constexpr Frames at(int frame, Think* callback) const { return during(frame, frame, callback); }

    constexpr Frames at(std::initializer_list<int> frames, Think* callback) const
    {
        Frames table = *this;
        for (const int frame : frames)
            table.row(frame).frame_func = callback;
        return table;
    }

    constexpr Frames during(int first, int last, Think* callback) const
    {
        return with(first, last, &MonsterFrame::frame_func, callback);
    }

    constexpr Frames with_ai(int first, int last, AiFunction* ai) const
    {
        return with(first, last, &MonsterFrame::ai_func, ai);
    }

private:
    constexpr MonsterFrame& row(int frame)
    {
        if (frame < FIRST || frame > LAST)
            the_frame_is_not_in_the_animation();
        return rows[frame - FIRST];
    }

    template <typename Function>
    constexpr Frames with(int first, int last, Function* MonsterFrame::*field, Function* function) const
    {
        if (first > last)
            the_frame_is_not_in_the_animation();
        Frames table = *this;
        for (int frame = first; frame <= last; ++frame)
            table.row(frame).*field = function;
        return table;
    }
};

using Move = Saved<const MonsterMove>;

// The move starts at its first frame in the next step, unless the current frame lies within it:
// then it carries on from there. A move given up before the step that was to start it over takes that
// start with it: left pending, the frame would wait for a later move that holds it, as a run holds the
// frames of the jump that it was to turn into. Any other pending frame stays.
void play_move(GameEntity* self, Move move);

// Starts at the first frame in any case, which must not be frame 0, and lets go of a frame being held.
void restart_move(GameEntity* self, Move move);

// The usual run callback: one that holds its ground stands instead.
void stand_or_run(GameEntity* self, Move stand, Move run);

// Whether it is playing any of these.
template <typename... Moves>
bool is_playing(const GameEntity* self, const Moves&... moves)
{
    return ((self->monster.currentmove == &moves) || ...);
}

// For a frame callback: the frame and its callback repeat until that level time.
void hold_frame_until(GameEntity* self, float time);

// The think of a monster from its start to the end of its death: one frame, then its surroundings.
void monster_think(GameEntity* self);
