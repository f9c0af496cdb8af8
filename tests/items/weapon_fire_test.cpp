// What each weapon sends off, spends and shows when its trigger is pulled.
#include "game/core/damage.h"
#include "tests/items/armed_scene.h"
#include "tests/items/firing_range.h"

#include <gmock/gmock.h>

#include <limits>
#include <map>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// ARSENAL states for each weapon what one pull spends, which flashes it shows, what it does to a
// target and what it leaves on a wall. Several tests run through the whole table; the others
// follow one weapon through its timing, its last round or its user's death. Each begins with
// begin_with or begin_at_range, which starts a new scene, and then pulls the trigger with
// fire_burst, fire_for or tap_attack. Wounds are noted only after bring_target_to_life; otherwise
// damage is read from the health that the target has lost.
constexpr const char* WALL_BEHIND = "brush -64 -256 0  -32 256 256";
constexpr const char* FLOODED = "brush -512 -512 0  512 512 256 water";

// These two need a wall within reach, so the tests turn Ada towards the one behind her for them.
bool is_trip_bomb(ItemId weapon)
{
    return weapon == ITEMID_TRIPBOMBS || weapon == ITEMID_LASER_TRIPBOMBS;
}

class WeaponFire : public ArmedScene {
protected:
    // Far more than any shot here takes, even the nuke with its 1000 and 428, so the target
    // survives and damage_dealt stays exact.
    static constexpr int TARGET_HEALTH = 100000;

    GameEntity* target = nullptr;

    // Its face is 84 units ahead, where no spread misses it, and its centre at (100, 0, 48).
    void raise_target()
    {
        target = G_Spawn();
        target->solid = SOLIDITY_BOX;
        target->mins = {-16, -32, -48};
        target->maxs = {16, 32, 48};
        target->takes_damage = TAKEDMG_YES;
        target->health = TARGET_HEALTH;
        place(target, {100, 0, 48});
    }

    // A monster that is on its guard, notes its wounds, and is too heavy for any force to shift.
    void bring_target_to_life()
    {
        target->svflags |= SVFLAG_MONSTER;
        target->enemy = ada;
        target->movetype = MOVE_FLY;
        target->mass = 1'000'000'000;
        target->pain = saved<FiringRange::note_wound>;
        // The record is kept by entity and outlives a scene, and the next target may get the same
        // slot, so old wounds have to go first.
        FiringRange::wounds.clear();
    }

    // Counts what must be gone again once a shot is over. Noises, shell cases and bullet holes are
    // left out because they may stay behind.
    static int lasting_entities()
    {
        int total = 0;
        for (const GameEntity* ent : all_entities())
            total +=
                !is_class(ent, "player_noise") && !is_class(ent, "shelcase") && !is_class(ent, "bullethole");
        return total;
    }

    // All that was lost since raise_target, not only through the last pull.
    int damage_dealt() const { return TARGET_HEALTH - target->health; }

    void begin_at_range(ItemId weapon)
    {
        begin_with(weapon, WALL_BEHIND);
        // Raised after begin_with, which starts a new scene without it.
        raise_target();
        // For a trip bomb she turns her back on the target. The bomb on the wall behind her then
        // sends its beam past her towards it.
        if (is_trip_bomb(weapon))
            face(ada, {0, 180, 0});
    }

    // The second after the burst gives slow shots time to arrive. The result adds up over several
    // calls for the same target.
    int damage_of_one_pull()
    {
        fire_burst();
        run_seconds(1);
        return damage_dealt();
    }
};

struct Points {
    int least;
    int most;

    // Not explicit, so that a row can give either a plain 10 or a range such as {87, 92}. Both
    // ends of a range are allowed.
    constexpr Points(int exactly) : least(exactly), most(exactly) {}
    constexpr Points(int from, int to) : least(from), most(to) {}
};

// So many wounds in a row.
struct Hits {
    Points points;
    MeansOfDeath means;
    int times = 1;
};

// Its zero times make expect_wounds step over it, and also mark it there as the end of an open
// list.
constexpr Hits AND_MORE{0, mod_unknown, 0}; // ends a list after which other wounds may follow

// What is shown of a shot at a wall, and how often.
struct Mark {
    TempEntity kind;
    int times = 1;
};

constexpr TempEntity EXPLOSION = TEMP_ROCKET_EXPLOSION; // stands for the one on the ground too
// With zero times the kind does not matter: the wall test then expects no effect of any kind.
constexpr Mark NO_MARK{EXPLOSION, 0};

// What comes of holding the trigger for one frame. The chaingun family then still spins for nine.
struct OnePull {
    ItemId weapon;
    // Ammunition that is not named here counts as not spent.
    std::map<ItemId, int> spent;
    // The numbers of the muzzle flashes in the order in which they must come.
    std::vector<int> flashes;
    std::vector<Hits> on_target;
    Mark on_wall;
    // Whether the shot leaves a sound entity in the level; silent weapons have false here.
    bool heard = true;
};

