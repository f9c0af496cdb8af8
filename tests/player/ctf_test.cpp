// Capture the flag: a whole match, the flags and techs, bonuses, teams and their spots, the scoreboard and
// the compact HUD.
#include "game/core/cvars.h"
#include "game/player/ctf/sides.h"
#include "game/player/ctf/teams.h"
#include "tests/player/match.h"

#include <functional>
#include <set>

namespace {

// The red flag goes to x = 1500 and the blue one to x = -1500, each with one team spot. The wall hides the
// north of the room from both.
constexpr const char* ARENA = R"(
    brush -2048 1000 0  2048 1016 1024
    model 1  -64 -64 40  64 64 104
    { classname info_player_deathmatch origin "-1500 0 24" }
    { classname info_player_deathmatch origin "-1200 0 24" }
    { classname info_player_deathmatch origin "0 0 24" }
    { classname info_player_deathmatch origin "0 300 24" }
    { classname info_player_deathmatch origin "1200 0 24" }
    { classname info_player_deathmatch origin "1500 0 24" }
    { classname func_door model *1 origin "0 -1000 0" angle -2 lip 25 wait -1 targetname press }
)";

// Lies at equal distance from both flags and south of the wall, so it is in view of both bases.
constexpr Vec3 MIDFIELD{0, -500, 24};
// Lies behind the wall, which spans y = 1000 to 1016, so neither base can see it.
constexpr Vec3 HIDEOUT{0, 1500, 24};

// Sets the server up for capture the flag. The variables are in place before a test starts its
// map, and techs are off, so tests that need them set dmflags to 0 before they call start().
struct Ctf : Match {
    Ctf()
    {
        set("ctf", "1");
        set("deathmatch", "1");
        set("maxclients", "24");
        set("dmflags", "524288"); // no techs
    }

    // Joins, picks the team and only then moves the player, because joining a team puts it on a
    // spot of that team and would undo an earlier placement.
    GameEntity* enlist(const std::string& name, const std::string& team, Vec3 origin)
    {
        GameEntity* player = join(name);
        command(player, "team " + team);
        place(player, origin);
        return player;
    }

    // Puts the player onto the item for one frame, in which the game notices the contact, then
    // moves it away so that it touches nothing further. The place of retreat matters where a test
    // depends on who sees whom.
    void touch(GameEntity* player, const GameEntity* item, Vec3 retreat = MIDFIELD)
    {
        // A flag at z = 15 puts the player at 27. Its box reaches 24 down, so it stands 3 units
        // clear of the floor and still overlaps the flag.
        place(player, item->s.origin + Vec3{0, 0, 12});
        run_frames();
        place(player, retreat);
    }

    // Bob of blue takes Time Accel and the red flag in the arena, the other techs out of his way; first he
    // does whatever the scene asks.
    GameEntity* bob_with_tech_and_flag(const std::function<void(GameEntity*)>& beforehand = {})
    {
        start(ARENA);
        GameEntity* bob = enlist("Bob", "blue", MIDFIELD);
        // The techs are looked up only after some seconds of play, which gives them time to appear
        // in the map.
        run_seconds(5);
        for (const char* other : {"item_tech1", "item_tech2", "item_tech4"})
            place(find(other), {-1800, 1800, 16});
        // Runs before both items are taken, so a scene can change the state in which Bob touches
        // them.
        if (beforehand)
            beforehand(bob);
        touch(bob, find("item_tech3"));
        touch(bob, find("item_flag_team1"));
        EXPECT_EQ(bob->client->pers.inventory[ITEMID_TIME_ACCEL], 1);
        EXPECT_EQ(bob->client->pers.inventory[ITEMID_RED_FLAG], 1);
        return bob;
    }

    // Each exists once again, and not with him.
    void expect_tech_and_flag_back_in_the_game(const GameEntity* bob)
    {
        // Counts flags that are visible or carried rather than entities, since the base keeps a
        // hidden entity while its flag is away.
        EXPECT_EQ(flags_in_play(RED_SIDE), 1);
        EXPECT_EQ(count("item_tech3"), 1);
        EXPECT_EQ(bob->client->pers.inventory[ITEMID_TIME_ACCEL], 0);
    }

    // Those that can be seen in the map, and those that are carried.
    int flags_in_play(const Side& side)
    {
        // A taken flag stays at its base as an entity that is not solid. After a drop there are
        // thus two entities but one flag: 0 for the base, 1 for the dropped one and 0 carried.
        int total = 0;
        for (const GameEntity* flag : find_all(side.flag_classname))
            total += flag->solid != SOLIDITY_NONE;
        for (const GameEntity* player : active_players())
            total += player->client->pers.inventory[side.flag];
        return total;
    }

    // Counts without overlap, as each search starts behind the last match. The part must not be
    // empty, or the position would not advance and the loop would not end.
    static int occurrences(std::string_view text, std::string_view part)
    {
        int found = 0;
        for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
            ++found;
        return found;
    }

