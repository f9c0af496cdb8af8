// Picking up, choosing, raising and dropping weapons, and the noise that they make.
#include "game/items/noise.h"
#include "game/items/weapons/state_machine.h"
#include "tests/items/armed_scene.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Lies 300 units from the origin, where step_on puts the player back, so the railgun is touched
// only when a test asks for it.
constexpr const char* RAILGUN_AHEAD = R"({ classname weapon_railgun origin "300 0 16" })";

class WeaponHandling : public ArmedScene {
protected:
    // Measures in level frames and takes the difference, so frames that ran before the call do not
    // count.
    int frames_until_ready()
    {
        const int first = level.frame_number;
        wait_until_ready();
        return level.frame_number - first;
    }

    // Reads the item's position before any frame runs, since the touch may remove the item. Going
    // back to the origin afterwards makes a second call a new touch.
    void step_on(const GameEntity* item)
    {
        place(ada, {item->s.origin.x, item->s.origin.y, STANDING_Z});
        run_frames();
        place(ada, {0, 0, STANDING_Z});
    }
};

TEST_F(WeaponHandling, ASwitchLowersOneWeaponAndRaisesTheOther)
{
    begin();
    choose(ITEMID_SHOTGUN);
    // Four frames lower the blaster and eight raise the shotgun.
    EXPECT_EQ(frames_until_ready(), 4 + 8);
    EXPECT_EQ(weapon(), ITEMID_SHOTGUN);
    EXPECT_EQ(index_of(ada->client->pers.lastweapon), ITEMID_BLASTER);
    EXPECT_EQ(ada->client->ps.gunframe, 19);
    EXPECT_EQ(model_name(ada->client->ps.gunindex), "models/weapons/v_shotg/tris.md2");
    EXPECT_EQ(config_string(ada->client->ps.stats[STAT_WEAPONNAME]), "Shotgun");
    EXPECT_EQ(ada->s.skinnum, 0x200);
}

TEST_F(WeaponHandling, WithoutChangeFramesASwitchTakesOneStepEvenWithTheTimeAccel)
{
    set("changeframes", "0");
    begin();
    held(ITEMID_TIME_ACCEL) = 1;
    choose(ITEMID_SHOTGUN);
    // The trigger is held during the very frame of the switch. A second weapon step in that frame
    // would let the new shotgun fire and leave its ready state.
    fire_for(1);
    EXPECT_TRUE(is_ready());
    EXPECT_EQ(weapon(), ITEMID_SHOTGUN);
    EXPECT_EQ(ada->client->ps.gunframe, 19);
    EXPECT_EQ(count("bolt"), 0) << "the blaster fired after it was put away";
}

TEST_F(WeaponHandling, TheTimeAccelRepeatsEveryStepThatKeepsTheState)
{
    begin_with(ITEMID_MACHINEGUN);
    held(ITEMID_TIME_ACCEL) = 1;
    fire_for(5);
    // The step from ready to firing changes the state, so the first frame spends one bullet. The
    // other four frames run their step twice, which makes 1 + 4 * 2 = 9.
    EXPECT_EQ(spent(ITEMID_BULLETS), 1 + 4 * 2);
}

TEST_F(WeaponHandling, ASwitchWaitsForTheEndOfABurst)
{
    begin_with(ITEMID_MACHINEGUN);
    fire_for(2);
    choose(ITEMID_SHOTGUN);
    fire_burst(20);
    // The choice made after two bullets does not cut the burst short: the 20 frames that follow
    // still spend 20 more, and the shotgun comes up only after that.
    EXPECT_EQ(spent(ITEMID_BULLETS), 22);
    EXPECT_EQ(weapon(), ITEMID_SHOTGUN);
}