// What bursts on the target does so some 20 units from its centre, which costs it half as many points.
const OnePull ARSENAL[] = {
    // The initial weapon is free.
    {ITEMID_BLASTER, {}, {0}, {{10, mod_blaster}}, {TEMP_BLASTER}},
    {ITEMID_PISTOL, {{ITEMID_BULLETS, 1}}, {1}, {{14, mod_pistol}}, {TEMP_GUNSHOT}},
    {ITEMID_FLAREGUN, {{ITEMID_SHELLS, 1}}, {}, {{10, mod_fire_splash}}, NO_MARK, false},
    {ITEMID_BUCKYBALL_GUN, {{ITEMID_GRENADES, 3}}, {}, {{{99, 101}, mod_bucky}, AND_MORE}, {EXPLOSION, 6}},
    {ITEMID_SHOTGUN, {{ITEMID_SHELLS, 1}}, {2}, {{4, mod_shotgun, 12}}, {TEMP_SHOTGUN, 12}},
    // 10 * (400 - 100.8) / 400
    {ITEMID_AIRFIST, {}, {}, {{7, mod_airfist}}, {TEMP_BUBBLE_TRAIL, 45}},
    {ITEMID_BLOOD_DRAINER,
     {{ITEMID_SHELLS, 1}, {ITEMID_SLUGS, 1}},
     {2},
     {{2, mod_drainer, 50}},
     {TEMP_GUNSHOT}},
    {ITEMID_SUPER_SHOTGUN, {{ITEMID_SHELLS, 2}}, {13}, {{6, mod_sshotgun, 20}}, {TEMP_SHOTGUN, 20}},
    {ITEMID_DOUBLE_IMPACT, {{ITEMID_GRENADES, 2}}, {8}, {{{87, 92}, mod_grenade, 2}}, {EXPLOSION, 2}},
    {ITEMID_FLAK_CANNON, {{ITEMID_SHELLS, 1}, {ITEMID_BULLETS, 5}}, {}, {{20, mod_hg_splash, 5}}, NO_MARK},
    {ITEMID_MACHINEGUN, {{ITEMID_BULLETS, 1}}, {1}, {{8, mod_machinegun}}, {TEMP_GUNSHOT}},
    {ITEMID_EXPLOSIVE_MACHINEGUN,
     {{ITEMID_BULLETS, 1}, {ITEMID_ROCKETS, 1}},
     {1},
     {{8, mod_explosivemachinegun}, {{15, 20}, mod_explosivemachinegun}},
     {TEMP_BLASTER}},
    {ITEMID_PULSE_RIFLE, {{ITEMID_BULLETS, 3}}, {}, {{50, mod_pulserifle}}, {TEMP_PULSE_SPARKS}},
    {ITEMID_NAILGUN, {{ITEMID_BULLETS, 2}}, {1}, {{18, mod_nail}}, {TEMP_GUNSHOT}},
    {ITEMID_CHAINGUN, {{ITEMID_BULLETS, 9}}, std::vector(9, 3), {{8, mod_chaingun, 9}}, {TEMP_GUNSHOT, 9}},
    {ITEMID_FLAMETHROWER, {{ITEMID_ROCKETS, 1}}, {}, {{{10, 15}, mod_fireball, 9}}, NO_MARK, false},
    {ITEMID_STREET_SWEEPER,
     {{ITEMID_SHELLS, 4}},
     std::vector(4, 2),
     {{4, mod_streetsweeper, 40}},
     {TEMP_SHOTGUN, 40}},
    {ITEMID_SUPER_NAILGUN,
     {{ITEMID_BULLETS, 18}},
     std::vector(9, 3),
     {{18, mod_supernail, 9}},
     {TEMP_GUNSHOT, 9}},
    {ITEMID_GRENADES, {{ITEMID_GRENADES, 1}}, {}, {{{114, 116}, mod_handgrenade}}, {EXPLOSION}, false},
    // 125 - 129.6 / 2, from the wall behind Ada.
    {ITEMID_TRIPBOMBS,
     {{ITEMID_GRENADES, 2}, {ITEMID_CELLS, 2}},
     {},
     {{60, mod_hg_splash}, AND_MORE},
     {EXPLOSION},
     false},
    {ITEMID_LASER_TRIPBOMBS,
     {{ITEMID_GRENADES, 1}, {ITEMID_CELLS, 5}},
     {},
     {{40, mod_target_laser, 50}, AND_MORE},
     {EXPLOSION},
     false},
    {ITEMID_GRENADE_LAUNCHER, {{ITEMID_GRENADES, 1}}, {8}, {{{109, 111}, mod_grenade}}, {EXPLOSION}},
    {ITEMID_CLUSTER_GRENADES,
     {{ITEMID_GRENADES, 3}},
     {8},
     {{{79, 81}, mod_clustergrenades}, AND_MORE},
     {EXPLOSION, 7}},
    // The flash is 200 * (1 - sqrt(19 / 800)).
    {ITEMID_BFG_GRENADES,
     {{ITEMID_GRENADES, 1}, {ITEMID_CELLS, 20}},
     {8},
     {{{189, 191}, mod_bfgrenades}, {{168, 170}, mod_bfg_effect}},
     {TEMP_BFG_BIG_EXPLOSION}},
    {ITEMID_PROXIMITY_GRENADES,
     {{ITEMID_GRENADES, 1}, {ITEMID_CELLS, 2}},
     {8},
     {{{79, 81}, mod_proxgrenades}},
     {EXPLOSION}},
    // Three of the ten rails point at the target, and a fourth may graze it.
    {ITEMID_RAIL_GRENADES,
     {{ITEMID_GRENADES, 1}, {ITEMID_SLUGS, 2}},
     {8},
     {{{49, 51}, mod_railgrenades}, {40, mod_railgun, 3}, AND_MORE},
     {TEMP_RAIL_TRAIL, 10}},
    // It sinks in by 25 units, whichever way it has tumbled.
    {ITEMID_STICKING_GRENADES, {{ITEMID_GRENADES, 1}}, {8}, {{{98, 120}, mod_stickinggrenades}}, {EXPLOSION}},
    {ITEMID_NAPALM_GRENADES,
     {{ITEMID_GRENADES, 2}},
     {8},
     {{{109, 111}, mod_grenade}, {{1, 10}, mod_fire_splash}, AND_MORE},
     {EXPLOSION}},
    {ITEMID_ROCKET_LAUNCHER, {{ITEMID_ROCKETS, 1}}, {7}, {{{100, 120}, mod_rocket}}, {EXPLOSION}},
    {ITEMID_NAPALM_ROCKETS,
     {{ITEMID_ROCKETS, 2}},
     {7},
     {{{100, 120}, mod_rocket}, {{1, 10}, mod_fire_splash}, AND_MORE},
     {EXPLOSION}},
    {ITEMID_GUIDED_MISSILES,
     {{ITEMID_ROCKETS, 1}, {ITEMID_CELLS, 3}},
     {7},
     {{89, mod_guidedrockets}},
     {EXPLOSION}},
    {ITEMID_HOMING_ROCKETS,
     {{ITEMID_ROCKETS, 1}, {ITEMID_CELLS, 3}},
     {7},
     {{{100, 120}, mod_rocket}},
     {EXPLOSION}},
    {ITEMID_PERFORATING_ROCKETS,
     {{ITEMID_ROCKETS, 1}, {ITEMID_SLUGS, 1}},
     {7},
     {{10, mod_perforator}, {3, mod_perforator, 19}, AND_MORE},
     {EXPLOSION}},
    {ITEMID_HYPERBLASTER, {{ITEMID_CELLS, 1}}, {14}, {{20, mod_hyperblaster}}, {TEMP_BLASTER}},
    // 40 - 0.85 * 21.3
    {ITEMID_FREEZEGUN, {{ITEMID_CELLS, 1}}, {}, {{21, mod_freeze}}, NO_MARK, false},
    {ITEMID_DISRUPTOR, {{ITEMID_SLUGS, 1}}, {}, {{10, mod_disruptor, 10}}, {TEMP_TRACKER_BURST}},
    {ITEMID_PLASMA_GUN, {{ITEMID_CELLS, 1}}, {}, {{25, mod_plasma}}, {TEMP_BLASTER}, false},
    {ITEMID_RAILGUN, {{ITEMID_SLUGS, 1}}, {6}, {{150, mod_railgun}}, {TEMP_RAIL_TRAIL}},
    {ITEMID_ANTIMATTER_CANNON, {{ITEMID_SLUGS, 3}}, {6}, {{80, mod_antimatter, 6}}, {EXPLOSION, 6}},
    // 12 for each of the ball's frames 2, 3, 5 and so on, less 20.1 / 2.
    {ITEMID_POSITRON_BEAM,
     {{ITEMID_SLUGS, 2}, {ITEMID_CELLS, 10}},
     {},
     {{13, mod_positron}, {25, mod_positron}, {49, mod_positron}, AND_MORE},
     {TEMP_BFG_LASER}},
    {ITEMID_LIGHTNING_GUN, {{ITEMID_CELLS, 1}}, {}, {{30, mod_lightning}}, {TEMP_SPARKS}},
    // The flash is 500 * (1 - sqrt(57.4 / 1000)), from where the ball comes to rest.
    {ITEMID_BFG,
     {{ITEMID_CELLS, 50}},
     {12},
     {{10, mod_bfg_laser}, {200, mod_bfg_blast}, {{379, 381}, mod_bfg_effect}},
     {TEMP_BFG_BIG_EXPLOSION}},
    // The flash is 500 * (1 - sqrt(20.5 / 1000)).
    {ITEMID_NUKE,
     {{ITEMID_ROCKETS, 3}, {ITEMID_SLUGS, 3}},
     {12},
     {{1000, mod_nuke}, {428, mod_nuke}, {{5, 10}, mod_fire_splash}, AND_MORE},
     {TEMP_NUKE_FIREBALL}},
    // It drops at the target's feet, 51 or 52 units from its centre, and only its last blast reaches that.
    {ITEMID_ENERGY_VORTEX, {{ITEMID_CELLS, 100}}, {}, {{{173, 174}, mod_vortex}}, {EXPLOSION}},
    {ITEMID_VACUUM_MAKER, {{ITEMID_CELLS, 1}}, {}, {{50, mod_vacuum, 2}}, {TEMP_SPARKS, 2}},
};
// A row that is lost or added by mistake stops the build, since the loops below would not notice
// it.
static_assert(std::size(ARSENAL) == 45);

