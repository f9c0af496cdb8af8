// Picking up health, ammunition, keys and powerups, each up to the limit of its kind.
#include "game/items/ammo.h"
#include "tests/items/item_scene.h"

namespace {

using Health = ItemScene;
using Ammunition = ItemScene;
using Keys = ItemScene;
using Powerups = ItemScene;

// Hands Ada one item after another and checks what she gains, what is refused and where each limit
// lies. Most pickups go through take(), which lays a fresh item and touches it, and a pickup
// counts as accepted when the client is shown one. Inventory counts, limits and health are often
// set by hand first, to reach an edge at once. Powerup timers are stored as end frames, so the
// tests compare the frames left rather than clock times.
TEST_F(Health, HealsUpToTheLimitOfItsKind)
{
    // A mega health stops at two and a half times the maximum, so 75 gives 187.5, cut to 187, and
    // it does not go past 250 even for a maximum of 300. The small one ignores the maximum.
    // Adrenaline raises the maximum by one before it heals, hence 101.
    const struct {
        const char* classname;
        int maximum, before, after;
        const char* sound; // null when it is refused
    } cases[] = {
        {"item_health", 100, 50, 60, "items/n_health.wav"},
        {"item_health", 100, 100, 100, nullptr},
        {"item_health", 300, 250, 260, "items/n_health.wav"},
        {"item_health_large", 100, 90, 100, "items/l_health.wav"},
        {"item_health_small", 100, 260, 262, "items/s_health.wav"},
        {"item_health_mega", 100, 100, 200, "items/m_health.wav"},
        {"item_health_mega", 75, 100, 187, "items/m_health.wav"},
        {"item_health_mega", 300, 250, 250, nullptr},
        {"item_adrenaline", 100, 20, 101, "items/pkup.wav"},
    };
    for (const auto& [classname, maximum, before, after, sound] : cases) {
        SCOPED_TRACE(classname + (" at " + std::to_string(before)));
        // A new scene for each case also starts the sound count again, so a sound that two rows
        // share is still expected once.
        begin();
        ada->max_health = maximum;
        ada->health = before;
        EXPECT_EQ(take(classname), sound != nullptr);
        EXPECT_EQ(ada->health, after);
        if (sound) {
            EXPECT_EQ(count_sounds(sound), 1);
        }
    }
}

TEST_F(Health, IsTakenByAnUnhurtPlayerWhoBurnsAndShortensTheFire)
{
    begin();
    GameEntity* box = lay("item_health");
    ada->burn_until = 50;
    // At full health the box would be refused, but a fire is reason enough to take it.
    EXPECT_TRUE(touch(box));
    EXPECT_EQ(ada->health, 100);
    // The box either takes 10 off the burning time or puts the fire out.
    EXPECT_TRUE(ada->burn_until == 40 || ada->burn_until == 0);

    EXPECT_TRUE(take("item_ancient_head"));
    // The ancient head ends the fire altogether and lifts the maximum by 2.
    EXPECT_EQ(ada->burn_until, 0);
    EXPECT_EQ(ada->max_health, 102);
}

TEST_F(Health, OfAMegaHealthWearsOffBeforeThatComesBack)
{
    begin_deathmatch();
    GameEntity* mega = lay("item_health_mega");
    // Starting at 3 leaves just three points above the maximum to wear off, which keeps the wait
    // short.
    ada->health = 3;
    touch(mega);
    run_frames(49);
    EXPECT_EQ(ada->health, 103);
    // The points go at 5, 6 and 7 seconds, so two are gone after 60 frames.
    run_frames(11);
    EXPECT_EQ(ada->health, 101);
    run_frames(219); // the last point goes at 7 s, which is noticed at 8 s
    EXPECT_EQ(ada->health, 100);
    EXPECT_FALSE(lies_there(mega));
    // The respawn delay of 20 seconds starts when the wearing off ends at 8 s, so the item is back
    // at 28 s, or frame 280.
    run_frames();
    EXPECT_TRUE(lies_there(mega));
}

TEST_F(Health, WithoutACountOfItsOwnIsWorthItsRow)
{
    // The file turns a quad into a mega health and a silencer into a medipak. Items made this way
    // do not get the count their own spawn function would set, so the pickup must fall back on the
    // quantity in the item table. The file has to exist before the scene starts.
    write_file("default.rws", "item_quad\nFIXED\nitem_health_mega\nitem_silencer\nFIXED\nitem_medipak\n");
    begin();
    take("item_quad");
    take("item_silencer");
    EXPECT_EQ(ada->health, 200);
    EXPECT_EQ(held(ITEMID_MEDIPAK), 100);
}

TEST_F(Health, OfAMediPakIsCarriedAndSpentByTheDose)
{
    begin();
    take("item_medipak");
    ada->health = 95;
    use(ITEMID_MEDIPAK);
    // Ada lacks 5 points, so the first use spends 5 and the second, at full health, spends
    // nothing.
    use(ITEMID_MEDIPAK);
    EXPECT_EQ(ada->health, 100);
    EXPECT_EQ(held(ITEMID_MEDIPAK), 95);

    // From 95, two more packs would make 295, but the carried amount stops at its limit. The drop
    // then takes one pack of 100 away, which fits a limit of 200.
    EXPECT_TRUE(take("item_medipak") && take("item_medipak"));
    EXPECT_FALSE(take("item_medipak"));
    drop(ITEMID_MEDIPAK);
    EXPECT_EQ(held(ITEMID_MEDIPAK), 100);
}

TEST_F(Ammunition, FillsUpToTheLimitWhateverAMapCounts)
{
    // The largest int would overflow if it were added to the slugs in hand before the limit is
    // applied, and the negative count must not take shells away.
    begin(R"({ classname ammo_slugs origin "200 0 16" count 2147483647 }
             { classname ammo_shells origin "300 0 16" count -50 })");
    ada->client->pers.max_slugs = 50;
    EXPECT_TRUE(take("ammo_slugs"));
    EXPECT_EQ(held(ITEMID_SLUGS), 10);
    EXPECT_TRUE(touch(find("ammo_slugs")));
    EXPECT_EQ(held(ITEMID_SLUGS), 50);
    EXPECT_FALSE(take("ammo_slugs"));

    // An amount above the limit is not refused: the pickup succeeds and cuts it down to 50.
    held(ITEMID_SLUGS) = 70;
    EXPECT_TRUE(take("ammo_slugs"));
    EXPECT_EQ(held(ITEMID_SLUGS), 50);

    touch(find("ammo_shells"));
    EXPECT_EQ(held(ITEMID_SHELLS), 0);
    // The world has no client and so no inventory to add to.
    EXPECT_FALSE(Add_Ammo(world(), item_def(ITEMID_SHELLS), 1));
}

TEST_F(Ammunition, FirstGrenadesReplaceAnyWeaponAloneButOnlyTheBlasterInDeathmatch)
{
    // Alone, the first grenades replace even a railgun, while a player who has one already keeps
    // her weapon. In deathmatch the railgun stays in hand and the blaster gives way.
    const struct {
        bool in_deathmatch;
        ItemId in_hand;
        int grenades;
        bool switches;
    } cases[] = {{false, ITEMID_RAILGUN, 0, true},
                 {false, ITEMID_BLASTER, 1, false},
                 {true, ITEMID_RAILGUN, 0, false},
                 {true, ITEMID_BLASTER, 0, true}};
    for (const auto& [in_deathmatch, in_hand, grenades, switches] : cases) {
        in_deathmatch ? begin_deathmatch() : begin();
        GameEntity* box = lay("ammo_grenades");
        // The weapon and count are set after the box is laid, because laying it runs frames.
        ada->client->pers.weapon = item_def(in_hand);
        held(ITEMID_GRENADES) = grenades;
        touch(box);
        EXPECT_EQ(ada->client->newweapon, switches ? item_def(ITEMID_GRENADES) : nullptr);
    }
}

TEST_F(Ammunition, IsDroppedByTheBoxButNotTheGrenadeInTheHand)
{
    begin();
    held(ITEMID_SHELLS) = 13;
    // A full box holds 10, so 13 shells leave as a box of 10 and one of the remaining 3.
    drop(ITEMID_SHELLS);
    drop(ITEMID_SHELLS);
    const auto boxes = find_all("ammo_shells");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->count, 10);
    EXPECT_EQ(boxes[1]->count, 3);

