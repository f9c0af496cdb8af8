// A scene with one player, Ada, who is handed items without having to walk.
#pragma once

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/spawn_table.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "tests/support/scene.h"

class ItemScene : public Scene {
protected:
    // Ada starts with an empty inventory, but for the weapon in her hand.
    void begin(std::string_view text = "")
    {
        start(text);
        ada = join("Ada");
        ada->client->pers.inventory = {};
        held(index_of(ada->client->pers.weapon)) = 1;
    }

    void begin_deathmatch(std::string_view text = "", std::uint32_t flags = 0)
    {
        set("deathmatch", "1");
        set("dmflags", std::to_string(flags | DMFLAG_NO_TECH));
        begin(text);
    }

    // Ada plays for the red team.
    void begin_ctf()
    {
        set("ctf", "1");
        begin_deathmatch(R"({ classname item_flag_team1 origin "-600 600 16" }
                            { classname item_flag_team2 origin "600 -600 16" })");
        command(ada, "team red");
    }

    std::int32_t& held(ItemId id) { return ada->client->pers.inventory[id]; }

    static bool lies_there(const GameEntity* item)
    {
        return exists(item) && item->solid == SOLIDITY_TRIGGER && !(item->svflags & SVFLAG_NOCLIENT);
    }

    // Places an item as a map would, well away from Ada, and lets it settle.
    GameEntity* lay(const char* classname)
    {
        GameEntity* item = G_Spawn();
        item->classname = classname;
        item->s.origin = {1000, 1000, 16};
        ED_CallSpawn(item);
        run_frames(2);
        return item;
    }

    // Whether Ada was shown a pickup.
    bool touch(GameEntity* item)
    {
        ada->client->pickupshowuntil = 0;
        Touch_Item(item, ada, {});
        return ada->client->pickupshowuntil != 0;
    }

    bool take(const char* classname) { return touch(lay(classname)); }

    void use(ItemId id) { command(ada, std::string("use ") + item_def(id)->display_name); }
    void drop(ItemId id) { command(ada, std::string("drop ") + item_def(id)->display_name); }

    static float frames_left(float end_frame) { return end_frame - static_cast<float>(level.frame_number); }

    GameEntity* ada = nullptr;
};