// Walks through the wounds and the expected runs side by side. For the rail grenades the first
// wound must be 49 to 51 points, the next three 40 each, and whatever follows is free because the
// list ends with AND_MORE. Without that marker the wounds must end where the list does. The list
// must not be empty, as its last entry is read.
void expect_wounds(const Wounds& wounds, const std::vector<Hits>& expected)
{
    SCOPED_TRACE(testing::PrintToString(wounds));
    auto wound = wounds.begin();
    for (const Hits& hits : expected) {
        for (int hit = 0; hit < hits.times; ++hit, ++wound) {
            // Must come before the wound is read: a list that is too short ends here.
            ASSERT_TRUE(wound != wounds.end());
            ASSERT_THAT(wound->damage, AllOf(Ge(hits.points.least), Le(hits.points.most)));
            ASSERT_EQ(wound->means, hits.means);
        }
    }
    EXPECT_TRUE(wound == wounds.end() || expected.back().times == AND_MORE.times);
}

TEST_F(WeaponFire, EveryWeaponSpendsFlashesAndHitsAsItShould)
{
    // A copy, because operator[] on the map adds a zero for ammunition that the row does not name,
    // and that cannot be done to a const row.
    for (OnePull pull : ARSENAL) {
        SCOPED_TRACE(item_def(pull.weapon)->display_name);
        begin_at_range(pull.weapon);
        bring_target_to_life();
        if (pull.weapon == ITEMID_VACUUM_MAKER)
            place(target, {50, 0, 48}); // it hurts only what is at its mouth
        // Cleared after the scene is set, so that only this shot can fill it.
        level.sound_entity = nullptr;

        fire_burst();
        if (is_trip_bomb(pull.weapon))
            place(ada, {0, -200, STANDING_Z}); // out of the beam
        // Long enough for the laser trip bomb, whose fifty hits at one a frame take five seconds
        // once its beam is there.
        run_seconds(7);

        for (const ItemId ammo : AMMUNITION)
            EXPECT_EQ(spent(ammo), pull.spent[ammo]) << item_def(ammo)->display_name;
        EXPECT_EQ(flashes(), pull.flashes);
        EXPECT_EQ(level.sound_entity != nullptr, pull.heard);
        // No weapon may go on humming after the trigger is released.
        EXPECT_EQ(ada->client->weaponhum, 0);
        expect_wounds(FiringRange::wounds[target], pull.on_target);
    }
}