    // Trip bombs use grenades as their ammunition. The first drop takes 5 and is allowed, but the
    // second would leave the weapon in hand with none and is refused.
    ada->client->pers.weapon = item_def(ITEMID_TRIPBOMBS);
    held(ITEMID_GRENADES) = 10;
    drop(ITEMID_GRENADES);
    drop(ITEMID_GRENADES);
    EXPECT_EQ(held(ITEMID_GRENADES), 5);
    EXPECT_EQ(count("ammo_grenades"), 1);
    EXPECT_TRUE(contains(printed_to(ada), "Can't drop current weapon\n"));
}

TEST_F(Ammunition, BandolierAndPackRaiseTheLimitsAndNeverLowerThem)
{
    begin();
    ClientPersistent& pers = ada->client->pers;
    // Both lambdas list the kinds in the same order, so the arrays below can be read column by
    // column.
    const auto limits = [&] {
        return std::array{pers.max_bullets,  pers.max_shells, pers.max_rockets,
                          pers.max_grenades, pers.max_cells,  pers.max_slugs};
    };
    const auto counts = [&] {
        return std::array{held(ITEMID_BULLETS),  held(ITEMID_SHELLS), held(ITEMID_ROCKETS),
                          held(ITEMID_GRENADES), held(ITEMID_CELLS),  held(ITEMID_SLUGS)};
    };
    // Low limits show which ones an item raises, and the shells, already at 500, show that a
    // higher limit survives.
    pers.max_bullets = pers.max_rockets = pers.max_grenades = pers.max_cells = pers.max_slugs = 7;
    pers.max_shells = 500;
    held(ITEMID_BULLETS) = 220;

    take("item_bandolier");
    EXPECT_EQ(limits(), (std::array{250, 500, 7, 7, 250, 75}));
    // The bullets go from 220 to the new limit of 250. The bandolier leaves rockets, grenades,
    // cells and slugs as they were.
    EXPECT_EQ(counts(), (std::array{250, 10, 0, 0, 0, 0}));
    take("item_pack");
    EXPECT_EQ(limits(), (std::array{300, 500, 100, 100, 300, 100}));
    // The pack adds to what the bandolier gave, so the shells reach 20 and the bullets fill up to
    // 300.
    EXPECT_EQ(counts(), (std::array{300, 20, 5, 5, 50, 10}));
}

