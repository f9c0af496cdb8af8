// The techs: where they appear, who holds them and what each one does.
#include "game/core/maths.h"
#include "tests/player/match.h"

#include <cmath>
#include <functional>

namespace {

// The only spot lies far from where the tests put their players, so nobody picks up a tech by
// chance.
constexpr const char* SPOT = R"({ classname info_player_deathmatch origin "1000 1000 24" })";

struct Techs : Match {
    // The tech goes straight into the inventory, with no item entity to touch. Give players a
    // different y to keep them apart.
    GameEntity* join_holding(const std::string& name, ItemId tech, float y = 0)
    {
        GameEntity* player = join_at(name, {0, y, 24});
        player->client->pers.inventory[tech] = 1;
        return player;
    }

    // Counts the techs that lie in the map as entities; one that a player holds is not among them.
    int count_techs() const
    {
        return count("item_tech1") + count("item_tech2") + count("item_tech3") + count("item_tech4");
    }
};

TEST_F(Techs, AppearOnEveryDeathmatchMapAndMoveEveryMinute)
{
    add_map("next", SPOT);
    start_deathmatch(SPOT);
    run_seconds(2);
    EXPECT_EQ(count_techs(), 4);

    // Each is thrown the way it faces, at a whole degree.
    const GameEntity* shield = find("item_tech1");
    const float yaw = shield->s.angles[YAW];
    EXPECT_EQ(yaw, std::round(yaw));
    // Only the level part of the velocity is compared, 100 units a second along the yaw; the
    // upward part is set to 0.
    EXPECT_TRUE(is_near({shield->velocity.x, shield->velocity.y, 0}, forward_of({0, yaw, 0}) * 100, 0.01F))
        << yaw;
    place(find("item_tech2"), {-1000, -1000, 16});
    run_seconds(60);
    EXPECT_EQ(count_techs(), 4);
    // The tech was put at x -1000, so it can only be back near 1000 by having been moved to the
    // spot again.
    EXPECT_GT(find("item_tech2")->s.origin.x, 800);

    execute("gamemap next");
    run_seconds(2);
    // The new map deals its own four: none are missing and none are added to those of the map
    // before.
    EXPECT_EQ(count_techs(), 4);

    set("dmflags", "524288");
    start_deathmatch(SPOT);
    // Longer than the two seconds that were enough above, so that a late tech would show.
    run_seconds(3);
    EXPECT_EQ(count_techs(), 0);
}

TEST_F(Techs, APlayerHoldsOneAtATime)
{
    start_deathmatch(SPOT);
    GameEntity* ada = join_at("Ada", {0, 0, 24});
    run_seconds(3);
    place(find("item_tech3"), {0, 0, 16});
    run_frames();
    place(find("item_tech4"), {0, 0, 16});
    run_frames();
    EXPECT_EQ(last_centered(ada), "You already have a TECH powerup.");
    // The refused tech4 stays on the floor and the picture is still that of tech3.
    EXPECT_EQ(image_name(ada->client->ps.stats[STAT_TECHPIC]), "tech3");

    command(ada, "drop tech");
    run_frames();
    EXPECT_EQ(image_name(ada->client->ps.stats[STAT_TECHPIC]), "tech4");
    // Ada now holds tech4, which was still lying at her feet; the two others and the dropped tech3
    // are left in the map.
    EXPECT_EQ(count_techs(), 3);
}

// A coop respawn brings back what the player had on entering the level; a tech that left its hands since,
// dropped at death or by command, must not come back with it.
TEST_F(Techs, OneBroughtIntoACoopLevelIsNotGivenBackOnceLetGo)
{
    // The first parting does nothing, so the tech is lost at the first death; the second lets it
    // go before that.
    const std::function<void(GameEntity*)> partings[] = {
        [&](GameEntity*) {},
        [&](GameEntity* player) { command(player, "drop tech"); },
    };
    for (const auto& parting : partings) {
        SCOPED_TRACE(&parting - partings);
        add_map("next", R"({ classname info_player_start origin "0 0 24" })");
        start_coop(R"({ classname item_tech1 origin "0 0 24" })");
        join_at("Ada", {0, 0, 24});
        run_frames(2);
        ASSERT_EQ(entity(1)->client->pers.inventory[ITEMID_DISRUPTOR_SHIELD], 1);

        execute("gamemap next");
        GameEntity* ada = entity(1);
        run_frames(2);
        // Away from the start at 0 0, where Ada respawns. Otherwise she could pick up the tech
        // again just by standing there.
        place(ada, {-500, 0, 24});
        parting(ada);
        run_frames(2);
        // The second death shows that the tech does not come back from what the first respawn
        // saved either.
        for (int death = 0; death < 2; ++death) {
            kill_and_respawn(ada);
            run_frames(2);
        }
        EXPECT_EQ(ada->client->pers.inventory[ITEMID_DISRUPTOR_SHIELD], 0);
        EXPECT_EQ(count_techs(), 1);
    }
}

TEST_F(Techs, TheShieldHalvesAndTheAmplifierDoubles)
{
    start_deathmatch();
    GameEntity* ada = join_holding("Ada", ITEMID_DISRUPTOR_SHIELD);
    GameEntity* bob = join_holding("Bob", ITEMID_POWER_AMPLIFIER, 200);
    hurt(ada, 7);
    // The half is rounded down: 7 / 2 takes 3 from 100.
    EXPECT_EQ(ada->health, 97);
    hurt(ada, 7, bob);
    // 7 x 2 / 2 is 7. Halving first would give 3 x 2 = 6 and leave 91.
    EXPECT_EQ(ada->health, 90);
    EXPECT_EQ(count_sounds("ctf/tech1.wav"), 2);
}

TEST_F(Techs, TimeAccelFiresTwiceAsFast)
{
    start_deathmatch();
    GameEntity* players[] = {join_holding("Ada", ITEMID_TIME_ACCEL), join_at("Bob", {0, 500, 24})};
    for (GameEntity* player : players) {
        player->client->pers.inventory[ITEMID_MACHINEGUN] = 1;
        player->client->pers.inventory[ITEMID_BULLETS] = 100;
        command(player, "use Machinegun");
        hold_attack(player);
    }
    // Time for the weapons to come up. The bullets are then set back to 100, so that only steady
    // fire is counted.
    run_seconds(2);
    for (GameEntity* player : players)
        player->client->pers.inventory[ITEMID_BULLETS] = 100;
    run_seconds(1);
    // Ten frames at one bullet each for Bob, and at two each for Ada.
    EXPECT_EQ(players[0]->client->pers.inventory[ITEMID_BULLETS], 80);
    EXPECT_EQ(players[1]->client->pers.inventory[ITEMID_BULLETS], 90);
}

TEST_F(Techs, TheAutoDocMendsUpToItsLimits)
{
    struct Case {
        int health, armor, mended_health, mended_armor;
    };
    // In turn: health rises by 5 but no armor is made from nothing; both rise, with health stopped
    // at 150; health above the limit is left alone while armor stops at 150; nothing to mend, so
    // no sound.
    for (const Case each :
         {Case{140, 0, 145, 0}, {148, 20, 150, 25}, {170, 148, 170, 150}, {150, 200, 150, 200}}) {
        start_deathmatch();
        GameEntity* ada = join_holding("Ada", ITEMID_AUTODOC);
        int& armor = ada->client->pers.inventory[ITEMID_BODY_ARMOR];
        ada->health = each.health;
        armor = each.armor;
        // Few enough frames for a single mending: 140 becomes 145, not 150.
        run_frames(4);
        EXPECT_EQ(ada->health, each.mended_health);
        EXPECT_EQ(armor, each.mended_armor);
        EXPECT_EQ(count_sounds("ctf/tech4.wav"), each.armor == 200 ? 0 : 1);
    }
}

} // namespace
