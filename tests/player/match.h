// A scene with what the tests of a player's life keep asking for.
#pragma once

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/items/table.h"
#include "host/server.h"
#include "tests/support/scene.h"

// Wraps Scene with the steps that the tests share: starting a mode, hurting, dying and respawning.
// The mode and the number of clients are set before start().
class Match : public Scene {
public:
    void start_deathmatch(std::string_view text = "")
    {
        set("deathmatch", "1");
        set("maxclients", "4");
        start(text);
    }

    void start_coop(std::string_view text = "", const std::string& map = "test")
    {
        set("coop", "1");
        set("maxclients", "4");
        start(text, map);
    }

    // Of 100 health, 110 points leave a corpse and 200 burst it.
    void hurt(GameEntity* victim, int points, GameEntity* attacker = nullptr,
              MeansOfDeath means = mod_unknown)
    {
        // The attacker is also passed as the inflictor, so the damage counts as dealt directly. A
        // null attacker goes through as null.
        server().call([&] {
            T_Damage(victim, {.inflictor = attacker, .attacker = attacker, .damage = points, .means = means});
        });
    }

    void ask_to_respawn(GameEntity* player)
    {
        // Longer than the second a dead player must wait, or the tap would come too early.
        run_seconds(1.2F);
        tap_attack(player);
    }

    void kill_and_respawn(GameEntity* player)
    {
        hurt(player, 110);
        ask_to_respawn(player);
    }

    void tap_jump(GameEntity* player)
    {
        // The second frame, with the control released, lets the next tap count as a new jump.
        controls(player).upmove = 200;
        run_frames();
        controls(player).upmove = 0;
        run_frames();
    }

    // Powerups end at a frame number kept as a float; this gives the one that lies so many frames
    // ahead.
    static float in_frames(int frames) { return static_cast<float>(level.frame_number + frames); }
};
