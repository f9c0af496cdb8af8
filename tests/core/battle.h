// A game in the thick of things, for saving, and what must hold when it is loaded.
#pragma once

#include "game/core/entities.h"
#include "game/items/fire.h"
#include "game/items/projectiles/guided_missile.h"
#include "game/items/projectiles/ice.h"
#include "game/items/projectiles/trip_bomb.h"
#include "game/items/sentry.h"
#include "host/server.h"
#include "tests/support/scene.h"

#include <cstring>

// A staged cooperative fight between two players and a few monsters, used to prove that a save
// restores everything that was in motion. fight() builds the scene and checks it; once a test has
// saved it as "a", load_and_carry_on() loads it, applies the same checks and plays on until the
// slow parts have finished. load_and_save_again() compares the two saves byte by byte, after
// blanking what may differ between them.
class Battle : public Scene {
public:
    // The gate rises 504 units at 20 a second, about 25 seconds in all. It is therefore still
    // moving after the four seconds of fight(), and at rest after the thirty more of
    // load_and_carry_on(). The brush is the wall that takes the trip bombs.
    static constexpr const char* MAP = R"(
        brush   -300 -64 0   -280 64 256
        model 1 600 600 0   608 664 512
        { classname func_door model *1 angle -1 speed 20 wait -1 targetname gate }
        { classname trigger_always target gate }
        { classname monster_soldier origin "500 0 25" angle 180 targetname burnt }
        { classname monster_gunner origin "500 200 25" angle 180 }
        { classname monster_tank origin "900 -300 25" angle 180 }
        { classname monster_berserk origin "-1000 1000 25" targetname chilled }
        { classname item_health origin "100 300 16" team twins }
        { classname item_quad origin "100 400 16" team twins }
    )";

    Battle()
    {
        set("coop", "1");
        set("maxclients", "2");
        set("enableclass", "0");
        enable_saves();
        lift_asset_limit();
    }

    // With more entities, if given, after those of the map.
    void fight(std::string_view more = "")
    {
        start(std::string(MAP) + std::string(more));
        // The order of joining matters: Ada gets slot 1 and Bob slot 2, and the checks fetch them
        // by those numbers.
        GameEntity* ada = join("Ada");
        GameEntity* bob = join("Bob");
        ada->flags |= ENTFLAG_GODMODE;
        bob->flags |= ENTFLAG_GODMODE;
        bob->client->pers.inventory[ITEMID_AUTO_SENTRY] = 1;
        bob->client->pers.inventory[ITEMID_BULLETS] = bob->client->pers.inventory[ITEMID_CELLS] = 200;
        named("burnt")->health = 5000;

        Launch_Sentry(bob);
        // Both bombs start 10 units in front of the wall's face at x = -280 and fly at it. A
        // failed assertion leaves only this function, so the calling test still runs on.
        ASSERT_TRUE(fire_tripbomb(ada, {-270, -32, 200}, {-1, 0, 0}, 0.5F, 100, 100));
        ASSERT_TRUE(fire_lasertripbomb(ada, {-270, 32, 200}, {-1, 0, 0}, 0.5F, 100, 100));
        command(bob, "chasecam");
        // Time for the laser to appear and for the sentry to find an enemy. The fire, the missile
        // and the ice come after the wait, so that they are still fresh when checked.
        run_seconds(4);

        FYR_Ignite(named("burnt"), ada, named("burnt")->s.origin);
        face(ada, {0, 90, 0});
        fire_guidedrocket(ada, ada->s.origin + Vec3{0, 64, 200}, {0, 1, 0}, {100, 200, 100, 100});
        freeze(named("chilled"), ada);
        run_frames(2);
        expect_the_thick_of_things();
    }

    void expect_the_thick_of_things()
    {
        EXPECT_GT(named("gate")->velocity.z, 0);
        EXPECT_NE(find("monster_gunner")->enemy, nullptr);
        EXPECT_TRUE(is_class(named("burnt")->fire_ent, "fire"));
        EXPECT_TRUE(named("chilled")->flags & ENTFLAG_FROZEN);
        EXPECT_EQ(count("tripbomb"), 2);
        EXPECT_GT(count("laser trip bomb laser"), 0);
        EXPECT_TRUE(is_class(entity(1)->client->guidedmissile, "rocket"));
        EXPECT_TRUE(is_class(entity(2)->client->chasecament, "chasecam"));
        EXPECT_TRUE(exists(entity(2)->client->chasecambody));
        // Asserted first, as sentry() may return null and the next line follows the pointer.
        ASSERT_TRUE(sentry());
        EXPECT_TRUE(is_monster(sentry()->enemy));
    }

    // The turret of Bob's sentry, which shoots at the monsters.
    GameEntity* sentry() const
    {
        // The class name alone does not single out the turret, so its model decides.
        for (GameEntity* ent : find_all("noclass")) {
            if (model_name(ent->s.modelindex) == "models/objects/lturret/tris.md2")
                return ent;
        }
        return nullptr;
    }

    // Loads the save "a", saves it again at once, and plays on.
    void load_and_carry_on()
    {
        add_map("test", MAP);
        load_and_save_again();

        // They join in the order of fight(), so that each gets back the slot, and with it the
        // missile or camera, held before.
        join("Ada");
        const GameEntity* bob = join("Bob");
        expect_the_thick_of_things();
        EXPECT_TRUE(bob->client->chasecambody->client);

        // Each bullet must make one sound: if the count falls from 150 to 130, twenty are
        // expected. The count is read and the records cleared with no frame between, or the two
        // would not match.
        const int bullets = sentry()->count;
        clear_records();
        run_seconds(2);
        ASSERT_TRUE(sentry());
        EXPECT_LT(sentry()->count, bullets);
        EXPECT_EQ(count_sounds("weapons/machgf1b.wav"), bullets - sentry()->count);
        run_seconds(28);
        EXPECT_NEAR(named("gate")->s.origin.z, 504, 0.2);
        EXPECT_EQ(entity(1)->client->guidedmissile, nullptr);
    }

    // Reads in the machine's own byte order. The copy is needed because texts of any length shift
    // what follows them, so a word may lie unaligned.
    static std::int32_t word_at(const std::string& bytes, std::size_t offset)
    {
        std::int32_t word = 0;
        std::memcpy(&word, bytes.substr(offset, 4).data(), 4);
        return word;
    }

    // Where each entity's image begins, by slot.
    static std::map<int, std::size_t> images_in(const std::string& level_file)
    {
        std::map<int, std::size_t> images;
        // The first record follows 8 bytes, a block of 304 and a text whose length stands at 204
        // in that block: with a length of 5 it begins at 317. A slot number of -1 ends the list.
        for (std::size_t at = 8 + 304 + word_at(level_file, 8 + 204); word_at(level_file, at) != -1;) {
            const std::size_t image = images[word_at(level_file, at)] = at + 4;
            at = image + 1160;
            // These words of the image hold the lengths of the texts stored behind it. For an
            // image at 321 with texts of 6 and 10 bytes, the next record is at 321 + 1160 + 16 =
            // 1497. The offsets must follow any change to the entity's layout.
            for (const int text : {268, 276, 280, 296, 300, 304, 308, 312, 316, 320, 504})
                at += word_at(level_file, image + text);
        }
        return images;
    }

    // Loads the save "a" and saves it again at once as "b". The two differ only in the engine's link data,
    // the connection marks and the informational word. The players have to join again.
    void load_and_save_again(const std::string& context = "")
    {
        server().forget_clients();
        execute("load a; save b");
        // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both binary files on a failure.
        EXPECT_TRUE(lasting_game_bytes("a") == lasting_game_bytes("b")) << context;
        EXPECT_TRUE(lasting_level_bytes("a") == lasting_level_bytes("b")) << context;
    }

    // With a block of ice, pressed against it.
    void freeze(GameEntity* monster, GameEntity* player)
    {
        CreateIce(player);
        GameEntity* ice = player->client->iceblock;
        ASSERT_TRUE(ice);
        ThrowIce(player);
        monster->health = 10; // the cold freezes what it would kill
        place(ice, monster->s.origin);
        // Called by hand, so that the hit does not depend on the block's flight.
        ice->touch(ice, monster, {});
    }

private:
    std::string lasting_game_bytes(const std::string& save) const
    {
        std::string bytes = read_file("save/" + save + "/game.sav");
        // The first client begins at 1580 and the second at 5596. Each replacement keeps the
        // length, so later offsets stay right.
        for (std::size_t client = 16 + 1564; client < bytes.size(); client += 4016)
            bytes.replace(client + 720, 4, 4, '\0'); // isconnected
        return bytes;
    }

    std::string lasting_level_bytes(const std::string& save) const
    {
        std::string bytes = read_file("save/" + save + "/levels/test.sav");
        bytes.replace(4, 4, 4, '\0');
        // The offsets are gathered before anything is blanked. The blanked ranges end at 248,
        // below the first text length at 268.
        for (const auto& [slot, image] : images_in(bytes)) {
            bytes.replace(image + 92, 92, 92, '\0');  // linkcount to areanum2
            bytes.replace(image + 212, 36, 36, '\0'); // absmin to size
        }
        return bytes;
    }
};
