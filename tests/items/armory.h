// The firing range in deathmatch, with a player, Ada, who fires any weapon through her own controls.
#pragma once

#include "game/core/cvars.h"
#include "game/items/table.h"
#include "tests/items/firing_range.h"

#include <algorithm>

class Armory : public FiringRange {
public:
    static constexpr int STOCK = 200; // of each ammunition
    static constexpr float MUZZLE_Z = 38;

    GameEntity* ada = nullptr; // at (0, 0, 24), looking along +x; she holds her weapon in the middle

    void enter(std::string_view map = "", std::uint32_t flags = 0)
    {
        set("deathmatch", "1");
        set("dmflags", std::to_string(flags | DMFLAG_NO_TECH));
        open_range(map);
        ada = join("Ada", "\\hand\\2");
    }

    // Capture the flag, in which everybody is put on a team on joining.
    void enter_as_red()
    {
        set("ctf", "1");
        enter(R"(
            { classname info_player_deathmatch origin "-1500 1500 24" }
            { classname info_player_deathmatch origin "-1200 1500 24" }
            { classname info_player_deathmatch origin "1200 1500 24" }
            { classname info_player_deathmatch origin "1500 1500 24" }
        )",
              DMFLAG_FORCE_JOIN);
        ada->client->resp.teamnum = TEAM_RED;
        place(ada, {0, 0, STANDING_Z});
        face(ada, {});
    }

    std::int32_t& held(ItemId id) { return ada->client->pers.inventory[id]; }

    void wield(ItemId weapon)
    {
        held(weapon) = 1;
        for (const ItemId ammo :
             {ITEMID_SHELLS, ITEMID_BULLETS, ITEMID_CELLS, ITEMID_ROCKETS, ITEMID_SLUGS, ITEMID_GRENADES})
            held(ammo) = STOCK;
        command(ada, std::string("use ") + item_def(weapon)->display_name);
        ASSERT_TRUE(run_until([&] {
            return ada->client->pers.weapon == item_def(weapon) && ada->client->weapstate == WEAPSTATE_READY;
        }));
    }

    // Holds the trigger until the weapon has spent something.
    void shoot(ItemId weapon)
    {
        wield(weapon);
        const auto before = ada->client->pers.inventory;
        hold_attack(ada);
        ASSERT_TRUE(run_until([&] { return ada->client->pers.inventory != before; }));
        hold_attack(ada, false);
    }

    // A dummy in Ada's line of fire that is on its guard, so that her first hit does not count double.
    GameEntity* target(float x, float y = 0)
    {
        GameEntity* ent = dummy({x, y, MUZZLE_Z});
        ent->enemy = ada;
        return ent;
    }

    static int entities_in_use()
    {
        int total = 0;
        for (const GameEntity* ent : all_entities())
            total += !is_class(ent, "player_noise");
        return total;
    }
};