TEST_F(Keys, AreTakenOnceEachInCoopWherePowerCubesAreToldApart)
{
    set("coop", "1");
    begin();
    for (GameEntity* key : {lay("key_power_cube"), lay("key_power_cube"), lay("key_pass")}) {
        EXPECT_TRUE(touch(key));
        // In coop a key stays in the world after it is taken, so the same player can touch it
        // again and must be refused.
        EXPECT_FALSE(touch(key));
    }
    EXPECT_FALSE(take("key_pass"));
    EXPECT_EQ(held(ITEMID_POWER_CUBE), 2);
    // Each cube has a bit of its own in the mask, which is how a second cube is accepted while a
    // second pass is not.
    EXPECT_EQ(ada->client->pers.cubemask, 0b11u);
}

TEST_F(Powerups, AreRationedBySkill)
{
    // At skill 0 all four tries succeed, so 4 is the number of tries and not a limit.
    for (const auto& [skill_level, most] : {std::pair{"0", 4}, {"1", 2}, {"2", 1}, {"3", 1}}) {
        set("skill", skill_level);
        begin();
        for (int tries = 0; tries < 4; ++tries)
            take("item_quad");
        EXPECT_EQ(held(ITEMID_QUAD_DAMAGE), most) << "skill " << skill_level;
    }
}

