// Firing an entity's targets: the delay, the message, killtargets, circles and random picks.
#include "game/core/entities.h"
#include "game/core/targets.h"
#include "tests/support/scene.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

void count_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    ++self->count;
    self->activator = activator;
}

void pass_use_on(GameEntity* self, GameEntity*, GameEntity* activator)
{
    G_UseTargets(self, activator);
}

void count_and_pass_on(GameEntity* self, GameEntity* other, GameEntity* activator)
{
    ++self->count;
    pass_use_on(self, other, activator);
}

class Firing : public Scene {
protected:
    // Relay 1 sets off relay 2 and so on to the last. Each relay n beyond the first is named together with a
    // marker, which comes later and so is used after the rest of the chain has run. Gives the markers.
    std::vector<GameEntity*> start_chain_of_relays(int relays)
    {
        std::string text;
        for (int link = 1; link <= relays; ++link)
            text += "{ classname trigger_relay targetname r" + std::to_string(link) + " target r" +
                    std::to_string(link + 1) + " }\n";
        for (int link = 2; link <= relays + 1; ++link)
            text += "{ classname info_notnull targetname r" + std::to_string(link) + " }\n";
        start(text);
        std::vector<GameEntity*> beside = find_all("info_notnull");
        for (GameEntity* ent : beside)
            ent->use = saved<count_use>;
        return beside;
    }

    GameEntity* marker(const char* name, Saved<Use> use = saved<count_use>, const char* target = nullptr)
    {
        GameEntity* ent = G_Spawn();
        ent->targetname = name;
        ent->use = use;
        ent->target = target;
        return ent;
    }
};

TEST_F(Firing, ComesAfterTheDelayWithMessageAndKills)
{
    start(R"({ classname info_notnull targetname switch delay 1 message "100%s" target LAMP killtarget wall }
             { classname info_notnull targetname wall })");
    GameEntity* ada = join("Ada");
    const GameEntity* lamp = marker("lamp");
    G_UseTargets(named("switch"), ada);
    run_frames(9);
    EXPECT_EQ(lamp->count, 0);

    run_frames(1);
    EXPECT_EQ(lamp->count, 1);
    EXPECT_EQ(lamp->activator, ada);
    EXPECT_EQ(last_centered(ada), "100%s");
    EXPECT_EQ(count_sounds("misc/talk1.wav"), 1);
    EXPECT_EQ(named("wall"), nullptr);
    EXPECT_EQ(count("DelayedUse"), 0);
}

TEST_F(Firing, StopsACircleWhereItClosesAndGoesOnWithTheOtherTargets)
{
    start();
    marker("a", saved<pass_use_on>, "b");
    marker("b", saved<pass_use_on>, "a");
    const GameEntity* beside_a = marker("a");
    const GameEntity* beside_b = marker("b");
    clear_records();

    // start, a, b, then a again: that use is the one left out. b goes on to the marker beside a, a to the
    // one beside b, and start to the one beside a once more.
    G_UseTargets(marker("start", nullptr, "a"), nullptr);
    EXPECT_EQ(console(), "G_UseTargets: target a runs in a circle\n");
    EXPECT_EQ(beside_a->count, 2);
    EXPECT_EQ(beside_b->count, 1);
    EXPECT_EQ(beside_a->activator, world());

    // Two of each. The bystander is used once for each way to it that passes no entity twice: straight from
    // start, through one a and one b (4 ways), through both a and both b in turn (4 ways).
    start();
    for (const auto& [name, target] : {std::pair{"a", "b"}, {"a", "b"}, {"b", "a"}, {"b", "a"}})
        marker(name, saved<pass_use_on>, target);
    const GameEntity* bystander = marker("a");
    G_UseTargets(marker("start", nullptr, "a"), nullptr);
    EXPECT_TRUE(contains(console(), "runs in a circle"));
    EXPECT_EQ(bystander->count, 9);
}

TEST_F(Firing, RunsALongChainToItsEndWithTheTargetsBesideIt)
{
    const std::vector<GameEntity*> beside = start_chain_of_relays(70);
    GameEntity* ada = join("Ada");
    ASSERT_EQ(beside.size(), 70U);

    clear_records();
    G_UseTargets(named("r1"), ada);
    std::vector<std::pair<int, GameEntity*>> uses;
    uses.reserve(beside.size());
    for (const GameEntity* ent : beside)
        uses.emplace_back(ent->count, ent->activator);
    EXPECT_EQ(uses, (std::vector(70, std::pair{1, ada})));
    EXPECT_EQ(console(), "");
}

TEST_F(Firing, CutsShortAChainThatWouldRunTheStackOut)
{
    set("maxentities", "4096");
    const std::vector<GameEntity*> beside = start_chain_of_relays(1030);

    // Relay n fires n deep: relays 1 to 1023 reach the next relay and the marker beside it.
    clear_records();
    G_UseTargets(named("r1"), nullptr);
    std::vector<int> uses;
    uses.reserve(beside.size());
    for (const GameEntity* ent : beside)
        uses.push_back(ent->count);
    std::vector<int> expected(1030, 0);
    std::fill_n(expected.begin(), 1023, 1);
    EXPECT_EQ(uses, expected);
    EXPECT_EQ(console(), "G_UseTargets: the chain is cut short at target r1025\n");
}