    // The flag of the base comes first because it was made with the map, so the dropped one is
    // second. If none has been dropped, at() throws instead of handing out the wrong flag.
    GameEntity* dropped(const Side& side) { return find_all(side.flag_classname).at(1); }
    static int score(const GameEntity* player) { return player->client->resp.fragscore; }

    // The stat holds the index of an image, which is turned back into its name so that tests do
    // not depend on the order of loading.
    std::string picture(const GameEntity* player, StatSlot slot)
    {
        return image_name(player->client->ps.stats[slot]);
    }
};

TEST_F(Ctf, AWholeMatchOnAMapWithoutFlags)
{
    set("capturelimit", "1");
    set("sv_maplist", "test next");
    // The map that follows in sv_maplist has to exist before the capture limit ends this one.
    add_map("next", ARENA);
    start(ARENA);
    const GameEntity* red_flag = find("item_flag_team1");
    const GameEntity* blue_flag = find("item_flag_team2");
    // The map has no flags of its own, so they go to the two spots furthest apart, 3000 units from
    // each other.
    EXPECT_TRUE(is_near(red_flag->s.origin, {1500, 0, 15}, 0.1F));
    EXPECT_TRUE(is_near(blue_flag->s.origin, {-1500, 0, 15}, 0.1F));

    set("ctf_forcejoin", "Blue");
    GameEntity* bob = join("Bob", "\\skin\\cyborg/ps9000");
    // With blue forced, the menu leaves out red, and its first choice, taken by invuse, is blue.
    EXPECT_FALSE(contains(last_layout(bob), "Join Red Team"));
    command(bob, "invuse");
    set("ctf_forcejoin", "");
    GameEntity* ada = join("Ada", "\\skin\\plain");
    // Bob is already counted on his team when Ada sees the menu.
    EXPECT_TRUE(contains(last_layout(ada), "  (1 players)"));
    command(ada, "invuse");
    // The outer spots went to the flags, so the inner ones at 1200 and -1200 serve the teams,
    // entered 10 units above.
    EXPECT_TRUE(is_near(ada->s.origin, {1200, 0, 34}));
    EXPECT_TRUE(is_near(bob->s.origin, {-1200, 0, 34}));
    // The team replaces the skin but keeps the model. A skin without a slash, like Ada's, names no
    // model and falls back to male.
    EXPECT_EQ(config_string(CONFIG_PLAYER_SKINS), "Bob\\cyborg/ctf_b");
    EXPECT_EQ(config_string(CONFIG_PLAYER_SKINS + 1), "Ada\\male/ctf_r");
    place(ada, MIDFIELD);
    GameEntity* cy = enlist("Cy", "red", {500, -500, 24});
    // Cy's flag pictures are read from here on, and they belong to the compact HUD.
    command(cy, "hud 1");

    touch(bob, red_flag, HIDEOUT);
    EXPECT_EQ(model_name(bob->s.modelindex3), "players/male/flag1.md2");
    EXPECT_TRUE(bob->s.effects & EFFECT_RED_GLOW);
    EXPECT_EQ(picture(cy, STAT_REDFLAGPIC), "i_ctf1t");

    // Kills Bob, who has 100 health, with Cy as the one to credit.
    hurt(bob, 110, cy, mod_blaster);
    run_seconds(2);
    // One point for the kill and two for the victim having carried the flag.
    EXPECT_EQ(score(cy), 1 + 2);
    EXPECT_EQ(picture(cy, STAT_REDFLAGPIC), "i_ctf1d");

    // With its own flag away, a team cannot capture.
    touch(ada, blue_flag);
    touch(ada, red_flag);
    EXPECT_EQ(score(ada), 0);
    // Touching the dropped flag of one's own team sends it home, and Cy earns one point for it.
    touch(cy, dropped(RED_SIDE), {500, -500, 24});
    EXPECT_EQ(picture(cy, STAT_REDFLAGPIC), "i_ctf1");

    clear_records();
    // Ada still carries the blue flag from before, so touching her own flag, now at home,
    // completes the capture.
    touch(ada, red_flag);
    EXPECT_EQ(broadcasts(), "Ada captured the BLUE flag!\nCy gets an assist for returning the flag!\n"
                            "Cy gets an assist for fragging the flag carrier!\nCapturelimit hit.\n");
    EXPECT_EQ(score(ada), 15);
    // In order: 3 from killing the carrier, 1 for returning the flag, 10 as a member of the
    // capturing team, 1 for the assist by return and 2 for the assist by frag, 17 in all.
    EXPECT_EQ(score(cy), 3 + 1 + 10 + 1 + 2);
    EXPECT_EQ(flags_in_play(RED_SIDE), 1);
    EXPECT_EQ(flags_in_play(BLUE_SIDE), 1);
    // Each ctf entry gives position, client and score. Red shows 17 + 15 = 32 points for 2
    // players, with Cy (client 2) above Ada (client 1) because rows go by score. Blue has 0 points
    // and 1 player.
    EXPECT_EQ(last_layout(ada),
              "if 11 xv 8 yv 8 pic 11 endif xv 40 yv 28 string \"  32/2  \" xv 98 yv 12 num 2 18 "
              "xv 168 yv 8 picn ctfsb2 xv 200 yv 28 string \"   0/1  \" xv 256 yv 12 num 2 20 "
              "ctf 0 42 2 17 0 ctf 160 42 0 0 0 ctf 0 50 1 15 0 ");

    // Holding a button is what ends the intermission.
    controls(ada).buttons = BUTTON_ANY;
    ASSERT_TRUE(run_until([&] { return map_name() == "next"; }));
    EXPECT_EQ(ctfgame.team1caps, 0);
    // Slot 1 is Bob, who keeps his team over the change of map and so starts at a blue spot again.
    EXPECT_TRUE(is_near(entity(1)->s.origin, {-1200, 0, 34}, 2));
}

