// A battle larger than Battle: a coop game of three players in which every kind of entity that a level has
// in play is there at once, for loading with one word of its save changed and playing on.
//
// Ada holds a guided missile in flight, a hook stuck in a wall, the flashlight and a block of ice; she has
// laid two trip bombs and a proximity mine, set a soldier on fire and frozen a berserker. Bob watches
// through the chase camera, his sentry shoots and his hook is in flight. Cy has died twice, so two bodies lie
// in the queue, and rides a turret. A driver mans another one. The monsters stand, walk, start, wait for
// their trigger, lie dead, fly and swim, and three of them have a shot in flight.
#pragma once

#include "game/core/damage.h"
#include "game/core/spawn_table.h"
#include "game/items/placement.h"
#include "game/items/projectiles/napalm.h"
#include "game/items/projectiles/proximity_mine.h"
#include "game/items/table.h"
#include "game/monsters/ai/muzzles.h"
#include "game/monsters/ai/weapons.h"
#include "game/player/flashlight.h"
#include "tests/core/battle.h"

class WholeBattle : public Battle {
public:
    // Around Battle's map. Model 1 is its gate; the turrets share the shapes of models 9 and 10.
    static constexpr const char* MORE_BRUSHES = R"(
        brush   1580 1580 0   1600 2048 1024
        brush   1600 1580 0   2048 1600 1024
        brush   1200 -2048 0   2048 -1200 300   water
        brush   -2048 -64 0   -2000 64 256
        model 2   -1000 -1800 0   -992 -1736 128
        model 3   -1000 -1736 0   -992 -1672 128
        model 4   -16 -16 -16   16 16 16
        model 5   -600 -1800 0   -500 -1700 8
        model 6   -300 -1800 0   -292 -1700 128
        model 7   -20 -20 0   20 20 40
        model 8   0 0 0   8 64 128
        model 9   -8 -8 -40   8 8 -12
        model 10  -8 -4 -4   40 4 4
    )";
    static constexpr const char* MORE_ENTITIES = R"(
        { classname func_door model *2 angle 90 team pair targetname pair wait -1 }
        { classname func_door model *3 angle 90 team pair wait -1 }
        { classname func_train model *4 target c1 speed 50 }
        { classname path_corner targetname c1 target c2 origin "-1500 -800 100" }
        { classname path_corner targetname c2 target c1 origin "-1200 -800 100" }
        { classname func_plat model *5 height 64 }
        { classname func_door_secret model *6 targetname secret }
        { classname func_rotating model *7 origin "300 -1800 0" spawnflags 1 speed 50 }
        { classname func_door_rotating model *8 origin "700 -1800 0" targetname swing distance 90 }
        { classname info_notnull targetname plain origin "0 300 40" }
        { classname func_timer target plain wait 1 spawnflags 1 }
        { classname func_timer target burnt wait 3 spawnflags 1 }
        { classname target_laser origin "-1200 1200 100" angle 0 spawnflags 1 dmg 1 }
        { classname target_crosslevel_target spawnflags 1 delay 2 target plain }
        { classname trigger_relay targetname later delay 60 target plain }
        { classname trigger_always target later }
        { classname monster_infantry origin "1700 1900 25" target w1 }
        { classname path_corner targetname w1 target w2 origin "1700 1900 8" }
        { classname path_corner targetname w2 target w1 origin "1950 1900 8" }
        { classname monster_soldier_light origin "1900 1700 25" angle 45 }
        { classname monster_gladiator origin "-1500 1500 25" spawnflags 2 targetname late }
        { classname monster_soldier_ss origin "1000 -1000 25" targetname corpse }
        { classname monster_flyer origin "1000 1000 200" }
        { classname monster_flipper origin "1600 -1600 100" }
        { classname turret_base model *9 origin "500 -600 40" team t }
        { classname turret_breach model *10 origin "500 -600 40" team t target muzzle1 targetname gun }
        { classname info_notnull targetname muzzle1 origin "560 -600 40" }
        { classname turret_driver origin "460 -600 30" target gun }
        { classname turret_base model *9 origin "-600 600 40" team u }
        { classname turret_breach model *10 origin "-600 600 40" team u target muzzle2 targetname ride }
        { classname info_notnull targetname muzzle2 origin "-540 600 40" }
        { classname weapon_shotgun origin "200 300 16" }
    )";

    WholeBattle()
    {
        set("maxclients", "3");
        set("offhandgrapple", "2");
    }

    void fight_everywhere()
    {
        const std::string map = MAP;
        const std::size_t entities = map.find('{');
        start(map.substr(0, entities) + MORE_BRUSHES + map.substr(entities) + MORE_ENTITIES);
        GameEntity* ada = join("Ada");
        GameEntity* bob = join("Bob");
        GameEntity* cy = join("Cy");
        bob->client->pers.inventory[ITEMID_AUTO_SENTRY] = 1;
        bob->client->pers.inventory[ITEMID_BULLETS] = bob->client->pers.inventory[ITEMID_CELLS] = 200;
        for (int death = 0; death < 2; ++death) {
            T_Damage(cy, {.point = cy->s.origin, .damage = 110});
            run_seconds(1.2F);
            tap_attack(cy);
        }
        for (GameEntity* player : {ada, bob, cy})
            player->flags |= ENTFLAG_GODMODE;
        ada->client->pers.inventory[ITEMID_FLASHLIGHT] = 1;
        named("burnt")->health = 5000;
        GameEntity* corpse = named("corpse");
        T_Damage(corpse, {.point = corpse->s.origin, .damage = corpse->health});

        ASSERT_TRUE(fire_tripbomb(ada, {-270, -32, 200}, {-1, 0, 0}, 0.5F, 100, 100));
        ASSERT_TRUE(fire_lasertripbomb(ada, {-270, 32, 200}, {-1, 0, 0}, 0.5F, 100, 100));
        fire_proxgrenade(ada, {-200, 400, 40}, {0, 0, -1}, 1, 600);
        command(bob, "chasecam");
        place(ada, {-1900, 0, STANDING_Z});
        face(ada, {0, 180, 0});
        command(ada, "hook");
        run_seconds(4);
        place(cy, {-632, 600, STANDING_Z});
        run_frames(2);
        ASSERT_EQ(named("ride")->owner, cy);
        Launch_Sentry(bob);
        run_seconds(2.5F);
        ASSERT_TRUE(sentry());

        server().call([&] {
            FYR_Ignite(named("burnt"), ada, named("burnt")->s.origin);
            Use_Flashlight(ada, item_def(ITEMID_FLASHLIGHT));
            for (const ItemId id : {ITEMID_SHOTGUN, ITEMID_RED_FLAG, ITEMID_AUTODOC})
                Drop_Item(ada, item_def(id));
        });
        face(ada, {0, 90, 0});
        fire_guidedrocket(ada, ada->s.origin + Vec3{0, 64, 200}, {0, 1, 0}, {100, 200, 100, 100});
        freeze(named("chilled"), ada);
        run_frames(2);

        // What is only ever seen for a frame or two.
        server().call([&] {
            CreateIce(ada);
            face(bob, {0, 0, 0});
            command(bob, "hook");
            fire_flamerocket(ada, ada->s.origin + Vec3{0, 0, 300}, {0, 1, 0}, {50, 300, 50, 100});
            fire_flame(ada, ada->s.origin + Vec3{0, 0, 200}, {0, 1, 0}, 300);
            const Vec3 west{-1, 0, 0};
            GameEntity* tank = find("monster_tank");
            monster_fire_rocket(tank, tank->s.origin + Vec3{0, 0, 60}, west, {50, 300}, MUZZLE_TANK_ROCKET);
            GameEntity* gunner = find("monster_gunner");
            monster_fire_grenade(gunner, gunner->s.origin + Vec3{0, 0, 60}, west, {50, 300},
                                 MUZZLE_GUNNER_GRENADE);
            GameEntity* soldier = named("burnt");
            monster_fire_blaster(soldier, soldier->s.origin + Vec3{0, 0, 60}, west, {5, 300},
                                 MUZZLE_MEDIC_BLASTER, EFFECT_BLASTER_TRAIL);
            for (const auto& [classname, origin] : {std::pair("monster_soldier", Vec3{1200, 400, 25}),
                                                    std::pair("monster_flyer", Vec3{1200, 700, 200}),
                                                    std::pair("monster_flipper", Vec3{1500, -1500, 100})}) {
                GameEntity* monster = G_Spawn();
                monster->classname = classname;
                monster->s.origin = origin;
                ED_CallSpawn(monster);
            }
        });
    }
};