TEST_F(WeaponHandling, AnIdleWeaponLoopsAndLingersOnItsPauses)
{
    begin();
    std::map<int, int> steps_on;
    for (int frame = 0; frame < 1500; ++frame) {
        run_frames();
        ++steps_on[ada->client->ps.gunframe];
    }
    // The map is sorted by frame, so its two ends are the lowest and highest frames seen. Any
    // frame of raising or lowering would fall outside 9 to 52.
    EXPECT_EQ(steps_on.begin()->first, 9);
    EXPECT_EQ(steps_on.rbegin()->first, 52);
    // Each loop passes both frames, so the ratio is the average stay on the pause frame and does
    // not depend on how many loops ran.
    EXPECT_GT(steps_on[19], 4 * steps_on[20]);
    EXPECT_GT(steps_on[32], 4 * steps_on[33]);
}

TEST_F(WeaponHandling, AWeaponWithoutItsAmmunitionIsRefusedUnlessTheOperatorAllowsIt)
{
    begin();
    held(ITEMID_CELLS) = 5;
    choose(ITEMID_BFG_GRENADES);
    // Cells are still short here, yet the second request complains only of grenades, so grenades
    // are checked first and one refusal prints one line.
    held(ITEMID_GRENADES) = 0;
    choose(ITEMID_BFG_GRENADES);
    EXPECT_TRUE(
        contains(printed_to(ada), "Not enough Cells for BFG Grenades.\nNo Grenades for BFG Grenades.\n"));
    EXPECT_TRUE(is_ready());

    set("g_select_empty", "1");
    choose(ITEMID_BFG_GRENADES);
    wait_until_ready();
    EXPECT_EQ(weapon(), ITEMID_BFG_GRENADES);
}

TEST_F(WeaponHandling, TheInitialWeaponIsChosenAndFiredWithoutAmmunition)
{
    begin_with(ITEMID_SHOTGUN);
    held(ITEMID_CELLS) = 0;
    choose(ITEMID_BLASTER);
    wait_until_ready();
    fire_burst();
    EXPECT_THAT(flashes(), ElementsAre(FLASH_BLASTER));
}

TEST_F(WeaponHandling, AnEmptyWeaponGivesWayToTheBestThatCanFire)
{
    // Each row gives the ammunition left and the weapon expected from it, from the most to the
    // least preferred. With two shells the super shotgun wins; with one it cannot fire, and the
    // plain shotgun is taken.
    const struct {
        int slugs;
        int cells;
        int bullets;
        int shells;
        ItemId chosen;
    } cases[] = {{1, 1, 1, 2, ITEMID_RAILGUN},  {0, 1, 1, 2, ITEMID_HYPERBLASTER},
                 {0, 0, 1, 2, ITEMID_CHAINGUN}, {0, 0, 0, 2, ITEMID_SUPER_SHOTGUN},
                 {0, 0, 0, 1, ITEMID_SHOTGUN},  {0, 0, 0, 0, ITEMID_BLASTER}};
    for (const auto& left : cases) {
        begin_with(ITEMID_ROCKET_LAUNCHER);
        // Every weapon in the table is handed out in each round, so that only the ammunition
        // decides.
        for (const auto& other : cases)
            held(other.chosen) = 1;
        // Shares its bullets with the chaingun, which must win over it in the third row.
        held(ITEMID_MACHINEGUN) = 1;
        held(ITEMID_ROCKETS) = 0;
        held(ITEMID_SLUGS) = left.slugs;
        held(ITEMID_CELLS) = left.cells;
        held(ITEMID_BULLETS) = left.bullets;
        held(ITEMID_SHELLS) = left.shells;
        fire_burst();
        EXPECT_EQ(weapon(), left.chosen);
    }
}

TEST_F(WeaponHandling, OnATurretOnlyTripBombsAnswerTheTrigger)
{
    for (const ItemId id : {ITEMID_SHOTGUN, ITEMID_GRENADES, ITEMID_TRIPBOMBS}) {
        begin_with(id);
        ada->client->turretstate = TURRET_MOUNTED;
        ada->client->heldbuttons = BUTTON_ATTACK;
        // Called directly, so exactly one weapon step sees the held button. Leaving the ready
        // state is the sign that the weapon answered.
        Think_Weapon(ada);
        EXPECT_EQ(is_ready(), id != ITEMID_TRIPBOMBS);
    }
}