TEST_F(Ctf, AFlagAndATechOutlastWhateverTheirCarrierDoes)
{
    // Each fate is a way to stop carrying that ends in a different part of the game, and each must
    // put both items back.
    const std::function<void(GameEntity*)> fates[] = {
        [&](GameEntity* player) { hurt(player, 200); },
        [&](GameEntity* player) { leave(player); },
        [&](GameEntity* player) { command(player, "kill"); },
        [&](GameEntity* player) { command(player, "team red"); },
        [&](GameEntity* player) { change_userinfo(player, "\\spectator\\1"); },
        // The last two, for the time limit stays.
        [&](GameEntity* player) {
            set("timelimit", "0.1");
            // The limit of 0.1 minutes is six seconds, and Bob must still hold the flag when the
            // intermission begins.
            ASSERT_TRUE(run_until([] { return level.intermission_start != 0; }));
            leave(player);
        },
        // Hidden at the intermission, one who cheats its way through walls is no onlooker.
        [&](GameEntity* player) {
            set("timelimit", "0.1");
            set("cheats", "1");
            command(player, "noclip");
            ASSERT_EQ(player->movetype, MOVE_NOCLIP);
            ASSERT_TRUE(run_until([] { return level.intermission_start != 0; }));
            leave(player);
        },
    };
    set("dmflags", "0");
    for (const auto& fate : fates) {
        // Names the position of the fate in the list when an expectation fails.
        SCOPED_TRACE(&fate - fates);
        GameEntity* bob = bob_with_tech_and_flag();
        // Makes sure the tech is gone from the map first; otherwise finding one afterwards would
        // prove nothing.
        ASSERT_EQ(count("item_tech3"), 0);

        fate(bob);
        run_frames(3);
        EXPECT_TRUE(contains(broadcasts(), "Bob lost the RED flag!\n"));
        // The hidden flag of the base and the dropped one.
        EXPECT_EQ(count("item_flag_team1"), 2);
        expect_tech_and_flag_back_in_the_game(bob);
    }
}

// What a class would give an observer who has yet to join a team was never in the game, at the intermission
// too.
TEST_F(Ctf, AnOnlookerWhoLeavesAtTheIntermissionBringsNoTechIntoTheGame)
{
    set("dmflags", "0");
    set("timelimit", "0.1");
    start(ARENA);
    GameEntity* eve = join("Eve");
    // She has joined no team yet and flies about as an observer, which is what sets her apart from
    // a player.
    ASSERT_EQ(eve->movetype, MOVE_NOCLIP);
    // Written straight into the inventory: the real tech is still in the map, so dropping hers
    // would make a second one.
    eve->client->pers.inventory[ITEMID_TIME_ACCEL] = 1;
    ASSERT_TRUE(run_until([] { return level.intermission_start != 0; }));
    ASSERT_EQ(count("item_tech3"), 1);

    leave(eve);
    run_frames(3);
    EXPECT_EQ(count("item_tech3"), 1);
}

// A burst body that eats beans takes what it touches, as the living do; whatever becomes of it
// then, what it took goes back into the game.
TEST_F(Ctf, AFlagAndATechTakenByABurstBodyOutlastIt)
{
    const std::function<void(GameEntity*)> fates[] = {
        [&](GameEntity* player) { ask_to_respawn(player); },
        [&](GameEntity* player) { leave(player); },
        [&](GameEntity* player) { command(player, "team red"); },
        [&](GameEntity* player) {
            // The change of side may be delayed by up to five seconds, so the fate waits for it to
            // happen.
            change_userinfo(player, "\\spectator\\1");
            run_seconds(6);
        },
        [&](GameEntity* player) {
            // Turns a dead body into one that passes through walls before it respawns, so the
            // movement type cannot serve to tell an observer from a carrier.
            command(player, "noclip");
            ask_to_respawn(player);
        },
    };
    set("dmflags", "0");
    set("cheats", "1");
    for (const auto& fate : fates) {
        SCOPED_TRACE(&fate - fates);
        // The damage of 200 bursts the body, and the beans come after it. Both items are then
        // touched by a dead player; give and use need cheats to be on.
        GameEntity* bob = bob_with_tech_and_flag([&](GameEntity* player) {
            hurt(player, 200);
            command(player, "give all");
            command(player, "use Beans");
        });

        fate(bob);
        run_frames(3);
        expect_tech_and_flag_back_in_the_game(bob);
    }
}