TEST_F(Powerups, StartTheirTimersAndExtendThemWhileTheyRun)
{
    // The pointer to member lets one loop read a different timer for each powerup. The second use
    // adds to the time still left, so most double. The beans have one extra frame that is not
    // repeated: 1 + 250, then 250 more.
    const struct {
        ItemId id;
        float ClientRecord::*end;
        float after_one, after_two;
    } cases[] = {
        {ITEMID_QUAD_DAMAGE, &ClientRecord::quadend, 300, 600},
        {ITEMID_INVULNERABILITY, &ClientRecord::invulend, 300, 600},
        {ITEMID_REBREATHER, &ClientRecord::breatherend, 300, 600},
        {ITEMID_ENVIRONMENT_SUIT, &ClientRecord::enviroend, 300, 600},
        {ITEMID_STEROIDS, &ClientRecord::steroidsend, 300, 600},
        {ITEMID_IR_GOGGLES, &ClientRecord::gogglesend, 600, 1200},
        {ITEMID_CLOAKER, &ClientRecord::cloakend, 600, 1200},
        {ITEMID_BEANS, &ClientRecord::beansend, 251, 501},
    };
    begin();
    for (const auto& [id, end, after_one, after_two] : cases) {
        SCOPED_TRACE(item_def(id)->display_name);
        held(id) = 2;
        use(id);
        EXPECT_EQ(frames_left(ada->client->*end), after_one);
        use(id);
        EXPECT_EQ(frames_left(ada->client->*end), after_two);
        EXPECT_EQ(held(id), 0);
    }
}

TEST_F(Powerups, BeansHealFarPastTheMaximum)
{
    begin();
    held(ITEMID_BEANS) = 2;
    ada->health = 90;
    use(ITEMID_BEANS);
    EXPECT_EQ(ada->health, 240);
    use(ITEMID_BEANS);
    // Another 150 would make 390, but health stops at 250.
    EXPECT_EQ(ada->health, 250);
}

TEST_F(Powerups, WorkAtOnceWithInstantItemsButEquipmentDoesNot)
{
    begin_deathmatch("", DMFLAG_INSTANT_ITEMS);
    take("item_silencer");
    take("item_sentry");
    EXPECT_EQ(ada->client->silencedshots, 30);
    EXPECT_EQ(held(ITEMID_SILENCER), 0);
    // Equipment goes into the inventory and waits to be used, while the silencer above was spent
    // at the touch.
    EXPECT_EQ(held(ITEMID_AUTO_SENTRY), 1);
}

TEST_F(Powerups, TheQuadOfADeadPlayerRunsOnForExactlyWhatWasLeft)
{
    begin_deathmatch();
    // The time left is stored in seconds as a float and turned back into frames, where rounding
    // could lose or add one. Short and uneven counts, with the clock moved on by 7 frames each
    // time, look for that.
    for (const int left : {120, 1, 2, 3, 7, 299}) {
        run_frames(7);
        // A quad that is still running would be extended, and the result would no longer be what
        // the item held.
        ada->client->quadend = 0;
        GameEntity* quad = Drop_Item(ada, item_def(ITEMID_QUAD_DAMAGE));
        quad->spawnflags |= ITEMSPAWN_DROPPED_BY_PLAYER;
        free_after(quad, static_cast<float>(left) * FRAME_TIME);
        touch(quad);
        EXPECT_EQ(frames_left(ada->client->quadend), left);
    }
}

TEST_F(Powerups, TheScannerGoesOffWhenTheLastOneIsDropped)
{
    begin();
    held(ITEMID_SCANNER) = 2;
    held(ITEMID_CELLS) = 50;
    use(ITEMID_SCANNER);
    drop(ITEMID_SCANNER);
    // One scanner is still carried, so the first drop must not switch it off.
    EXPECT_TRUE(ada->client->pers.scannerflags & SCANNERFLAG_ON);
    drop(ITEMID_SCANNER);
    EXPECT_EQ(ada->client->pers.scannerflags, 0u);
}

} // namespace
