// The soak's checks. They read the game's records as the engine hands them out, and change nothing.
#include "tests/soak/invariants.h"

#include "game/items/table.h"
#include "game/records/client.h"
#include "game/records/entity.h"
#include "game/records/globals.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace soak {
namespace {

// What may come and go on a map besides what it started with: shots, gibs, bodies and the players
// themselves. A leak goes past these in a long run, and the game's own limit stops it sooner or later with a
// fatal error of its own.
constexpr int ENTITY_SLACK = 500;
// The level's memory grows in play only by a body double for each player who watches another and by the
// clocks' texts: by ten blocks at most in long runs of every mode. A block lost every few seconds passes
// this within a map.
constexpr std::size_t LEVEL_BLOCK_SLACK = 100;

// A map that starts again has what it had the first time, and may have more players, two noise markers
// each, and what was in flight when it was saved: more shows that something piles up from visit to visit.
constexpr int PLAYER_ENTITIES = 3;
constexpr int REVISIT_SLACK = 100;

// The game's own memory lasts from game to game: its tables, and at most a menu for each player.
constexpr std::size_t GAME_BLOCK_SLACK = 8;

constexpr ItemId FLAGS[] = {ITEMID_RED_FLAG, ITEMID_BLUE_FLAG};
constexpr ItemId TECHS[] = {ITEMID_DISRUPTOR_SHIELD, ITEMID_POWER_AMPLIFIER, ITEMID_TIME_ACCEL,
                            ITEMID_AUTODOC};

bool is_finite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string describe(const GameEntity* ent, int slot)
{
    return "entity " + std::to_string(slot) + " (" + (ent->classname ? ent->classname : "no class") + ")";
}

// Items that players dropped do not count: in single player and coop they stay for good, and with cheats
// there is no end to them.
bool is_counted(const GameEntity* ent)
{
    const bool is_dropped =
        ent->item && (ent->spawnflags & (ITEMSPAWN_DROPPED | ITEMSPAWN_DROPPED_BY_PLAYER));
    return ent->inuse && !is_dropped;
}

} // namespace

void Invariants::check()
{
    check_entities();
    check_ammunition();
    check_flags_and_techs();
    check_growth();
}

void Invariants::check_entities()
{
    for (int slot = 0; slot < server_->game().num_edicts; ++slot) {
        const GameEntity* ent = server_->entity(slot);
        if (ent->inuse && !(is_finite(ent->s.origin) && is_finite(ent->velocity)))
            throw Breach(describe(ent, slot) + " is at no finite place or speed");
    }
}

void Invariants::check_ammunition()
{
    for (int slot = 1; slot <= server_->engine().max_clients; ++slot) {
        const GameEntity* player = server_->entity(slot);
        if (!player->inuse || !player->client)
            continue;
        for (const ItemDef& item : itemlist) {
            const std::int32_t held = player->client->pers.inventory[index_of(&item)];
            if ((item.item_flags & ITEMFLAG_AMMO) && held < 0)
                throw Breach(describe(player, slot) + " holds " + std::to_string(held) + " " +
                             item.display_name);
        }
    }
}