TEST_F(Ctf, ADroppedFlagShunsItsDropperForTwoSecondsAndGoesHomeAfterThirty)
{
    start(ARENA);
    GameEntity* bob = enlist("Bob", "blue", MIDFIELD);
    // Kills Bob, which drops the flag, and respawns him so that he can touch it again.
    const auto lose_flag = [&] {
        hurt(bob, 110);
        ask_to_respawn(bob);
    };
    touch(bob, find("item_flag_team1"));
    lose_flag();
    touch(bob, dropped(RED_SIDE), HIDEOUT);
    // Still two entities, the hidden base and the dropped flag, so he has not picked it up.
    EXPECT_EQ(count("item_flag_team1"), 2);
    run_seconds(1);
    touch(bob, dropped(RED_SIDE), HIDEOUT);
    // Taking the dropped flag removes its entity and leaves only the hidden one of the base.
    EXPECT_EQ(count("item_flag_team1"), 1);
    command(bob, "drop Red Flag");
    EXPECT_TRUE(contains(printed_to(bob), " drop flags.\n"));

    lose_flag();
    // These 28 seconds and the one below make 29; the rest of the thirty passes in lose_flag()
    // while Bob respawns.
    run_seconds(28);
    EXPECT_EQ(count("item_flag_team1"), 2);
    run_seconds(1);
    EXPECT_TRUE(contains(broadcasts(), "The RED flag has returned!\n"));
    // The entity of the base is shown and can be touched again, rather than replaced by another.
    EXPECT_EQ(find("item_flag_team1")->solid, SOLIDITY_TRIGGER);
    EXPECT_EQ(flags_in_play(RED_SIDE), 1);
}

TEST_F(Ctf, ACrushedFlagGoesHomeAndACrushedTechToASpot)
{
    set("dmflags", "0");
    // The delay leaves time to lay both items under the press before it starts to fall.
    start(std::string(ARENA) + "{ classname trigger_always target press delay 4 }");
    GameEntity* bob = enlist("Bob", "blue", MIDFIELD);
    touch(bob, find("item_flag_team1"));
    // Leaving drops the flag that Bob carries.
    leave(bob);
    run_seconds(3);
    // Both items lie within the 128 units of the press's width, so it comes down on the two of
    // them.
    place(dropped(RED_SIDE), {-30, -1000, 16});
    place(find("item_tech1"), {30, -1000, 16});
    run_seconds(3);

    EXPECT_EQ(count("item_flag_team1"), 1);
    EXPECT_EQ(flags_in_play(RED_SIDE), 1);
    EXPECT_EQ(occurrences(broadcasts(), "The RED flag has returned!\n"), 1);
    // The panel is 64 units high and leaves a lip of 25, so it travels 39. Reaching that depth
    // shows that neither item stopped it.
    EXPECT_TRUE(is_near(named("press")->s.origin, {0, -1000, -39}));
    ASSERT_EQ(count("item_tech1"), 1);
    // All spots lie at y = 0 or 300, far from the press at -1000, so a tech beyond -500 has been
    // moved to one.
    EXPECT_GT(find("item_tech1")->s.origin.y, -500);
}