TEST_F(Firing, WalksEveryWayThroughEntitiesThatTargetOneAnotherUpToItsLimit)
{
    // Each of the relays targets all of them, itself included, and the bystander. Every use that passes no
    // relay twice is made: with 6 relays, sum over k of 6!/(6-k)! = 1957 ways reach the bystander, and one
    // fewer each relay (the start is no relay). With 9 the ways are 986,410: the firing stops at 16384 uses.
    for (const auto& [relays, total, cut] : {std::tuple{6, 1957 + 1956, false}, {9, 16384, true}}) {
        start();
        std::vector<const GameEntity*> all;
        all.reserve(relays + 1);
        for (int relay = 0; relay < relays; ++relay)
            all.push_back(marker("r", saved<count_and_pass_on>, "r"));
        const GameEntity* bystander = all.emplace_back(marker("r"));
        clear_records();

        G_UseTargets(marker("start", nullptr, "r"), nullptr);
        int uses = 0;
        for (const GameEntity* ent : all)
            uses += ent->count;
        EXPECT_EQ(uses, total) << relays;
        if (!cut) {
            EXPECT_EQ(bystander->count, 1957);
        }
        EXPECT_EQ(contains(console(), "cut short"), cut) << relays;

        // The next firing starts afresh.
        const GameEntity* lamp = marker("lamp");
        G_UseTargets(marker("switch", nullptr, "lamp"), nullptr);
        EXPECT_EQ(lamp->count, 1);
    }
}

TEST_F(Firing, ShowsNoMessageAlongAChainWithoutAnActivator)
{
    start(R"({ classname trigger_relay targetname first target second }
             { classname trigger_relay targetname second message "Hello" }
             { classname trigger_counter targetname second count 3 })");
    GameEntity* ada = join("Ada");
    clear_records();

    G_UseTargets(named("first"), nullptr);
    EXPECT_EQ(count_sounds("misc/talk1.wav"), 0);
    EXPECT_EQ(records().prints.size(), 0U);

    // The same chain with a player behind it: the relay greets her, then the counter counts.
    clear_records();
    G_UseTargets(named("first"), ada);
    EXPECT_EQ(count_sounds("misc/talk1.wav"), 2);
    EXPECT_EQ(last_centered(ada), "1 more to go...");
}

TEST_F(Firing, SaysWhereALinkThatWaitsHasNoActivator)
{
    // Every link that waits is told, however deep in the chain; with a player behind the chain none is.
    start(R"({ classname trigger_relay targetname first target second }
             { classname trigger_relay targetname second target third delay 0.5 }
             { classname trigger_relay targetname third target fourth }
             { classname trigger_relay targetname fourth delay 0.5 })");
    GameEntity* ada = join("Ada");
    for (const auto& [activator, said] : {std::pair{static_cast<GameEntity*>(nullptr), 2}, {ada, 0}}) {
        clear_records();
        G_UseTargets(named("first"), activator);
        run_seconds(1.5F);
        int times = 0;
        for (std::size_t at = console().find("Think_Delay"); at != std::string::npos;
             at = console().find("Think_Delay", at + 1))
            ++times;
        EXPECT_EQ(times, said);
        EXPECT_EQ(count("DelayedUse"), 0);
    }
}

TEST_F(Firing, TakesKilledMembersOutOfTheirTeam)
{
    start(
        R"({ classname info_notnull targetname master team t } { classname info_notnull targetname gone team t }
             { classname info_notnull targetname gone team t } { classname info_notnull targetname last team t }
             { classname info_notnull targetname all team u } { classname info_notnull targetname all team u }
             { classname info_notnull targetname one killtarget gone }
             { classname info_notnull targetname all killtarget all target master })");
    G_UseTargets(named("one"), nullptr);
    EXPECT_EQ(named("master")->teamchain, named("last"));

    named("master")->use = saved<count_use>;
    G_UseTargets(find_all("info_notnull").back(), nullptr);
    EXPECT_EQ(named("all"), nullptr);
    EXPECT_EQ(named("master")->count, 0);
    EXPECT_TRUE(contains(console(), "entity was removed while using killtargets\n"));
}

TEST_F(Firing, PicksAmongTheFirstEightOfAName)
{
    start();
    std::vector<GameEntity*> spots(10);
    std::ranges::generate(spots, [&] { return marker("spot"); });
    std::set<GameEntity*> picked;
    for (int tries = 0; tries < 500; ++tries)
        picked.insert(G_PickTarget("spot"));
    EXPECT_EQ(picked, std::set(spots.begin(), spots.begin() + 8));
}

} // namespace