TEST_F(WeaponFire, EveryWeaponMarksAWallAndLeavesNothingButLitter)
{
    for (OnePull pull : ARSENAL) {
        SCOPED_TRACE(item_def(pull.weapon)->display_name);
        begin_with(pull.weapon, "brush 60 -512 0  76 512 512");
        ada->takes_damage = TAKEDMG_NO; // or she would show sparks of her own
        // Counted before the shot, so that everything the shot creates has to vanish again to get
        // back to this number.
        const int before = lasting_entities();

        fire_burst();
        EXPECT_TRUE(run_until([&] { return lasting_entities() == before; }, 190)); // a beam lasts for 180

        const auto [kind, times] = pull.on_wall;
        // An explosion on the ground is shown by another effect than one in the air, and which of
        // them comes depends on where the shot ends, so both are added up.
        const int on_ground = kind == EXPLOSION ? count_temp_entities(TEMP_GRENADE_EXPLOSION) : 0;
        EXPECT_EQ(count_temp_entities(kind) + on_ground, times);
        // Rows with NO_MARK must show nothing at all, not merely none of their own kind.
        EXPECT_EQ(messages(MSG_TEMP_ENTITY).empty(), times == 0);
        for (const ItemId ammo : AMMUNITION)
            EXPECT_EQ(spent(ammo), pull.spent[ammo]) << item_def(ammo)->display_name;
    }
}

TEST_F(WeaponFire, NoShotServesANewcomerInItsShootersSlot)
{
    set("deathmatch", "1");
    for (const OnePull& pull : ARSENAL) {
        SCOPED_TRACE(item_def(pull.weapon)->display_name);
        begin_with(pull.weapon, WALL_BEHIND);
        if (is_trip_bomb(pull.weapon))
            face(ada, {0, 180, 0});
        fire_burst();
        if (is_trip_bomb(pull.weapon))
            run_seconds(2); // until it has a beam

        // She leaves while her shots are still in flight or planted, so they hold pointers to a
        // slot that is about to change hands.
        leave(ada);
        // Bob must get the very slot that Ada had, or the search below proves nothing.
        ASSERT_EQ(join_at("Bob", {0, -1000, STANDING_Z}), ada);
        run_frames();
        for (const GameEntity* ent : all_entities()) {
            if (is_class(ent, "player_noise"))
                continue;
            // A link that still led to this slot would make Bob answer for Ada's shot, or become
            // its target.
            EXPECT_THAT((std::array{ent->owner, ent->enemy, ent->master, ent->teammaster, ent->activator}),
                        testing::Each(testing::Ne(ada)))
                << ent->classname;
        }
    }
}