// Every mover comes down over the red base, 64 units square: the flag's box reaches z = 31 and the
// mover's lowest face goes from z = 80 to 1 (to -40 for the secret door's first step, down by its height).
TEST_F(Ctf, AMoverPassesOverAFlagBaseThatStaysAsItWas)
{
    // The map text of one mover, with the origin and angles at which its first journey ends. The
    // angles are zero for movers that do not turn.
    struct Mover {
        std::string text;
        Vec3 destination;
        Vec3 turn;
    };
    // The panel is 120 units high and starts at z = 80. For doors, a lip of 41 leaves 120 - 41 =
    // 79 of travel, the same as the plat's height and the distance between the train's corners (80
    // to 1).
    const Mover movers[] = {
        {"{ classname func_door model *1 angle -2 lip 41 wait 1 targetname gate }", {0, 0, -79}},
        {"{ classname func_door model *1 angle -2 lip 41 wait 1 targetname gate spawnflags 4 }", {0, 0, -79}},
        {"{ classname func_door model *1 angle -2 lip 41 wait -1 targetname gate }", {0, 0, -79}},
        {"{ classname func_plat model *1 height 79 targetname gate }", {0, 0, -79}},
        {R"({ classname func_train model *1 target high targetname gate }
            { classname path_corner targetname high origin "-32 -32 80" target low }
            { classname path_corner targetname low origin "-32 -32 1" })",
         {0, 0, -79}},
        // Down by its height, then along x by its length.
        {"{ classname func_door_secret model *1 spawnflags 4 targetname gate }", {64, 0, -120}},
        // It turns about an axis 140 units south of the flag and 80 below the panel, falling north over it.
        {R"({ classname func_door_rotating model *1 origin "0 -140 16" distance 90 spawnflags 66 wait -1
              targetname gate })",
         {0, -140, 16},
         {0, 0, -90}},
    };
    for (const auto& [text, destination, turn] : movers) {
        // Both states of a base count: a visible flag must not be taken for crushed, and a hidden
        // one must not be brought back while Bob carries it.
        for (const bool is_carried : {false, true}) {
            SCOPED_TRACE(text + (is_carried ? ", the flag carried" : ", the flag at home"));
            start("model 1  -32 -32 80  32 32 200\n" + text + R"(
                { classname item_flag_team1 origin "0 0 24" }
                { classname item_flag_team2 origin "1500 0 24" }
            )");
            GameEntity* flag = find("item_flag_team1");
            GameEntity* bob = enlist("Bob", "blue", MIDFIELD);
            run_seconds(1);
            if (is_carried)
                touch(bob, flag);
            // Taken after the touch, so the comparison at the end is with the state just before
            // the mover starts.
            const Vec3 base = flag->s.origin;
            const bool is_shown = !(flag->svflags & SVFLAG_NOCLIENT);
            const auto solid = flag->solid;
            clear_records();

            GameEntity* mover = named("gate");
            // The mover is started by hand and not from within a frame, so the running entity has
            // to be set here as well.
            level.running_entity = world();
            mover->use(mover, world(), world());
            // Each step of a push is rounded to an eighth of a unit, and the plat brakes in uneven steps.
            EXPECT_TRUE(run_until(
                [&] {
                    return is_near(mover->s.origin, destination, 0.25F) && is_near(mover->s.angles, turn);
                },
                8));
            // Lets a return that is set off by the contact, but comes a little later, show up
            // before the checks.
            run_seconds(1);

            EXPECT_FALSE(contains(broadcasts(), "flag has returned"));
            // Even without a message, an event on the flag would show that it had been put back on
            // its base.
            EXPECT_EQ(events(flag), std::vector<int>{});
            ASSERT_EQ(count("item_flag_team1"), 1);
            EXPECT_TRUE(is_near(flag->s.origin, base));
            EXPECT_EQ(!(flag->svflags & SVFLAG_NOCLIENT), is_shown);
            EXPECT_EQ(flag->solid, solid);
            EXPECT_EQ(flags_in_play(RED_SIDE), 1);
            EXPECT_EQ(bob->client->pers.inventory[ITEMID_RED_FLAG], is_carried ? 1 : 0);
        }
    }
}

TEST_F(Ctf, NobodyAssistsInTheFirstSecondsWithoutHavingHelped)
{
    start(ARENA);
    GameEntity* ada = enlist("Ada", "red", MIDFIELD);
    touch(ada, find("item_flag_team2"));
    touch(ada, find("item_flag_team1"));
    // Ada is alone on the team and has neither returned a flag nor fragged a carrier, so the
    // capture is worth 15 and nothing more. An assist for a deed that never took place would raise
    // it.
    EXPECT_EQ(score(ada), 15);

    // The default HUD has rockets where the scoreboard looks for red's captures.
    ada->client->pers.inventory[ITEMID_ROCKETS] = 40;
    command(ada, "score");
    run_frames();
    // The scoreboard has to overwrite the slot with the one capture, not leave the 40 rockets
    // there.
    EXPECT_EQ(ada->client->ps.stats[STAT_REDCAPS], 1);
    EXPECT_EQ(ada->client->ps.stats[STAT_AMMOPANEL], 0);
    // The same command closes the scoreboard, after which the slot holds rockets again.
    command(ada, "score");
    run_frames();
    EXPECT_EQ(ada->client->ps.stats[STAT_ROCKETS], 40);
}