TEST_F(WeaponHandling, APickedUpWeaponIsRaisedExceptOverABetterOneInDeathmatch)
{
    // Outside deathmatch the railgun replaces even the shotgun; in deathmatch it replaces only the
    // blaster. It joins the inventory in all three rows.
    const struct {
        const char* deathmatch;
        ItemId before;
        ItemId after;
    } cases[] = {{"0", ITEMID_SHOTGUN, ITEMID_RAILGUN},
                 {"1", ITEMID_BLASTER, ITEMID_RAILGUN},
                 {"1", ITEMID_SHOTGUN, ITEMID_SHOTGUN}};
    for (const auto& pickup : cases) {
        set("deathmatch", pickup.deathmatch);
        begin_with(pickup.before, RAILGUN_AHEAD);
        step_on(find("weapon_railgun"));
        wait_until_ready();
        EXPECT_EQ(held(ITEMID_RAILGUN), 1);
        EXPECT_EQ(weapon(), pickup.after);
    }
}

TEST_F(WeaponHandling, AWeaponBringsBothItsAmmunitionsUnlessItWasDropped)
{
    begin(
        R"({ classname weapon_positron origin "300 0 16" } { classname weapon_airfist origin "600 0 16" })");
    // Starting from zero makes the totals at the end come from pickups alone.
    held(ITEMID_SLUGS) = held(ITEMID_CELLS) = 0;
    step_on(find("weapon_positron"));
    step_on(find("weapon_airfist"));
    wait_until_ready();
    EXPECT_EQ(weapon(), ITEMID_AIRFIST);

    command(ada, "drop Airfist");
    EXPECT_TRUE(contains(printed_to(ada), "Can't drop current weapon\n"));
    // The beam can go because the airfist, picked up last, is the weapon in hand.
    command(ada, "drop Positron Beam");
    EXPECT_EQ(held(ITEMID_POSITRON_BEAM), 0);
    run_seconds(2);
    step_on(find("weapon_positron"));
    EXPECT_EQ(held(ITEMID_POSITRON_BEAM), 1);
    // Taking back the dropped beam returns the weapon but must add nothing to these totals.
    EXPECT_EQ(held(ITEMID_SLUGS), 10);
    EXPECT_EQ(held(ITEMID_CELLS), 50);
}

TEST_F(WeaponHandling, InDeathmatchAWeaponComesBackAfter30Seconds)
{
    set("deathmatch", "1");
    begin(RAILGUN_AHEAD);
    const GameEntity* railgun = find("weapon_railgun");
    step_on(railgun);
    run_seconds(29);
    // A taken weapon stays as a hidden entity without solidity, so the same pointer serves after
    // its return. The checks at 29 and 30.5 seconds enclose the moment.
    EXPECT_EQ(railgun->solid, SOLIDITY_NONE);
    run_seconds(1.5F);
    step_on(railgun);
    EXPECT_EQ(held(ITEMID_RAILGUN), 2);
}

TEST_F(WeaponHandling, AWeaponThatStaysIsTakenOnceAndNotDropped)
{
    // The flag makes weapons stay in deathmatch, while in coop they stay with no flag set. Both
    // modes are set in each round because the settings of the first would carry over.
    for (const bool in_coop : {false, true}) {
        set("coop", in_coop ? "1" : "0");
        set("deathmatch", in_coop ? "0" : "1");
        set("dmflags", std::to_string(in_coop ? 0 : DMFLAG_WEAPONS_STAY));
        begin(RAILGUN_AHEAD);
        const GameEntity* railgun = find("weapon_railgun");
        step_on(railgun);
        step_on(railgun);
        EXPECT_EQ(held(ITEMID_RAILGUN), 1);
        EXPECT_EQ(railgun->solid, SOLIDITY_TRIGGER);

        // With a spare railgun the drop is not refused for being the last one in hand, so the
        // count below tests the rule for weapons that stay.
        held(ITEMID_RAILGUN) = 2;
        command(ada, "drop Railgun");
        EXPECT_EQ(count("weapon_railgun"), 1);
    }
}