TEST_F(WeaponFire, EveryWeaponThatRunsDryClicksAndGivesWayToTheBlaster)
{
    for (const OnePull& pull : ARSENAL) {
        const ItemDef* row = item_def(pull.weapon);
        // These two spend no ammunition and cannot run dry.
        if (pull.weapon == ITEMID_BLASTER || pull.weapon == ITEMID_AIRFIST)
            continue;
        SCOPED_TRACE(row->display_name);
        begin_at_range(pull.weapon);
        // Just enough for one shot: the row's first amount of its main ammunition, the second
        // amount of the other kind, and none of the rest.
        for (const ItemId ammo : AMMUNITION)
            held(ammo) = ammo == index_of(ammo_of(row))    ? row->amount
                         : ammo == index_of(ammo2_of(row)) ? row->amount2
                                                           : 0;

        // The first pull uses up that shot and a later one finds nothing left. Six pulls are the
        // limit, so that a weapon which never gives way fails the check below instead of looping
        // for ever.
        for (int pulls = 0; pulls < 6 && weapon() == pull.weapon; ++pulls)
            fire_burst(12);

        EXPECT_EQ(weapon(), ITEMID_BLASTER);
        EXPECT_GE(count_sounds("weapons/noammo.wav"), 1);
        // Exactly zero: the last shot has left nothing over and taken no count below it.
        for (const ItemId ammo : AMMUNITION)
            EXPECT_EQ(held(ammo), 0);
    }
}

TEST_F(WeaponFire, NoWeaponSpendsAnythingWithInfiniteAmmunition)
{
    set("dmflags", std::to_string(DMFLAG_INFINITE_AMMO));
    for (const OnePull& pull : ARSENAL) {
        SCOPED_TRACE(item_def(pull.weapon)->display_name);
        begin_at_range(pull.weapon);
        // Three frames instead of one, so that weapons which fire in every frame get several
        // chances to spend.
        fire_burst(3);
        for (const ItemId ammo : AMMUNITION)
            EXPECT_EQ(spent(ammo), 0);
    }
}

TEST_F(WeaponFire, DeathmatchAndQuadDamageChangeWhatAShotDeals)
{
    set("deathmatch", "1");
    // The quad column is the damage of the second pull alone. It is four times the plain one, as
    // in 12 pellets * 4 = 48 and then 192, except for the pistol, which gains nothing.
    const struct {
        ItemId weapon;
        int plain;
        int quad;
    } cases[] = {{ITEMID_BLASTER, 15, 60},   {ITEMID_PISTOL, 14, 14},       {ITEMID_SHOTGUN, 48, 192},
                 {ITEMID_CHAINGUN, 54, 216}, {ITEMID_HYPERBLASTER, 15, 60}, {ITEMID_RAILGUN, 100, 400}};
    for (const auto& shot : cases) {
        SCOPED_TRACE(item_def(shot.weapon)->display_name);
        begin_at_range(shot.weapon);
        EXPECT_EQ(damage_of_one_pull(), shot.plain);
        EXPECT_EQ(count_sounds("items/damage3.wav"), 0);

        // Far enough ahead to last through the pull.
        ada->client->quadend = 1000;
        // The target has not been replaced, so its loss covers both pulls: 15 + 60 = 75 for the
        // blaster.
        EXPECT_EQ(damage_of_one_pull(), shot.plain + shot.quad);
        EXPECT_GE(count_sounds("items/damage3.wav"), 1);
    }
}

TEST_F(WeaponFire, QuadDamageMultipliesARocketsBlastButNotItsRadius)
{
    begin_with(ITEMID_ROCKET_LAUNCHER);
    ada->client->quadend = 1000;
    tap_attack(ada);
    const GameEntity* rocket = find("rocket");
    ASSERT_TRUE(rocket);
    // Four times the 100 to 120 points of a plain rocket. The splash is 4 * 120 = 480, while the
    // radius keeps its 120.
    EXPECT_THAT(rocket->dmg, AllOf(Ge(400), Le(480)));
    EXPECT_EQ(rocket->splash_dmg, 480);
    EXPECT_EQ(rocket->splash_radius, 120);
}