TEST_F(Ctf, DefendersEarnTheirBonuses)
{
    // One fight in which Ada kills Bob: where it takes place, whether Bob has hurt the carrier
    // before, and the bonus and message due.
    struct Case {
        Vec3 fight;
        bool hurts_carrier;
        int bonus;
        const char* report;
    };
    // In midfield the red base is in view and the carrier is behind the wall; in the hideout it is
    // the other way round. That separates defending the flag from defending the carrier.
    const Case cases[] = {
        {MIDFIELD, false, 1, "Ada defends the RED flag.\n"},
        {HIDEOUT, false, 1, "Ada defends the RED's flag carrier.\n"},
        {HIDEOUT, true, 2, "Ada defends RED's flag carrier against an agressive enemy\n"},
    };
    for (const Case& each : cases) {
        start(ARENA);
        GameEntity* ada = enlist("Ada", "red", each.fight);
        GameEntity* bob = enlist("Bob", "blue", each.fight + Vec3{100, 0, 0});
        GameEntity* cy = enlist("Cy", "red", {900, 1500, 24});
        // Cy goes back behind the wall with the blue flag, since the default retreat would put the
        // carrier in midfield.
        touch(cy, find("item_flag_team2"), {900, 1500, 24});
        if (each.hurts_carrier)
            hurt(cy, 5, bob);
        hurt(bob, 110, ada, mod_blaster);
        // One point for the kill itself comes on top of the bonus.
        EXPECT_EQ(score(ada), 1 + each.bonus);
        EXPECT_TRUE(contains(broadcasts(), each.report));
    }
}

TEST_F(Ctf, TelefraggingOnesOwnCarrierEarnsNoBonus)
{
    start(ARENA);
    GameEntity* ada = enlist("Ada", "red", MIDFIELD);
    // Parks the carrier on the only red spot, so that Cy, on joining red, appears inside her and
    // kills her.
    touch(ada, find("item_flag_team2"), {1200, 0, 34});
    const GameEntity* cy = enlist("Cy", "red", MIDFIELD);
    EXPECT_TRUE(contains(broadcasts(), "Ada lost the BLUE flag!\n"));
    EXPECT_FALSE(contains(printed_to(cy), "BONUS"));
}

TEST_F(Ctf, TheTeamCommandKeepsToTheRulesOfTheServer)
{
    set("password", "secret");
    start(ARENA);
    GameEntity* eve = join("Eve", "\\spectator\\1");
    // Clears the records before the command, so the reply is compared without earlier output.
    const auto answer = [&](const char* line) {
        clear_records();
        command(eve, line);
        return printed_to(eve);
    };
    EXPECT_EQ(answer("team"), "You are on the UKNOWN team.\n");
    EXPECT_EQ(answer("team green"), "Unknown team green.\n");
    // Joining a team turns a spectator into a player, so the password for players is asked for
    // here too.
    EXPECT_EQ(answer("team red"), "Password incorrect.\n");
    change_userinfo(eve, "\\password\\secret");
    EXPECT_EQ(answer("team Red"), "Eve joined the RED team.\n");
    EXPECT_EQ(answer("team red"), "You are already on the RED team.\n");
    set("ctf_forcejoin", "red");
    EXPECT_EQ(answer("team blue"), "The BLUE team is closed.\n");

    set("ctf_forcejoin", "");
    eve->client->resp.fragscore = 7;
    // Only contained, because changing teams also kills the player and may print more than this
    // line.
    EXPECT_TRUE(contains(answer("team blue"), "Eve changed to the BLUE team.\n"));
    // The change counts as a suicide, but the score goes from 7 to 0 and not to 6.
    EXPECT_EQ(meansOfDeath, mod_selfkill);
    EXPECT_EQ(score(eve), 0);
    EXPECT_TRUE(is_near(eve->s.origin, {-1200, 0, 34}));

    set("ctf", "0");
    start(ARENA);
    eve = join("Eve", "\\password\\secret");
    EXPECT_EQ(answer("team red"), "");
}

TEST_F(Ctf, ForcedJoiningFillsTheSmallerTeamWithoutAMenu)
{
    set("dmflags", std::to_string(DMFLAG_NO_TECH | DMFLAG_FORCE_JOIN));
    start(ARENA);
    GameEntity* ada = join("Ada");
    EXPECT_NE(side_of(ada), nullptr);
    EXPECT_EQ(ada->solid, SOLIDITY_BOX);
    EXPECT_EQ(last_layout(ada), "");
    // Alone, she may have been put on either side. Moving her to red makes blue the smaller team
    // for Bob whatever was chosen.
    command(ada, "team red");

    const GameEntity* bob = join("Bob");
    EXPECT_EQ(side_of(bob), &BLUE_SIDE);
    EXPECT_TRUE(is_near(bob->s.origin, {-1200, 0, 34}));
    EXPECT_EQ(config_string(CONFIG_PLAYER_SKINS + 1), "Bob\\male/ctf_b");
}

