// Monster animations: moves that run into each other, pending and held frames, and callbacks that free.
#include "game/core/entities.h"
#include "game/monsters/ai/animation.h"
#include "game/monsters/ai/behaviour.h"
#include "game/monsters/ai/death.h"
#include "tests/monsters/arena.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The callbacks are plain functions that cannot carry state, so they record into globals, which
// play() clears.
std::vector<int> callback_frames;
std::vector<float> distances;

void note_frame(GameEntity* self)
{
    callback_frames.push_back(self->s.frame);
}

void note_distance(GameEntity*, float dist)
{
    distances.push_back(dist);
}

// Frame 20 deals this much damage to the monster itself; 0 frees it.
int fatal_damage;

void meet_its_end(GameEntity* self, float)
{
    if (fatal_damage)
        Arena::hurt(self, fatal_damage);
    else
        G_FreeEdict(self);
}

// Five distances for five frames: 1.5 on frame 10, -2 on 11 to 13, 5 on 14. Frame 12 has no move
// function, so it records no distance.
constexpr auto test_frames_loop =
    Frames<10, 14>(note_distance, {1.5, repeat(-2, 3), 5}).at({10, 14}, note_frame).with_ai(12, 12, nullptr);
constexpr MonsterMove test_move_loop{test_frames_loop};

void start_loop(GameEntity* self)
{
    play_move(self, saved<test_move_loop>);
}

constexpr auto test_frames_lead_in = Frames<1, 2>(note_distance, 7).during(1, 2, note_frame);
// The end function starts the loop once frame 2 is done; the loop itself has none and so repeats.
constexpr MonsterMove test_move_lead_in{test_frames_lead_in, start_loop};

constexpr auto test_frames_fatal = Frames<20, 20>(meet_its_end).at(20, note_frame);
constexpr MonsterMove test_move_fatal{test_frames_fatal};

template <typename Table>
concept Compiles = requires
{
    typename std::bool_constant<(Table{}(), true)>;
};

static_assert(Compiles<decltype([] { return Frames<1, 3>(ai_move, {1, repeat(2, 2)}).at(3, note_frame); })>);
static_assert(!Compiles<decltype([] { return Frames<1, 3>(ai_move, {1, 2}); })>);
// One value plus three repeats makes four, one too many for frames 1 to 3.
static_assert(!Compiles<decltype([] { return Frames<1, 3>(ai_move, {1, repeat(2, 3)}); })>);
static_assert(!Compiles<decltype([] { return Frames<1, 3>(ai_move).at(4, note_frame); })>);

class Animations : public Arena {
protected:
    void play(Move move)
    {
        stage("monster_soldier", {.unseen = true});
        // Cleared after staging, so that nothing recorded before the move remains.
        callback_frames.clear();
        distances.clear();
        // Doubles the distances, so the lead-in's 7 is recorded as 14.
        monster->monster.move_scale = 2;
        play_move(monster, move);
    }
};

TEST_F(Animations, RunOnIntoTheNextMoveInTheSameStepAndLoopWithoutAnEnd)
{
    play(saved<test_move_lead_in>);
    run_frames(8);
    // The eight frames are 1, 2, 10, 11, 12, 13, 14 and 10, with no frame lost between the moves.
    // Frame 12 is missing from the distances, which leaves seven.
    EXPECT_THAT(callback_frames, ElementsAre(1, 2, 10, 14, 10));
    EXPECT_THAT(distances, ElementsAre(14, 14, 3, -4, -4, 10, 3));
}

TEST_F(Animations, KeepAPendingFrameUntilAMoveHoldsIt)
{
    play(saved<test_move_lead_in>);
    // The lead-in does not hold frame 14, so the request waits. The loop still opens on frame 10,
    // then jumps to 14 in place of 11 and clears the request.
    monster->monster.pending_frame = 14;
    run_frames(4);
    EXPECT_THAT(callback_frames, ElementsAre(1, 2, 10, 14));
    EXPECT_EQ(monster->monster.pending_frame, 0);
}

TEST_F(Animations, RepeatTheCallbackOfAHeldFrameWithoutMoving)
{
    play(saved<test_move_loop>);
    run_frames();
    monster->monster.ai_flags |= AIFLAG_STAY_ON_FRAME;
    run_frames(2);
    EXPECT_THAT(callback_frames, ElementsAre(10, 10, 10));
    // The move function still runs on a held frame, but with a distance of zero.
    EXPECT_THAT(distances, ElementsAre(3, 0, 0));
}

TEST_F(Animations, SkipTheCallbackOfAFrameThatFreedKilledOrGibbedTheMonster)
{
    // In turn these free, kill and gib the monster from within its move function, which runs
    // before the callback of the same frame.
    for (const int damage : {0, 30, 500}) {
        fatal_damage = damage;
        play(saved<test_move_fatal>);
        run_frames();
        EXPECT_TRUE(!monster->inuse || monster->health <= 0);
        EXPECT_THAT(callback_frames, ElementsAre()) << damage;
    }
}

} // namespace