TEST_F(WeaponHandling, AShotAndItsImpactEachMoveAMarkerForMonstersToHear)
{
    begin_with(ITEMID_RAILGUN);
    fire_burst();
    fire_burst();
    // Two shots still leave two markers, because the second shot moves those of the first.
    EXPECT_EQ(count("player_noise"), 2);
    ASSERT_TRUE(level.sound_entity && level.sound2_entity);
    EXPECT_TRUE(is_near(level.sound_entity->s.origin, {0, -7, 38}, 0.2F));
    // The shot flies level along x, so the impact differs from the muzzle position only in x.
    EXPECT_TRUE(is_near(level.sound2_entity->s.origin, {2048, -7, 38}, 0.2F));
    EXPECT_EQ(level.sound_entity->owner, ada);
}

TEST_F(WeaponHandling, NobodyListensInDeathmatchNorToAPlayerWhoIsNoTarget)
{
    begin();
    ada->flags |= ENTFLAG_NOTARGET;
    PlayerNoise(ada, {}, NOISE_SELF);
    // Zero means that no noise has been recorded on this level.
    EXPECT_EQ(level.sound_entity_frame, 0);

    set("deathmatch", "1");
    begin();
    PlayerNoise(ada, {}, NOISE_SELF);
    EXPECT_EQ(count("player_noise"), 0);
}

// Markers last as long as the level, which keeps them when it is left and saved, and forgets the owners who
// have left the game.
TEST_F(WeaponHandling, MarkersAreTakenUpAgainAndDoNotPileUp)
{
    set("coop", "1");
    set("maxclients", "4");
    enable_saves();
    add_map("next", "");
    start();
    // Uses both kinds of noise, as each player has a separate marker for each kind.
    const auto make_noise = [this](int slot) {
        PlayerNoise(entity(slot), {}, NOISE_SELF);
        PlayerNoise(entity(slot), {}, NOISE_IMPACT);
    };
    join("Ada");
    join("Bob");
    make_noise(1);
    make_noise(2);
    // Leaves the level and comes back, so its markers are restored from the save.
    for (const char* step : {"gamemap next", "gamemap test"})
        execute(step);
    leave(entity(2)); // before Bob took up his markers again
    join("Cy");
    make_noise(1);
    make_noise(2);
    // Two slots with two markers each make four. Cy, who took Bob's slot, must inherit his
    // markers; new ones would raise the count.
    EXPECT_EQ(count("player_noise"), 4);
    EXPECT_EQ(level.sound_entity->owner, entity(2));

    leave(entity(1));
    join("Dee");
    make_noise(1);
    EXPECT_EQ(count("player_noise"), 4);
}

TEST_F(WeaponHandling, ASilencerMufflesShotsUntilItIsUsedUp)
{
    begin_with(ITEMID_SHOTGUN);
    // Clears what was heard before, so that a marker found below comes from these shots.
    level.sound_entity = nullptr;
    ada->client->silencedshots = 1;
    fire_burst();
    EXPECT_FALSE(level.sound_entity);
    fire_burst();
    EXPECT_TRUE(level.sound_entity);
    // The silenced shot adds 128 to the shotgun's flash number 2.
    EXPECT_THAT(flashes(), ElementsAre(130, 2));

    begin_with(ITEMID_FLAK_CANNON);
    ada->client->silencedshots = 1;
    fire_burst();
    fire_burst();
    EXPECT_FLOAT_EQ(sounds("flak1.wav").at(0).volume, 0.2F);
    EXPECT_FLOAT_EQ(sounds("flak1.wav").at(1).volume, 1);
}

} // namespace
