// The fixture of the monsters' tests: the empty room of Scene with one player and one monster facing each
// other.
//
//     using Berserkers = Arena;
//
//     TEST_F(Berserkers, StrikeAPlayerInReach)
//     {
//         stage("monster_berserk", {.distance = 70});
//         EXPECT_TRUE(run_until([&] { return damage_taken() > 0; }));
//     }
#pragma once

#include "game/core/damage.h"
#include "game/items/projectiles/ice.h"
#include "game/monsters/ai/senses.h"
#include "game/records/globals.h"
#include "tests/support/scene.h"

class Arena : public Scene {
public:
    // Enough to outlast a test, and so little that no status field overflows.
    static constexpr int PLAYER_HEALTH = 30000;

    struct Setting {
        int skill = 1;
        int distance = 300;  // along +x from the player, who stands at (0, 0, 24)
        int height = 32;     // of the monster's origin; a walker drops to the floor from there
        bool unseen = false; // the player has ENTFLAG_NOTARGET
        std::string keys;    // more of the monster's: "spawnflags 2 target path"
        std::string brushes;
        std::string entities;
    };

    GameEntity* player = nullptr;
    GameEntity* monster = nullptr; // has had its first think; its targetname is "it"

    void stage(const std::string& classname) { stage(classname, Setting{}); }

    void stage(const std::string& classname, const Setting& setting)
    {
        set("skill", std::to_string(setting.skill));
        start(setting.brushes + "\n{ classname " + classname + " targetname it angle 180 origin \"" +
              std::to_string(setting.distance) + " 0 " + std::to_string(setting.height) + "\" " +
              setting.keys + " }\n" + setting.entities);
        monster = named("it");
        player = join("Ada");
        player->health = player->max_health = PLAYER_HEALTH;
        if (setting.unseen)
            player->flags |= ENTFLAG_NOTARGET;
    }

    int damage_taken() const { return PLAYER_HEALTH - player->health; }

    // Makes the player its enemy at once.
    void provoke()
    {
        monster->enemy = player;
        FoundTarget(monster);
    }

    // Exactly so many points, from the world and past any armor.
    static void hurt(GameEntity* victim, int damage)
    {
        T_Damage(victim, {.point = victim->s.origin, .damage = damage, .flags = DMGFLAG_NO_ARMOR});
    }

    // With a block of the player's ice burst at the middle of its box, where the cold is whole.
    void freeze()
    {
        CreateIce(player);
        GameEntity* ice = player->client->iceblock;
        ASSERT_TRUE(ice);
        ThrowIce(player);
        monster->health = 10; // the cold freezes what it would kill
        place(ice, (monster->absmin + monster->absmax) * 0.5F);
        ice->touch(ice, monster, {});
        ASSERT_TRUE(monster->flags & ENTFLAG_FROZEN);
    }

    void slay() { hurt(monster, monster->health); }
    void gib() { hurt(monster, monster->health - monster->gib_limit); }

    bool is_corpse() const { return monster->svflags & SVFLAG_DEADMONSTER; }
    bool is_gibbed() const { return monster->s.effects & EFFECT_GIB_TRAIL; }

    // Animations are private to their families: a test knows one by its frames.
    bool plays(int first_frame, int last_frame) const
    {
        const MonsterMove* move = monster->monster.currentmove;
        return move->first_frame == first_frame && move->last_frame == last_frame;
    }

    // The flash numbers of the monster's shots so far, in order.
    std::vector<int> flashes() const
    {
        std::vector<int> numbers;
        for (const host::Message& message : messages(MSG_MONSTER_FLASH)) {
            if (message.int16(1) == slot_of(monster))
                numbers.push_back(message.byte(2));
        }
        return numbers;
    }
};
