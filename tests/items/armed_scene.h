// A scene with one armed player, Ada, who is right-handed, stands at the origin and looks along +x.
#pragma once

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/items/table.h"
#include "tests/support/scene.h"

class ArmedScene : public Scene {
protected:
    static constexpr ItemId AMMUNITION[] = {ITEMID_SHELLS,  ITEMID_BULLETS, ITEMID_GRENADES,
                                            ITEMID_ROCKETS, ITEMID_CELLS,   ITEMID_SLUGS};
    static constexpr int STOCK = 200;

    GameEntity* ada = nullptr;

    // Ada can be neither hurt nor pushed by her own blasts, and has STOCK of every ammunition.
    void begin(std::string_view map = "")
    {
        start(map);
        ada = join("Ada", "\\hand\\0");
        ada->flags |= ENTFLAG_GODMODE | ENTFLAG_NO_KNOCKBACK;
        for (const ItemId ammo : AMMUNITION)
            held(ammo) = STOCK;
        wait_until_ready();
    }

    void begin_with(ItemId weapon, std::string_view map = "")
    {
        begin(map);
        choose(weapon);
        wait_until_ready();
        clear_records();
    }

    void choose(ItemId weapon)
    {
        held(weapon) = std::max(held(weapon), 1);
        command(ada, std::string("use ") + item_def(weapon)->display_name);
    }

    bool is_ready() const { return ada->client->weapstate == WEAPSTATE_READY && !ada->client->newweapon; }

    void wait_until_ready()
    {
        EXPECT_TRUE(run_until([&] { return is_ready(); }));
    }

    void fire_for(int frames)
    {
        hold_attack(ada);
        run_frames(frames);
        hold_attack(ada, false);
    }

    // Pulls the trigger for so many frames, and lets the weapon finish.
    void fire_burst(int frames = 1)
    {
        fire_for(frames);
        wait_until_ready();
    }

    std::int32_t& held(ItemId item) { return ada->client->pers.inventory[item]; }
    int spent(ItemId ammo) { return STOCK - held(ammo); }
    ItemId weapon() const { return index_of(ada->client->pers.weapon); }

    std::vector<int> flashes() const
    {
        std::vector<int> codes;
        for (const host::Message& message : messages(MSG_PLAYER_FLASH))
            codes.push_back(message.byte(2));
        return codes;
    }
};
