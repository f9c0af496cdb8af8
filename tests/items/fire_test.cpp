// Burning: how fire catches, spreads, is renewed and ends, what keeps it off, and its drops, clouds and
// flashes.
#include "game/items/fire.h"
#include "game/player/respawn.h"
#include "tests/items/armory.h"

namespace {

// Sets dummies and players alight and follows the fire until it ends. A victim and its fire point
// at each other, through the victim's fire_ent and the fire's enemy, while burn_until holds the
// end of the burning and the fire's master the one to blame. The tests check that these stay in
// step when a fire is renewed, put out or loses its victim or attacker. Most call enter first,
// light somebody and let time run, as burning is done frame by frame.
class Fire : public Armory {
protected:
    // The burn flags are what lets a dummy catch fire; a plain crate is hurt by flames nearby but
    // never burns itself.
    GameEntity* kindling(float x, float y = 0)
    {
        GameEntity* ent = target(x, y);
        ent->burn_flags = FIREFLAG_BURNABLE | FIREFLAG_POSTURE;
        return ent;
    }

    // Leaves the place the fire comes from at zero. The test of power armor calls FYR_Ignite
    // itself, because there the side matters.
    static void ignite(GameEntity* victim, GameEntity* attacker) { FYR_Ignite(victim, attacker, {}); }
};

TEST_F(Fire, BurnsItsVictimForThirtySecondsAndThenLetsGoOfIt)
{
    enter();
    GameEntity* victim = kindling(300);
    ignite(victim, ada);
    EXPECT_TRUE(is_near(victim->fire_ent->s.origin, {304, 0, MUZZLE_Z + 4}));
    run_seconds(0.9F);
    EXPECT_TRUE(wounds[victim].empty());

    // Thirty seconds hold 30 hits at 1.0 seconds apart and 27 at 1.1, hence the two bounds.
    run_seconds(30);
    EXPECT_GE(wounds[victim].size(), 27U); // a hit every 1.0 or 1.1 seconds
    EXPECT_LE(wounds[victim].size(), 30U);
    for (const Wound wound : wounds[victim])
        EXPECT_TRUE(wound.damage >= 6 && wound.damage <= 15 && wound.means == mod_on_fire) << wound.damage;
    EXPECT_EQ(victim->burn_until, 0);
    EXPECT_EQ(victim->fire_ent, nullptr);
    EXPECT_EQ(count("fire"), 0);
}

TEST_F(Fire, SpreadsToNeighboursThatItCanReachAndThatCanBurn)
{
    enter("brush 200 -40 0  400 -32 200");
    GameEntity* first = kindling(300);
    const GameEntity* beside = kindling(300, 60);
    // Both neighbours are 60 units from the fire, so the wall between y -40 and -32 is all that
    // makes them differ.
    const GameEntity* behind_wall = kindling(300, -60);
    const GameEntity* box = crate({360, 0, MUZZLE_Z});
    ignite(first, ada);
    // This is less than the thirty seconds a fire lasts, so a neighbour that has caught is still
    // burning when it is checked.
    run_seconds(25);
    EXPECT_EQ(wounds[beside].at(0), (Wound{5, mod_fire_splash}));
    ASSERT_NE(beside->fire_ent, nullptr);
    // A fire that spreads stays the doing of whoever lit the first one.
    EXPECT_EQ(beside->fire_ent->master, ada);
    EXPECT_TRUE(wounds[behind_wall].empty());
    EXPECT_FALSE(wounds[box].empty());
    EXPECT_EQ(box->fire_ent, nullptr);
}

TEST_F(Fire, IsRenewedByALaterAttackerAndOutlivesThatOnesStay)
{
    enter();
    GameEntity* bob = join("Bob");
    GameEntity* victim = kindling(300);
    ignite(victim, ada);
    run_seconds(5);
    ignite(victim, bob);
    // Lighting a burning victim adds no second fire; it moves the end to thirty seconds from now
    // and the blame to the later attacker.
    EXPECT_EQ(count("fire"), 1);
    EXPECT_EQ(victim->burn_until, level.level_time + 30);
    EXPECT_EQ(victim->fire_ent->master, bob);

    leave(bob);
    run_frames();
    // Cy is given Bob's old entity. A fire that still named it as master would blame the newcomer,
    // so by then the fire has become its own master.
    ASSERT_EQ(join("Cy"), bob);
    EXPECT_EQ(victim->fire_ent->master, victim->fire_ent);
}

TEST_F(Fire, IsKeptOffByPowerArmorInvulnerabilityAndMostlyByASuit)
{
    enter();
    // Puts the fire out after each try, so that every try starts with Ada unlit. No frame runs, so
    // she is not hurt either.
    const auto catches = [&](Vec3 from) {
        FYR_Ignite(ada, nullptr, from);
        const bool burns = ada->fire_ent != nullptr;
        FYR_KillAllFires();
        return burns;
    };
    const Vec3 front{100, 0, 24};
    ada->flags |= ENTFLAG_POWER_SCREEN;
    EXPECT_FALSE(catches(front));
    EXPECT_TRUE(catches(-front));
    // Flips both bits, which swaps the screen for the shield. The screen covers only the front,
    // the shield the back as well.
    ada->flags ^= ENTFLAG_POWER_SCREEN | ENTFLAG_POWER_SHIELD;
    EXPECT_FALSE(catches(-front));
    ada->flags &= ~ENTFLAG_POWER_SHIELD;

    ada->client->enviroend = 1000;
    int caught = 0;
    for (int attempt = 0; attempt < 1000; ++attempt)
        caught += catches(front);
    // The suit lets one fire in five through. The deviation to expect is near 13, so 70 leaves
    // ample room for chance.
    EXPECT_NEAR(caught, 200, 70);

    ada->client->enviroend = 0;
    ada->client->invulend = 1000;
    EXPECT_FALSE(catches(front));
    EXPECT_EQ(count("fire"), 0);
}

TEST_F(Fire, EndsInWaterWithInvulnerabilityAndWithItsVictim)
{
    enter("brush 500 -100 0  700 100 100 water");
    GameEntity* swimmer = kindling(300);
    GameEntity* removed = kindling(-300);
    GameEntity* bob = join("Bob");
    // Four fires that are each ended in another way: by water, by removal of the victim, by
    // invulnerability and by leaving the game.
    for (GameEntity* victim : {swimmer, removed, ada, bob})
        ignite(victim, nullptr);
    place(swimmer, {600, 0, 38});
    G_FreeEdict(removed);
    ada->client->invulend = 1000;
    leave(bob);
    run_seconds(1);
    EXPECT_EQ(count("fire"), 0);
    // Only the swimmer's fire hisses, with either of two sounds, so the sum has to be one.
    EXPECT_EQ(count_sounds("world/steam1.wav") + count_sounds("world/steam2.wav"), 1);
    for (const GameEntity* victim : {swimmer, ada, bob})
        EXPECT_TRUE(victim->burn_until == 0 && !victim->fire_ent);
}

TEST_F(Fire, DoesNotDoubleWhenItsVictimIsPutOutAndLitAgainWithinAFrame)
{
    enter();
    GameEntity* victim = kindling(300);
    ignite(victim, ada);
    // This ends the burning, but the fire entity is still there until its next turn. Lighting the
    // victim again before that must leave just one fire, the one the victim points at.
    victim->burn_until = 0;
    ignite(victim, ada);
    run_seconds(1);
    EXPECT_EQ(find_all("fire"), std::vector{victim->fire_ent});
}

TEST_F(Fire, StaysWithTheCorpseWhenItsPlayerComesBack)
{
    enter();
    ignite(ada, nullptr);
    // Kills Ada while she burns. On respawning she keeps her entity, and the fire has to pass to
    // the body left behind, or it would burn her new life.
    T_Damage(ada, {.damage = 100});
    run_frames(2);
    respawn(ada);
    run_frames(3);
    EXPECT_EQ(ada->burn_until, 0);
    EXPECT_TRUE(is_class(find("fire")->enemy, "bodyque"));
    run_seconds(31);
    EXPECT_EQ(count("fire"), 0);
    EXPECT_EQ(ada->health, 100);
}

TEST_F(Fire, DropsLieOnTheFloorOrBurstOnItByTheirChance)
{
    enter();
    FYR_FlameCloud(ada, {500, 0, 30}, {.pieces = 1, .fuel = {.drop_chance = 100, .burst_chance = 100}});
    run_seconds(1.5F);
    EXPECT_EQ(count_sounds("weapons/grenlx1a.wav"), 2); // the piece and its drop
    EXPECT_EQ(count("fire"), 0);

    const GameEntity* box = crate({540, 0, 20});
    FYR_FlameCloud(ada, {500, 0, 30}, {.pieces = 1, .fuel = {.drop_chance = 100, .burst_chance = 0}});
    run_seconds(1.5F);
    ASSERT_EQ(count("fire"), 1);
    // With no chance to burst, the drop comes to rest on the floor right below the cloud, 40 units
    // from the crate.
    EXPECT_TRUE(is_near(find("fire")->s.origin, {500, 0, 0}, 0.1F));
    run_seconds(4);
    EXPECT_EQ(count("fire"), 0);
    EXPECT_GE(wounds[box].size(), 2U);
    for (const Wound wound : wounds[box])
        EXPECT_TRUE(wound.damage >= 1 && wound.damage <= 3 && wound.means == mod_fire_splash);
}

TEST_F(Fire, CloudsFindRoomInANarrowShaft)
{
    enter("brush 1020 -2048 0  2048 2048 1024\nbrush 100 -2048 0  980 2048 1024");
    // The shaft is 40 units wide, from x 980 to 1020, far less than the width asked for. Still no
    // piece may be lost or end up in a wall.
    FYR_FlameCloud(ada, {1000, 0, 500}, {.pieces = 10, .width = 1600, .delay = 1});
    EXPECT_EQ(count("fire"), 10);
    for (const GameEntity* piece : find_all("fire"))
        EXPECT_NEAR(piece->s.origin.x, 1000, 20);
}

TEST_F(Fire, FlashesIgniteHurtAndStartleByDistanceAndHurtTheirMakerByHalf)
{
    enter("brush 200 -200 0  400 -190 200");
    GameEntity* close = kindling(250, 90);
    GameEntity* farther = kindling(250, 250);
    const GameEntity* startled = kindling(250, 600);
    const GameEntity* too_far = kindling(1250, -1900);
    // Puts both at the height of the flash, so that 90 and 250 are the true distances. From 14
    // units higher the farther one would take 201, not 202.
    for (GameEntity* ent : {close, farther})
        place(ent, {250, ent->s.origin.y, 24});
    // Within the damage radius at about 248 units, but the wall cuts the line to the flash.
    const GameEntity* hidden = crate({312, -240, 24});
    // Ada will lose 101 points, which would kill her at her usual 100.
    ada->health = 1000;
    FYR_FlashExplosion(
        ada, {250, 0, 24}, {}, nullptr,
        {.ignite_radius = 120, .damage_radius = 500, .flash_radius = 2000, .damage = 404, .means = mod_nuke});

    // The fall-off runs over twice the damage radius: 90 / 1000 gives 404 x 0.7, cut to 282, and
    // 250 / 1000 gives 404 x 0.5 = 202.
    EXPECT_EQ(wounds[close], (Wounds{{282, mod_nuke}})); // 1 - sqrt(0.09)
    EXPECT_NE(close->fire_ent, nullptr);
    EXPECT_EQ(wounds[farther], (Wounds{{202, mod_nuke}}));
    EXPECT_EQ(farther->fire_ent, nullptr);
    // At 600 units the flash only startles: the pain callback is called, but no health is lost.
    EXPECT_EQ(wounds[startled].size(), 1U);
    EXPECT_EQ(startled->health, 100000);
    EXPECT_TRUE(wounds[too_far].empty() && wounds[hidden].empty());
    // Ada is 250 units away like the farther dummy, and as the maker she takes half of its 202.
    EXPECT_EQ(ada->health, 1000 - 101);
    EXPECT_EQ(ada->client->flashalpha, 1);
    EXPECT_EQ(ada->client->flashfade, 0.1F);
}

} // namespace