TEST_F(Ctf, SpotsAreSharedOutAndAlwaysLeaveOneToStartOn)
{
    const auto spots_at = [](std::initializer_list<int> places) {
        std::string text;
        for (const int x : places)
            text += "{ classname info_player_deathmatch origin \"" + std::to_string(x) + " 0 24\" }\n";
        return text;
    };
    // With three spots there are not enough to give each team its own, so they stay neutral and
    // unmarked.
    start(spots_at({0, 300, 600}));
    EXPECT_EQ(count("info_player_team1") + count("info_player_team2"), 0);
    EXPECT_EQ(find("info_player_deathmatch")->s.effects, 0U);

    // With four spots the outer two take the flags and the inner two serve the teams, red at 1300.
    // With two, each serves as base and team spot, red at 1500. Both satisfy the check for x >=
    // 1300.
    for (const std::string& map : {spots_at({0, 200, 1300, 1500}), spots_at({0, 1500})}) {
        start(map);
        ASSERT_EQ(count("info_player_deathmatch"), 0);
        GameEntity* ada = enlist("Ada", "red", MIDFIELD);
        kill_and_respawn(ada);
        EXPECT_EQ(ada->health, 100);
        EXPECT_GE(ada->s.origin.x, 1300);
    }

    // Two flags cannot be shared out over a single spot, and the map refuses to start.
    EXPECT_EQ(fatal_error([&] { start(spots_at({0})); }), "Couldn't spawn flags!");
    set("ctf_autoflagspawn", "0");
    start(spots_at({0, 900}) + "{ classname item_flag_team2 origin \"100 0 24\" }");
    // White is used as the mask of the shell colours, so the comparison finds blue and no other
    // colour.
    EXPECT_EQ(find("info_player_team2")->s.renderfx & RENDER_SHELL_WHITE, RENDER_SHELL_BLUE);
}

// Bob stands 200, 100, 400 and 300 units from the red spots in their order, and Ada far from all of them.
// The nearest two are then the second spot and the first, although the first loses its place to the second.
TEST_F(Ctf, AJoiningPlayerAvoidsTheTwoTeamSpotsNearestToTheLiving)
{
    start(R"({ classname item_flag_team1 origin "1500 1500 24" }
             { classname item_flag_team2 origin "-1500 1500 24" }
             { classname info_player_team1 origin "200 0 24" }
             { classname info_player_team1 origin "100 0 24" }
             { classname info_player_team1 origin "400 0 24" }
             { classname info_player_team1 origin "300 0 24" }
             { classname info_player_team2 origin "-1500 -1500 24" })");
    GameEntity* ada = enlist("Ada", "red", {1500, -1500, 24});
    enlist("Bob", "blue", {0, 0, 24});

    std::set<float> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        // Choosing a spot sets this mark, and she has to count as newly joined again for each
        // draw.
        ada->client->resp.teamspawned = 0;
        drawn.insert(SelectCTFSpawnPoint(ada)->s.origin.x);
    }
    // Of the spots at 200, 100, 400 and 300 the nearest two are left out. With 200 random draws,
    // missing one of the remaining two is practically impossible.
    EXPECT_EQ(drawn, (std::set<float>{300, 400}));
    EXPECT_EQ(ada->client->resp.teamspawned, 1);
}

TEST_F(Ctf, OnceClassesWereOnTheTeamMenuOffersThemUntilTheGameEnds)
{
    add_map("next", ARENA);
    start(ARENA);
    // Each call lets another player join and reads the menu it is shown on arrival, so names must
    // differ between calls.
    const auto offers_classes = [&](const std::string& newcomer) {
        const std::string menu = last_layout(join(newcomer));
        return contains(menu, "yv 96 xv 64 string \"Select Class\" yv 112") &&
               contains(menu, "yv 120 xv 64 string \"Bind Class Keys\" yv 128");
    };
    EXPECT_FALSE(offers_classes("Ada"));
    set("enableclass", "1");
    // A change of map goes on with the same game, so what was once switched on is remembered even
    // after enableclass is back at 0.
    execute("gamemap next");
    EXPECT_TRUE(offers_classes("Bob"));
    set("enableclass", "0");
    execute("gamemap test");
    EXPECT_TRUE(offers_classes("Cy"));

    // Begins a new game, which forgets that classes were ever on.
    start(ARENA);
    EXPECT_FALSE(offers_classes("Dee"));
}

TEST_F(Ctf, TheScoreboardListsSixteenOfATeamAndThenTheSpectators)
{
    start(ARENA);
    // Steps of 64 units keep players 32 units wide from being placed inside one another; the last
    // stands at x = 1216.
    for (int index = 0; index < 20; ++index)
        enlist("Red", "red", {static_cast<float>(index * 64), -500, 24});
    GameEntity* eve = join("Eve");
    command(eve, "score");
    // Rows are 8 units apart from y = 42, so the sixteenth, client 15, is at 42 + 15 * 8 = 162.
    // The other 20 - 16 = 4 are summed up at 170, and Eve, client 20, follows under the heading.
    EXPECT_TRUE(
        last_layout(eve).ends_with("ctf 0 162 15 0 0 xv 0 yv 178 string2 \"Spectators\" ctf 0 186 20 0 0 "
                                   "xv 8 yv 170 string \"..and 4 more\" "))
        << last_layout(eve);
}