TEST_F(WeaponFire, AHeldTriggerFiresAtEachWeaponsRate)
{
    const struct {
        ItemId weapon;
        ItemId ammo;
        // Rounds spent, not shots: the pulse rifle fires five times with three bullets each. The
        // chaingun speeds up, with 4 frames of one bullet, 5 of two and 21 of three, which makes 4
        // + 10 + 63 = 77.
        int in_30_frames;
    } cases[] = {
        {ITEMID_PISTOL, ITEMID_BULLETS, 10},
        {ITEMID_SHOTGUN, ITEMID_SHELLS, 3},     // every 12 frames
        {ITEMID_FLAK_CANNON, ITEMID_SHELLS, 4}, // after 8 frames and after 12 in turn
        {ITEMID_MACHINEGUN, ITEMID_BULLETS, 30},
        {ITEMID_EXPLOSIVE_MACHINEGUN, ITEMID_ROCKETS, 3},
        {ITEMID_PULSE_RIFLE, ITEMID_BULLETS, 5 * 3},
        {ITEMID_NAILGUN, ITEMID_BULLETS, 10 * 2},
        {ITEMID_CHAINGUN, ITEMID_BULLETS, 4 * 1 + 5 * 2 + 21 * 3},
        {ITEMID_FLAMETHROWER, ITEMID_ROCKETS, 3},
        {ITEMID_STREET_SWEEPER, ITEMID_SHELLS, 15},
        {ITEMID_HYPERBLASTER, ITEMID_CELLS, 30},
        {ITEMID_FREEZEGUN, ITEMID_CELLS, 1 + 10}, // to make a block, and to grow it in full
        {ITEMID_LIGHTNING_GUN, ITEMID_CELLS, 30},
        {ITEMID_VACUUM_MAKER, ITEMID_CELLS, 15},
    };
    for (const auto& rate : cases) {
        SCOPED_TRACE(item_def(rate.weapon)->display_name);
        begin_with(rate.weapon);
        fire_for(30);
        EXPECT_EQ(spent(rate.ammo), rate.in_30_frames);
    }
}

TEST_F(WeaponFire, ThePistolStopsAtItsLastBullet)
{
    begin_with(ITEMID_PISTOL);
    held(ITEMID_BULLETS) = 2;
    // At a shot every third frame this leaves room for three: two with a bullet and one that only
    // clicks.
    fire_for(9);
    EXPECT_THAT(flashes(), ElementsAre(1, 1));
    EXPECT_EQ(count_sounds("weapons/noammo.wav"), 1);
}

TEST_F(WeaponFire, TheChaingunFiresTheBulletsThatAreLeftAndWindsDown)
{
    begin_with(ITEMID_CHAINGUN);
    // Four frames of one bullet, five of two, one of three, and then two bullets where three are
    // wanted.
    held(ITEMID_BULLETS) = 4 + 10 + 3 + 2;
    fire_for(12);
    // Still spinning, so the looped sound is on; it must be off again once the gun has wound down.
    EXPECT_EQ(sound_name(ada->s.sound), "weapons/chngnl1a.wav");
    wait_until_ready();
    // The flash number is two more than the bullets fired in that frame: 3 for one, 4 for two, 5
    // for three. The last 4 belongs to the two bullets that were left.
    EXPECT_THAT(flashes(), ElementsAre(3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 4));
    EXPECT_EQ(count_sounds("weapons/chngnu1a.wav"), 1);
    EXPECT_EQ(count_sounds("weapons/chngnd1a.wav"), 1);
    EXPECT_EQ(ada->s.sound, 0);
}

TEST_F(WeaponFire, OneRocketLastsTheExplosiveMachinegunTenBullets)
{
    begin_with(ITEMID_EXPLOSIVE_MACHINEGUN);
    held(ITEMID_ROCKETS) = 1;
    fire_for(12);
    // The eleventh bullet would need a second rocket, so the gun stops there with bullets to spare
    // and clicks once, although the trigger is held for two frames more.
    EXPECT_EQ(spent(ITEMID_BULLETS), 10);
    EXPECT_EQ(count_sounds("weapons/noammo.wav"), 1);
}

TEST_F(WeaponFire, TheShotgunsEjectTheirShells)
{
    for (const auto& [gun, shells] :
         {std::pair{ITEMID_SHOTGUN, 1}, {ITEMID_SUPER_SHOTGUN, 2}, {ITEMID_STREET_SWEEPER, 4}}) {
        begin_with(gun);
        fire_burst();
        // As many cases as the weapon spends shells in one pull.
        EXPECT_EQ(count("shelcase"), shells);
    }
}

TEST_F(WeaponFire, TheAirfistHasFiveBlastsToAPull)
{
    begin_with(ITEMID_AIRFIST);
    // Tries come seven frames apart, at frames 1, 8 and so on up to 43, so 46 frames hold seven of
    // them. Five are blasts and two make the other sound.
    fire_burst(7 * 7 - 3);
    EXPECT_EQ(count_sounds("chick/chkatck2.wav"), 5);
    EXPECT_EQ(count_sounds("gunner/gunatck3.wav"), 2);
    fire_burst();
    // Letting go of the trigger has given the airfist its blasts back.
    EXPECT_EQ(count_sounds("chick/chkatck2.wav"), 6);
}

TEST_F(WeaponFire, ABlockOfIceGrowsWhileTheTriggerIsHeldAndThenFlies)
{
    begin_with(ITEMID_FREEZEGUN);
    tap_attack(ada);
    GameEntity* ice = ada->client->iceblock;
    ASSERT_TRUE(ice);
    // Read before the trigger is held, since the same block then grows in place.
    const int first_damage = ice->dmg;

    fire_for(30);
    // The cells that feed the growth add 190 points in all. The block is then full, at 15 units to
    // each side.
    EXPECT_EQ(ice->dmg, first_damage + 190);
    EXPECT_EQ(ice->maxs, (Vec3{15, 15, 15}));
    // The frame after the trigger is released parts the block from its maker: the client forgets
    // it and it gains speed.
    run_frames();
    EXPECT_FALSE(ada->client->iceblock);
    EXPECT_GT(ice->velocity.x, 0);
}