// A flag is at its base, dropped, or carried, and its base stays, once the base has settled and stands ready
// to be taken (a base that settles in a wall is gone at once). A tech lies somewhere or is carried, once it
// has appeared. Once the level is over, at its intermission, they no longer count: the next map deals them
// anew.
void Invariants::check_flags_and_techs()
{
    if (level.intermission_start != 0)
        return;
    // Also tells where they are.
    std::string places;
    const auto copies_of = [&](ItemId id) {
        int copies = 0;
        places.clear();
        for (int slot = 1; slot < server_->game().num_edicts; ++slot) {
            const GameEntity* ent = server_->entity(slot);
            int here = 0;
            if (!ent->inuse)
                continue;
            if (ent->client && slot <= server_->engine().max_clients)
                here = ent->client->pers.inventory[id];
            else if (ent->item == item_def(id) && !(ent->svflags & SVFLAG_NOCLIENT))
                here = 1;
            if (here != 0)
                places += ", " + std::to_string(here) + " with " + describe(ent, slot);
            copies += here;
        }
        return copies;
    };
    const auto has_base = [&](ItemId id, bool is_ready = false) {
        for (int slot = 1; slot < server_->game().num_edicts; ++slot) {
            const GameEntity* ent = server_->entity(slot);
            if (ent->inuse && ent->item == item_def(id) &&
                !(ent->spawnflags & (ITEMSPAWN_DROPPED | ITEMSPAWN_DROPPED_BY_PLAYER)) &&
                (!is_ready || ent->solid == SOLIDITY_TRIGGER))
                return true;
        }
        return false;
    };

    // The game deals techs in deathmatch. A map may place some of its own, as items like others; then there
    // are more.
    if (server_->maps_started() != map_) {
        const ConsoleVar* deathmatch = server_->engine().variables.find("deathmatch");
        flag_set_up_ = {};
        tech_seen_ = {};
        techs_unchecked_ = !(deathmatch && deathmatch->value != 0) ||
                           std::ranges::any_of(TECHS, [&](ItemId tech) { return has_base(tech); });
    }
    for (std::size_t side = 0; side < std::size(FLAGS); ++side) {
        const ItemId flag = FLAGS[side];
        const int copies = copies_of(flag);
        flag_set_up_[side] = flag_set_up_[side] || has_base(flag, true);
        if (flag_set_up_[side] && copies != 1)
            throw Breach(std::string(item_def(flag)->display_name) + " is there " + std::to_string(copies) +
                         " times" + places);
        if (flag_set_up_[side] && !has_base(flag))
            throw Breach(std::string(item_def(flag)->display_name) + " has lost its base" + places);
    }
    for (std::size_t tech = 0; tech < std::size(TECHS) && !techs_unchecked_; ++tech) {
        const int copies = copies_of(TECHS[tech]);
        tech_seen_[tech] = tech_seen_[tech] || copies > 0;
        if (tech_seen_[tech] && copies != 1)
            throw Breach(std::string(item_def(TECHS[tech])->display_name) + " is there " +
                         std::to_string(copies) + " times" + places);
    }
}

// Measured against what the map had when it started, after its first frames, and for the game's own memory
// against what the first game had.
void Invariants::check_growth()
{
    const int in_use =
        static_cast<int>(std::ranges::count_if(std::views::iota(0, server_->game().num_edicts),
                                               [&](int slot) { return is_counted(server_->entity(slot)); }));
    const host::TaggedMemory& memory = server_->engine().memory;
    const std::size_t level_blocks = memory.block_count(MEMTAG_LEVEL);
    const std::size_t game_blocks = memory.block_count(MEMTAG_GAME);

    const int players = server_->engine().max_clients;
    if (server_->maps_started() != map_) {
        map_ = server_->maps_started();
        baseline_entities_ = in_use;
        baseline_blocks_ = level_blocks;
        const int first = first_entities_.try_emplace(server_->map_name(), in_use).first->second;
        if (in_use > first + PLAYER_ENTITIES * players + REVISIT_SLACK)
            throw Breach(server_->map_name() + " starts again with " + std::to_string(in_use) +
                         " entities in use, and started first with " + std::to_string(first));
    }
    if (first_game_blocks_ == 0)
        first_game_blocks_ = game_blocks;
    peak_entities_ = std::max(peak_entities_, in_use);
    peak_blocks_ = std::max(peak_blocks_, memory.block_count());

    if (in_use > baseline_entities_ + ENTITY_SLACK)
        throw Breach(std::to_string(in_use) + " entities are in use, from " +
                     std::to_string(baseline_entities_));
    if (level_blocks > baseline_blocks_ + LEVEL_BLOCK_SLACK)
        throw Breach(std::to_string(level_blocks) + " blocks of the level's memory are taken, from " +
                     std::to_string(baseline_blocks_));
    if (game_blocks > first_game_blocks_ + static_cast<std::size_t>(players) + GAME_BLOCK_SLACK)
        throw Breach(std::to_string(game_blocks) + " blocks of the game's memory are taken, from " +
                     std::to_string(first_game_blocks_));
}

} // namespace soak
