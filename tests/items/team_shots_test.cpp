// Shots that depend on the team or the class of who fires them.
#include "game/items/projectiles/bfg_ball.h"
#include "game/items/projectiles/flare.h"
#include "game/player/classes/class_table.h"
#include "tests/items/armory.h"

namespace {

// Each test fires beside players whose team or class it has set, and reads the colour, lasers or
// wounds that result. bfg_lasers clears the records, lets a ball think once and frees it, so it
// can be called again after one change to compare the two counts.
class TeamShots : public Armory {
protected:
    // For one think of a ball that starts just ahead of Ada.
    int bfg_lasers()
    {
        clear_records();
        fire_bfg(ada, {40, 0, MUZZLE_Z}, AHEAD, 200, 400, 1000);
        run_frames();
        // Freed at once, or the ball would fly on and aim lasers in the next count.
        G_FreeEdict(find("bfg blast"));
        return count_temp_entities(TEMP_BFG_LASER);
    }
};

TEST_F(TeamShots, AFlareBurnsInItsTeamsColour)
{
    enter_as_red();
    for (const auto& [team, shell] : {std::pair{TEAM_RED, 0x400U}, {TEAM_BLUE, 0x1000U}}) {
        ada->client->resp.teamnum = team;
        fire_flaregun(ada, MUZZLE, AHEAD, 10, 1000);
        EXPECT_EQ(find("flare")->s.renderfx, shell);
        G_FreeEdict(find("flare"));
    }
}

TEST_F(TeamShots, TheBfgAimsNoLaserAtItsOwnerOrItsOwnersTeam)
{
    enter_as_red();
    GameEntity* bob = join_at("Bob", {100, 100, STANDING_Z});
    bob->client->resp.teamnum = TEAM_RED;
    EXPECT_EQ(bfg_lasers(), 0);

    // Bob has not moved: only his team differs from the call before.
    bob->client->resp.teamnum = TEAM_BLUE;
    EXPECT_EQ(bfg_lasers(), 1);
    EXPECT_EQ(bob->health, 95);
}

TEST_F(TeamShots, TheBfgLaserPassesThroughItsOwnerWithoutHarm)
{
    enter();
    // The ball starts at x = 40 and this target is at -100, so the laser has to cross Ada.
    const GameEntity* behind = target(-100);
    EXPECT_EQ(bfg_lasers(), 1);
    EXPECT_EQ(wounds[behind], (Wounds{{5, mod_bfg_laser}}));
    EXPECT_EQ(ada->health, 100);
}

TEST_F(TeamShots, TheBfgFiresNoLaserForAClassThatCannotHurtWithIt)
{
    enter();
    target(100, 100);
    EXPECT_EQ(bfg_lasers(), 1);

    float& factor = const_cast<PlayerClassDef&>(class_of(ada->client)).dealtfactor[mod_bfg_laser];
    // The class table is shared by every test that follows, so the old factor is put back below.
    // EXPECT is used in between because a failed ASSERT would leave before that.
    const float usual = std::exchange(factor, 0.0F);
    EXPECT_EQ(bfg_lasers(), 0);
    factor = usual;
}

} // namespace
