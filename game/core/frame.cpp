// The order of a frame is fixed: every entity in slot order, then the rules, then what each player sees.
// An entity that is spawned into a later slot during the walk runs in the same frame.
#include "game/core/frame.h"

#include "game/core/entities.h"
#include "game/core/physics.h"
#include "game/core/rules.h"
#include "game/items/fire.h"
#include "game/monsters/ai/senses.h"
#include "game/monsters/ai/surroundings.h"
#include "game/player/attachments.h"
#include "game/player/ctf/teams.h"
#include "game/player/frame.h"
#include "game/player/nightmare.h"

#include <algorithm>

namespace {

constexpr std::size_t MAX_MAP_NAME = 244; // what a command of 256 characters leaves room for

void ClientEndServerFrames()
{
    for (GameEntity* player : active_players())
        ClientEndServerFrame(player);
}

// The name goes between quotes in a console command, and must not be able to end them or the line.
bool is_safe_map_name(std::string_view name)
{
    const auto breaks_out = [](unsigned char letter) {
        return letter == '"' || letter < ' ' || letter == 0x7F;
    };
    return !name.empty() && name.size() <= MAX_MAP_NAME && std::ranges::none_of(name, breaks_out);
}

void ExitLevel()
{
    const char* map = or_empty(level.changemap);
    if (!is_safe_map_name(map)) {
        gi.dprintf("Bad name for the next map: restarting %s\n", level.current_map);
        map = level.current_map;
    }
    gi.AddCommandString(va("gamemap \"%s\"\n", map));

    level.changemap = nullptr;
    level.exit_pending = false;
    level.intermission_start = 0;
    ClientEndServerFrames();
    FYR_KillAllFires();

    for (GameEntity* player : active_players()) {
        player->health = std::min(player->health, player->client->pers.keptmaxhealth);
        release_held_entities(player);
    }
    CTFInit();
}

void forget_ground_that_moved(GameEntity* ent)
{
    if (!ent->groundentity || ent->groundentity->linkcount == ent->ground_linkcount)
        return;
    ent->groundentity = nullptr;
    if (is_monster(ent) && !(ent->flags & (ENTFLAG_FLY | ENTFLAG_SWIM)))
        M_CheckGround(ent);
}

void run_entities()
{
    for (GameEntity* ent : all_entities()) {
        level.running_entity = ent;
        ent->s.old_origin = ent->s.origin;
        forget_ground_that_moved(ent);

        // Not by ent->client: a body double has one too.
        if (ent != world() && ent <= &g_edicts[game.maxclients])
            ClientBeginServerFrame(ent);
        else
            G_RunEntity(ent);
    }
}

} // namespace

void G_RunFrame()
{
    ++level.frame_number;
    level.level_time = static_cast<float>(level.frame_number * 0.1);
    AI_SetSightClient();

    if (level.exit_pending) {
        ExitLevel();
        return;
    }

    run_entities();
    nightmareCheckRules();
    CheckDMRules();
    CheckNeedPass();
    ClientEndServerFrames();
}
