// Damage: armor, class factors and team rules, the skill, protection, telefrags, blasts, discharges, frozen
// victims and the feuds that blows start.
#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "tests/support/scene.h"

namespace {

// Plays single blows in a real game and compares health, armor, effects and enemies with figures
// worked out by hand. start_with_players() begins a new game with Ada and Bob, and a test with
// several cases calls it for each one, so that no wound or armor carries over. Class files and the
// mode have to be in place before it runs. hit_ada() then lets Bob strike Ada, while other tests
// call the damage functions directly.
class Damage : public Scene {
protected:
    GameEntity* ada = nullptr; // at the centre, looking along +x
    GameEntity* bob = nullptr;

    // Both skins end in "red", which makes the two team mates once the dmflags ask for teams by
    // skin.
    void start_with_players(std::string_view text = "", const char* mode = "deathmatch")
    {
        set(mode, "1");
        start(text);
        ada = join("Ada", "\\skin\\male/red");
        bob = join("Bob", "\\skin\\female/red");
    }

    // A reference into Ada's inventory, so that tests can both set and read a count. Ada must have
    // joined first.
    std::int32_t& held(ItemId id) { return ada->client->pers.inventory[id]; }

    // Returns the health that Ada loses.
    int hit_ada(int damage, std::uint32_t flags = 0, Vec3 from = {100, 0, 24})
    {
        // The result is negative when the blow heals. The default point lies in front of Ada,
        // which matters to a power screen.
        const int before = ada->health;
        T_Damage(ada,
                 {.attacker = bob, .point = from, .damage = damage, .flags = flags, .means = mod_rocket});
        return before - ada->health;
    }
};

TEST_F(Damage, BodyArmorTakesItsShareRoundedUp)
{
    // The jacket's share of 21 is 0.3, or 6.3, rounded up to 7: Ada loses 14 and 43 points are
    // left. Combat armor would take more but has only 5 to give, so 16 get through. With
    // DMGFLAG_ARMOR_AND_HEALTH the body armor pays its 17 and the health still loses all 21.
    const struct {
        ItemId armor;
        int points;
        std::uint32_t flags;
        int lost, left;
    } cases[] = {
        {ITEMID_JACKET_ARMOR, 50, 0, 14, 43},
        {ITEMID_JACKET_ARMOR, 50, DMGFLAG_ENERGY, 21, 50},
        {ITEMID_BODY_ARMOR, 50, DMGFLAG_ENERGY, 8, 37},
        {ITEMID_COMBAT_ARMOR, 5, 0, 16, 0},
        {ITEMID_BODY_ARMOR, 50, DMGFLAG_NO_BODY_ARMOR, 21, 50},
        {ITEMID_BODY_ARMOR, 50, DMGFLAG_ARMOR_AND_HEALTH, 21, 33},
    };
    for (const auto& blow : cases) {
        start_with_players();
        held(blow.armor) = blow.points;
        EXPECT_EQ(hit_ada(21, blow.flags), blow.lost);
        EXPECT_EQ(held(blow.armor), blow.left);
    }
}

TEST_F(Damage, BodyArmorSparksEvenWhenItSavesNothing)
{
    // Against energy the jacket's share is nothing, so all 20 points reach the health in both
    // cases. The sparks tell whether the armor was consulted at all.
    const struct {
        std::uint32_t flags;
        int sparks;
    } cases[] = {
        {DMGFLAG_ENERGY, 1},
        {DMGFLAG_ENERGY | DMGFLAG_NO_BODY_ARMOR, 0},
    };
    for (const auto& blow : cases) {
        start_with_players();
        held(ITEMID_JACKET_ARMOR) = 50;
        // Cleared after the players have joined, so that only the blow's own effects are counted.
        clear_records();
        EXPECT_EQ(hit_ada(20, blow.flags), 20);
        EXPECT_EQ(count_temp_entities(TEMP_SPARKS), blow.sparks);
        EXPECT_EQ(count_temp_entities(TEMP_BLOOD), 1);
    }
}

// A map may heal with a blow of negative points, and a class file may give an armor a negative share: the
// armor's share is then negative, and raises its count.
TEST_F(Damage, BodyArmorTakesANegativeShareToo)
{
    // In the first case the share of -10 is -3: the armor rises to 53 and Ada gains the other 7.
    // In the second, a share of -0.5 of 20 is -10, so the armor rises to 60 and she loses 30. In
    // the last, her health goes from 100 to its floor of -999.
    const struct {
        const char* jacket; // the class's jacket armor
        int damage;
        int lost, left;
    } cases[] = {
        {"", -10, -7, 53},
        {"N-0.5", 20, 30, 60},
        // Beyond reason, yet the sums stay within their bounds: the blow kills, and the body has lost its
        // armor with the rest.
        {"N-1e9", 10, 100 + 999, 0},
    };
    for (const auto& blow : cases) {
        SCOPED_TRACE(blow.jacket);
        // Written before the game starts, so that the players join with these factors.
        write_file("default.class", std::string("{\njacketarmor ") + blow.jacket + "\n}\n");
        start_with_players();
        held(ITEMID_JACKET_ARMOR) = 50;
        clear_records();
        EXPECT_EQ(hit_ada(blow.damage), blow.lost);
        EXPECT_EQ(held(ITEMID_JACKET_ARMOR), blow.left);
        EXPECT_EQ(count_temp_entities(TEMP_SPARKS), 1);
    }
}

TEST_F(Damage, PowerArmorBurnsCellsAndAScreenCoversOnlyTheFront)
{
    // The screen saves 24 of 30 for 8 cells, three points a cell, and nothing from behind. The
    // shield saves 20 from either side for 10 cells, two points a cell, so 3 cells save only 6. A
    // blow that passes body armor costs the shield twice the cells, and a frozen player gets no
    // help from it.
    const struct {
        std::uint32_t armor, flags;
        float from_x;
        int cells, lost, left;
    } cases[] = {
        {ENTFLAG_POWER_SCREEN, 0, 100, 100, 6, 92},
        {ENTFLAG_POWER_SCREEN, 0, -100, 100, 30, 100},
        {ENTFLAG_POWER_SHIELD, 0, -100, 100, 10, 90},
        {ENTFLAG_POWER_SHIELD, 0, 100, 3, 24, 0},
        {ENTFLAG_POWER_SHIELD, DMGFLAG_NO_BODY_ARMOR, 100, 100, 10, 80},
        {ENTFLAG_POWER_SHIELD | ENTFLAG_FROZEN, 0, 100, 100, 30, 100},
    };
    for (const auto& blow : cases) {
        start_with_players();
        ada->flags |= blow.armor;
        held(ITEMID_CELLS) = blow.cells;
        EXPECT_EQ(hit_ada(30, blow.flags, {blow.from_x, 0, 24}), blow.lost);
        EXPECT_EQ(held(ITEMID_CELLS), blow.left);
    }
}

TEST_F(Damage, ClassFactorsAndTheFreezeRuleHoldBetweenTeamMatesToo)
{
    // Both players take this class, so Bob's factors raise the blow and Ada's lower it: 10 * 2 * 3
    // * 0.5 * 0.5 = 15. The fallback to the first means gives 4 * 2 * 5 * 0.5 = 20.
    write_file("default.class",
               "{\npower 2\nresistance 0.5\nmod_rocket I3\nmod_rocket R0.5\nmod_unknown I5\n}\n");
    set("dmflags", "64");
    start_with_players();
    EXPECT_EQ(hit_ada(10), 15);
    EXPECT_EQ(meansOfDeath, mod_rocket | MODFLAG_FRIENDLYFIRE);

    // A means of death beyond the table takes the factors of the first.
    T_Damage(ada, {.attacker = bob, .damage = 4, .means = static_cast<MeansOfDeath>(80)});
    EXPECT_EQ(ada->health, 100 - 15 - 20);

    // Cold alone does not kill here: however large the blow, one point of health remains.
    T_Damage(ada, {.attacker = bob, .damage = 500, .means = mod_freeze});
    EXPECT_EQ(ada->health, 1);
    set("dmflags", "320");
    // 320 is the earlier 64 with 256 added, which takes away damage between team mates altogether.
    EXPECT_EQ(hit_ada(10), 0);
}

TEST_F(Damage, TheEasySkillHalvesIt)
{
    set("skill", "0");
    start_with_players("", "coop");
    // Half of 21 is cut to 10. Half of 1 would be cut to 0, but a blow that counts costs at least
    // one point.
    EXPECT_EQ(hit_ada(21), 10);
    EXPECT_EQ(hit_ada(1), 1);

    // A blow that friendly fire has taken away is not made a point again.
    set("dmflags", std::to_string(DMFLAG_SKIN_TEAMS | DMFLAG_NO_FRIENDLY_FIRE));
    EXPECT_EQ(hit_ada(21), 0);
}

TEST_F(Damage, ProtectionStopsAllButWhatStandsInItsPlace)
{
    start_with_players();
    ada->client->invulend = 100;
    // Two blows but one sound, as the second follows in the same frame.
    EXPECT_EQ(hit_ada(50) + hit_ada(50, DMGFLAG_ARMOR_AND_HEALTH), 0);
    EXPECT_EQ(count_sounds("items/protect4.wav"), 1);
    ada->client->invulend = 0;
    ada->flags |= ENTFLAG_GODMODE;
    EXPECT_EQ(hit_ada(50), 0);
    // Counted over all three blows so far, as nothing has cleared the records.
    EXPECT_EQ(count_temp_entities(TEMP_SPARKS), 1);

    // Bob is moved by hand, so he is unlinked first and cannot get in the way of the test at his
    // new place. Neither god mode nor health saves Ada from a telefrag.
    gi.unlinkentity(bob);
    bob->s.origin = ada->s.origin;
    EXPECT_TRUE(KillBox(bob));
    EXPECT_EQ(ada->health, -999);
    EXPECT_EQ(meansOfDeath, mod_killbox);
}

TEST_F(Damage, ATeleportKillGivesUpOnWhatOutlastsIt)
{
    start_with_players("brush 200 -16 0  232 16 64");
    // The crate is solid but is never made to take damage, so a killing blow cannot clear it away.
    GameEntity* crate = G_Spawn();
    crate->solid = SOLIDITY_BOX;
    crate->maxs = {16, 16, 16};
    crate->mins = -crate->maxs;
    place(crate, {0, 300, 24});
    gi.unlinkentity(bob);

    // First the crate fills the spot, then the wall from 200 to 232. KillBox() has to return false
    // for both instead of trying without end.
    for (const Vec3 spot : {crate->s.origin, Vec3{216, 0, 24}}) {
        bob->s.origin = spot;
        EXPECT_FALSE(KillBox(bob));
    }
    EXPECT_TRUE(crate->inuse);
}

TEST_F(Damage, ABlastFadesWithDistanceAndThrowsItsOwnerHardest)
{
    start_with_players("brush -64 60 0  64 68 200");
    GameEntity* sheltered = join_at("Cy", {0, 100, 24});
    GameEntity* bomb = G_Spawn();
    bomb->s.origin = {0, -40, 28}; // level with the centres of their boxes
    // The blow loses half a point per unit. Ada's centre is 40 units off, which leaves 80, and as
    // the owner she takes half of that, 40. Bob loses 56, and Cy behind the wall nothing.
    T_RadiusDamage(bomb, ada, 100, nullptr, 200, mod_r_splash);

    EXPECT_EQ(ada->health, 60);
    EXPECT_EQ(bob->health, 44);
    EXPECT_EQ(sheltered->health, 100);
    // The owner is thrown at 8 units a second for each point lost, 40 * 8 = 320, and anyone else
    // at 2.5, 56 * 2.5 = 140.
    EXPECT_NEAR(VectorLength(ada->velocity), 320, 0.1);
    EXPECT_NEAR(VectorLength(bob->velocity), 140, 0.1);
    EXPECT_LT(bob->velocity.y, 0);
}

TEST_F(Damage, ADischargeSparesTheDryAndTheSuited)
{
    start_with_players();
    GameEntity* suited = join_at("Cy", {0, 100, 24});
    // The depth is set by hand, as the room holds no water. Cy stands in it like Bob and is spared
    // only by his suit.
    bob->water_depth = suited->water_depth = DEPTH_FEET;
    suited->client->enviroend = 100;
    T_WaterRadiusDamage(ada, ada, 100, nullptr, 500, mod_discharge);
    EXPECT_EQ(ada->health + suited->health, 200);
    EXPECT_EQ(bob->health, 65);
}

TEST_F(Damage, AFrozenVictimShatters)
{
    start_with_players();
    ada->health = 1;
    ada->flags |= ENTFLAG_FROZEN;
    hit_ada(1);
    EXPECT_EQ(ada->health, -41);
    EXPECT_EQ(count_sounds("weapons/shatter.wav"), 1);
    // The number of pieces varies from run to run, so only its bounds are checked.
    EXPECT_GE(count("debris"), 2);
    EXPECT_LE(count("debris"), 7);
}

TEST_F(Damage, AMonsterIsSurprisedOnceAndCountedOnce)
{
    start_with_players(R"({ classname monster_soldier origin "1500 0 24" })", "coop");
    GameEntity* soldier = find("monster_soldier");
    soldier->health = 30;
    // The first blow finds a soldier without an enemy and counts double: 30 - 10 - 5 = 15.
    T_Damage(soldier, {.attacker = ada, .damage = 5});
    T_Damage(soldier, {.attacker = ada, .damage = 5});
    EXPECT_EQ(soldier->health, 15);
    EXPECT_EQ(soldier->enemy, ada);

    // This kills with 15 - 16 = -1. The shot that follows hits a corpse, and must not raise the
    // count of kills again.
    T_Damage(soldier, {.attacker = bob, .damage = 16});
    T_Damage(soldier, {.attacker = ada, .damage = 1});
    EXPECT_EQ(level.monsters_killed, 1);
    EXPECT_EQ(bob->client->resp.fragscore, 1);

    // A corpse takes no interest in who shoots at it.
    T_Damage(soldier, {.attacker = bob, .damage = 0});
    EXPECT_EQ(soldier->enemy, ada);
}

TEST_F(Damage, MonstersFeudWithOtherKindsAndHelpTheirOwn)
{
    start_with_players(R"({ classname monster_soldier targetname hurt origin "1500 0 24" }
                          { classname monster_soldier targetname mate origin "1500 100 24" }
                          { classname monster_soldier_light origin "1500 200 24" })",
                       "coop");
    GameEntity* hurt = named("hurt");
    named("mate")->enemy = bob;
    // A blow from its own kind does not make the soldier turn on its mate: it takes over the
    // mate's enemy, Bob. The light soldier is of another class and becomes the enemy itself, while
    // Bob is remembered as the old one.
    T_Damage(hurt, {.attacker = named("mate"), .damage = 1});
    EXPECT_EQ(hurt->enemy, bob);

    T_Damage(hurt, {.attacker = find("monster_soldier_light"), .damage = 1});
    EXPECT_EQ(hurt->enemy, find("monster_soldier_light"));
    EXPECT_EQ(hurt->oldenemy, bob);
}

TEST_F(Damage, AStrayShotFromAMateAfterTheSamePlayerChangesNothing)
{
    start_with_players(R"({ classname monster_soldier targetname hurt origin "1500 0 24" }
                          { classname monster_soldier targetname mate origin "1500 100 24" })",
                       "coop");
    GameEntity* hurt = named("hurt");
    // Both already hunt Bob. The two values below are cleared so that a fresh sighting, which
    // would set them, shows in the checks.
    hurt->enemy = named("mate")->enemy = bob;
    hurt->monster.next_attack_time = 0;
    level.sight_entity = nullptr;

    T_Damage(hurt, {.attacker = named("mate"), .damage = 1});
    EXPECT_EQ(hurt->enemy, bob);
    EXPECT_EQ(hurt->oldenemy, nullptr);
    // It does not set off again as if it had just seen Bob, and so waits no second longer to fire.
    EXPECT_EQ(hurt->monster.next_attack_time, 0);
    EXPECT_EQ(level.sight_entity, nullptr);
}

} // namespace