TEST_F(Ctf, AnObserverReadsTheCreditsAndChasesAPlayer)
{
    start(ARENA);
    const GameEntity* bob = enlist("Bob", "blue", MIDFIELD);
    GameEntity* eve = join("Eve");
    EXPECT_FALSE(contains(last_layout(eve), "Select Class"));
    // Going back from the first entry wraps round to the last, which opens the credits.
    command(eve, "invprev");
    command(eve, "invuse");
    EXPECT_TRUE(contains(last_layout(eve), "Level Design"));

    // The first key leaves the credits, and the others move to the entry for chasing and choose
    // it.
    for (const char* key : {"invuse", "invnext", "invnext", "invuse"})
        command(eve, key);
    EXPECT_EQ(eve->client->chasedplayer, bob);
    run_frames();
    command(eve, "inven");
    command(eve, "invuse");
    EXPECT_EQ(eve->client->chasedplayer, nullptr);
    // While chasing, the client must not predict its own movement; leaving the chase has to hand
    // that back, or its view would stay sluggish.
    EXPECT_FALSE(eve->client->ps.pmove.pm_flags & PMFLAG_NOPREDICT);
}

TEST_F(Ctf, TheCompactHudCountsShotsAndNamesWhoIsInSight)
{
    start(ARENA);
    GameEntity* ada = enlist("Ada", "red", MIDFIELD);
    const GameEntity* bob = enlist("Bob", "blue", {600, -500, 24});
    enlist("Cy", "blue", HIDEOUT);
    ada->client->pers.inventory[ITEMID_SUPER_SHOTGUN] = 1;
    ada->client->pers.inventory[ITEMID_SHELLS] = 9;
    for (const char* line : {"hud 1", "id", "use Super Shotgun"})
        command(ada, line);
    // Aims once the weapon change has been asked for; the two seconds that follow let the change
    // finish and the HUD catch up.
    aim_at(ada, bob->s.origin);
    run_seconds(2);
    // The super shotgun uses two shells a shot, so nine are enough for four, with one left over.
    EXPECT_EQ(ada->client->ps.stats[STAT_SHOTSLEFT], 4);
    // The stat is the index of the string with the name and skin of the player in sight; Bob
    // joined second, hence + 1.
    EXPECT_EQ(ada->client->ps.stats[STAT_IDVIEW], CONFIG_PLAYER_SKINS + 1);
    EXPECT_EQ(picture(ada, STAT_OWNTEAMPIC), "i_ctfj1");

    // Cy stands exactly there, but behind the wall, so nobody may be named.
    aim_at(ada, HIDEOUT);
    run_frames();
    EXPECT_EQ(ada->client->ps.stats[STAT_IDVIEW], 0);
}

TEST_F(Ctf, FlagsAndBannersWave)
{
    start(std::string(ARENA) + R"({ classname misc_ctf_banner spawnflags 1 origin "0 900 100" }
                                   { classname misc_ctf_small_banner origin "0 800 100" })");
    const GameEntity* flag = find("item_flag_team1");
    const GameEntity* banner = find("misc_ctf_banner");
    const GameEntity* small_banner = find("misc_ctf_small_banner");
    EXPECT_EQ(model_name(banner->s.modelindex), "models/ctf/banner/tris.md2");
    EXPECT_EQ(model_name(small_banner->s.modelindex), "models/ctf/banner/small.md2");
    EXPECT_EQ(banner->s.skinnum, 1);
    EXPECT_EQ(small_banner->s.skinnum, 0);

    run_frames(3);
    // Twenty steps are more than one round of 16 frames, so the wrap from 15 back to 0 is covered.
    for (int frame = 0; frame < 20; ++frame) {
        const int before = banner->s.frame;
        run_frames();
        EXPECT_EQ(banner->s.frame, (before + 1) % 16);
        // The flag waves through its own 16 frames, 173 to 188.
        EXPECT_TRUE(flag->s.frame >= 173 && flag->s.frame <= 188) << flag->s.frame;
    }
}

TEST_F(Ctf, ATriggerTeleportThrowsThePlayerOutOfItsDestination)
{
    set("ctf", "0");
    start(R"(model 1  200 -32 0  264 32 64
             { classname trigger_teleport model *1 target out }
             { classname trigger_teleport model *1 }
             { classname misc_ctf_banner }
             { classname info_teleport_destination targetname out origin "900 900 24" angle 90 })");
    // The teleport without a target has nowhere to lead and is removed.
    EXPECT_EQ(count("trigger_teleport"), 1);
    EXPECT_EQ(count("misc_ctf_banner"), 0);

    GameEntity* ada = join("Ada");
    // In the middle of the trigger, which spans x = 200 to 264, and an eighth of a unit above the
    // standing height of 24.
    place(ada, {232, 0, 24.125F});
    // One movement of the player is enough to set off the trigger; no frame of the game is run.
    server().think(1, {.msec = 25});
    EXPECT_TRUE(is_near(ada->s.origin, {900, 900, 40}));
    // The destination faces 90 degrees, along y, and the player leaves it that way at 200 units a
    // second.
    EXPECT_TRUE(is_near(ada->velocity, {0, 200, 0}));
}

} // namespace