// A saved game may hold a block whose damage is already the most that a number can hold.
TEST_F(WeaponFire, ABlockOfIceThatHitsAsHardAsCanBeGrowsNoHarder)
{
    begin_with(ITEMID_FREEZEGUN);
    tap_attack(ada);
    GameEntity* ice = ada->client->iceblock;
    ASSERT_TRUE(ice);
    // Any further point would overflow the int, which C++ leaves undefined. The damage must stay
    // as it is while the block still grows to its full size.
    ice->dmg = std::numeric_limits<int>::max();
    fire_for(30);
    EXPECT_EQ(ice->dmg, std::numeric_limits<int>::max());
    EXPECT_EQ(ice->maxs, (Vec3{15, 15, 15}));
}

TEST_F(WeaponFire, ABlockOfIceIsThrownWhenTheLastCellEndsTheLoop)
{
    begin_with(ITEMID_FREEZEGUN);
    // One cell makes the block and three let it grow. The trigger is held for longer than they
    // last, so the block is thrown without being released.
    held(ITEMID_CELLS) = 1 + 3;
    fire_for(8);
    EXPECT_EQ(held(ITEMID_CELLS), 0);
    EXPECT_FALSE(ada->client->iceblock);
}

TEST_F(WeaponFire, TheDisruptorSeeksWhatIsNearlyAimedAtAndAlive)
{
    const struct {
        // The target's y. Seen from the muzzle at -8, 36 lies 44 units off the line of fire and is
        // still sought, while 44 lies 52 off and is not.
        float beside;
        int health;
        bool sought;
    } cases[] = {{0, 100, true}, {36, 100, true}, {44, 100, false}, {0, 0, false}};
    for (const auto& aim : cases) {
        begin_with(ITEMID_DISRUPTOR);
        raise_target();
        target->health = aim.health;
        place(target, {1000, aim.beside, 48}); // the muzzle is at y = -8
        tap_attack(ada);
        bool sought = false;
        // The shot is known by its links alone: something that Ada owns and that has the target as
        // its enemy.
        for (const GameEntity* ent : all_entities())
            sought |= ent->owner == ada && ent->enemy == target;
        EXPECT_EQ(sought, aim.sought) << aim.beside;
    }
}

TEST_F(WeaponFire, TheAntimatterCannonThrowsItsUserBack)
{
    begin_with(ITEMID_ANTIMATTER_CANNON);
    tap_attack(ada);
    // She faces along +x, so a push backwards is a negative speed.
    EXPECT_LT(ada->velocity.x, -150);
}

TEST_F(WeaponFire, LightningUnderWaterTakesEveryCellAndMayKillItsUser)
{
    begin_with(ITEMID_LIGHTNING_GUN, FLOODED);
    // Without this the discharge could not kill her.
    ada->flags &= ~ENTFLAG_GODMODE;
    // 230 / 2 = 115, more than the 100 points of a fresh player.
    held(ITEMID_CELLS) = 230; // half of it is Ada's

    hold_attack(ada);
    run_frames(3);

    EXPECT_EQ(ada->dead_state, DEADSTATE_DEAD);
    EXPECT_EQ(meansOfDeath, mod_discharge);
    EXPECT_EQ(held(ITEMID_CELLS), 0);
    // The weapon's own animation must not take over from that of her death.
    EXPECT_EQ(ada->client->animpriority, ANIMPRIORITY_DEATH);
    EXPECT_EQ(weapon(), ITEMID_NONE);
}

TEST_F(WeaponFire, TheBfgOnlyFlashesWhenItsCellsAreGoneBeforeTheShot)
{
    begin_with(ITEMID_BFG);
    tap_attack(ada);
    // The flash comes first and the ball some frames later. One cell too few in between means that
    // no ball leaves and that the 49 cells are kept.
    held(ITEMID_CELLS) = 49;
    wait_until_ready();
    EXPECT_THAT(flashes(), ElementsAre(12));
    EXPECT_EQ(count("bfg blast"), 0);
    EXPECT_EQ(held(ITEMID_CELLS), 49);
}

TEST_F(WeaponFire, TheNukeTakesNoCountBelowZero)
{
    begin_with(ITEMID_NUKE);
    tap_attack(ada);
    // Taken away after the pull has begun, when the nuke still means to spend three of each. 1 - 3
    // would give -2, so the counts have to stop at zero.
    held(ITEMID_ROCKETS) = 1;
    held(ITEMID_SLUGS) = 0;
    wait_until_ready();
    EXPECT_EQ(held(ITEMID_ROCKETS), 0);
    EXPECT_EQ(held(ITEMID_SLUGS), 0);
}

TEST_F(WeaponFire, AShotStartsAtTheHandThatHoldsTheWeapon)
{
    // She looks along +x, so her right is at -y: hand 0 is the right, 1 the left and 2 the middle.
    for (const auto& [hand, y] : {std::pair{"0", -7.0F}, {"1", 7.0F}, {"2", 0.0F}}) {
        begin_with(ITEMID_RAILGUN);
        change_userinfo(ada, std::string("\\hand\\") + hand);
        tap_attack(ada);
        EXPECT_TRUE(
            is_near(temp_entities(TEMP_RAIL_TRAIL).at(0).position(2), ada->s.origin + Vec3{0, y, 14}));
    }
}

// ---- Thrown weapons

using Throwing = ArmedScene;

TEST_F(Throwing, AGrenadeFliesFasterTheLongerItWasHeld)
{
    // The fuse is lit in the 12th frame of the pull, and the grenade leaves two frames after the last.
    for (const auto& [frames, speed] : {std::pair{1, 386.0F}, {12 + 15, 600.0F}}) {
        begin_with(ITEMID_GRENADES);
        fire_for(frames);
        // The grenade leaves only after the trigger is released, and its speed is read in the
        // frame in which it first appears.
        ASSERT_TRUE(run_until([&] { return find("hgrenade"); }));
        EXPECT_NEAR(find("hgrenade")->velocity.x, speed, 1);
        EXPECT_EQ(count_sounds("weapons/hgrena1b.wav"), 1);
    }
}

TEST_F(Throwing, AGrenadeHeldTooLongGoesOffInTheHandOnce)
{
    begin_with(ITEMID_GRENADES);
    fire_for(12 + 31);
    // The fuse has burnt for 31 frames and the grenade is still in the hand, ticking, so it has
    // not been paid for yet.
    EXPECT_EQ(spent(ITEMID_GRENADES), 0);
    EXPECT_EQ(sound_name(ada->s.sound), "weapons/hgrenc1b.wav");
    fire_burst(30);
    // One grenade and one explosion, although the trigger was held on after the blast: the hand
    // must not start on a second one.
    EXPECT_EQ(spent(ITEMID_GRENADES), 1);
    EXPECT_EQ(count_temp_entities(TEMP_ROCKET_EXPLOSION), 1);
    EXPECT_EQ(meansOfDeath, mod_held_grenade);
}

// The fuse is lit in the 12th frame, so death after 5 frames finds nothing to set off, while after
// 20 it does. Three frames after the release the grenade is already flying and bursts by itself,
// and after 47 it has gone off in the hand. No case may show two explosions.
TEST_F(Throwing, DeathSetsOffOnlyAGrenadeThatIsStillInTheHand)
{
    const struct {
        const char* when;
        int frames_held;
        int frames_after;
        int explosions;
    } cases[] = {{"before the fuse is lit", 5, 0, 0},
                 {"while it burns", 20, 0, 1},
                 {"as the hand opens", 20, 1, 1},
                 {"just after the throw", 20, 3, 1},
                 {"after it went off in the hand", 47, 0, 1}};
    for (const auto& death : cases) {
        begin_with(ITEMID_GRENADES);
        fire_for(death.frames_held);
        run_frames(death.frames_after);
        // Taken off only now, so that the grenade which bursts in her hand in the last case does
        // not kill her before this hit.
        ada->flags &= ~ENTFLAG_GODMODE;
        T_Damage(ada, {.damage = 110});
        // Time enough for a grenade that was thrown to go off too.
        run_seconds(4);
        EXPECT_EQ(count_temp_entities(TEMP_ROCKET_EXPLOSION) + count_temp_entities(TEMP_GRENADE_EXPLOSION),
                  death.explosions)
            << death.when;
    }
}

TEST_F(Throwing, AGrenadeThatKillsItsHolderLeavesABodyAndNoSecondGrenade)
{
    set("deathmatch", "1");
    begin_with(ITEMID_GRENADES);
    ada->flags &= ~ENTFLAG_GODMODE;
    // Few enough points for the blast in her hand to kill her.
    ada->health = 50;
    fire_for(50);
    EXPECT_EQ(ada->dead_state, DEADSTATE_DEAD);
    EXPECT_EQ(ada->client->animpriority, ANIMPRIORITY_DEATH);
    // The blast and the death both deal with the same grenade, and it must not be paid for twice.
    EXPECT_GE(held(ITEMID_GRENADES), 0);
    // Her death must not set off the grenade that has just killed her.
    EXPECT_EQ(count_temp_entities(TEMP_ROCKET_EXPLOSION), 1);
}

TEST_F(Throwing, ATripBombThatFindsNoWallCostsNothing)
{
    begin_with(ITEMID_TRIPBOMBS);
    fire_burst();
    // The throw itself is made and heard, but with no wall in reach nothing is planted, and
    // neither grenades nor cells are charged.
    EXPECT_EQ(count_sounds("weapons/hgrena1b.wav"), 1);
    EXPECT_EQ(spent(ITEMID_GRENADES) + spent(ITEMID_CELLS), 0);
}

} // namespace
