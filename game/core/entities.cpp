/*
 * Hands out the slots of one fixed array of entities, takes them back and searches them.
 * allocate_records must run first, then clear_entities, since the other functions rely on g_edicts
 * and on the counts in game and globals. G_Spawn reuses a slot that has rested long enough, or
 * else raises globals.num_edicts, which also bounds the searches. G_FreeEdict undoes the links to
 * other entities before it wipes the record, and the freed_time it leaves behind decides when
 * take_slot may pick that slot again.
 */
#include "game/core/entities.h"

#include "game/core/maths.h"
#include "game/player/attachments.h"

#include <algorithm>

namespace {

// Clients would draw a slot that is reused too soon as the old entity sliding into the new one's place.
constexpr float REUSE_DELAY = 0.5F;   // seconds
constexpr float SETTLING_TIME = 2.0F; // seconds at a level's start in which nobody has seen anything yet

constexpr Vec3 ANGLES_UP{0, -1, 0};
constexpr Vec3 ANGLES_DOWN{0, -2, 0};

template <typename Record>
Record* allocate(int count)
{
    return static_cast<Record*>(gi.TagMalloc(count * static_cast<int>(sizeof(Record)), MEMTAG_GAME));
}

bool is_reusable(const GameEntity& ent)
{
    // A slot freed at 10.0 is refused at 10.4 and accepted at 10.6; one freed at 1.5 is accepted
    // at once. A slot never used has freed_time 0 and passes too.
    return !ent.inuse && (ent.freed_time < SETTLING_TIME || level.level_time - ent.freed_time > REUSE_DELAY);
}

GameEntity* take_slot()
{
    // The body queue lies within this scan; its slots stay taken because G_FreeEdict leaves inuse
    // set on reserved ones.
    for (int slot = game.maxclients + 1; slot < globals.num_edicts; ++slot) {
        if (is_reusable(g_edicts[slot]))
            return &g_edicts[slot];
    }
    if (globals.num_edicts >= game.maxentities)
        gi.error("ED_Alloc: no free edicts");
    return &g_edicts[globals.num_edicts++];
}

} // namespace

void allocate_records(int clients, int entity_slots)
{
    game.maxentities = entity_slots;
    g_edicts = allocate<GameEntity>(entity_slots);
    globals.edicts = g_edicts;
    globals.max_edicts = entity_slots;

    game.maxclients = clients;
    game.client_records = allocate<ClientRecord>(clients);
    globals.num_edicts = clients + 1;
}

void clear_entities()
{
    std::fill_n(g_edicts, game.maxentities, GameEntity{});
    for (int index = 0; index < game.maxclients; ++index)
        g_edicts[index + 1].client = &game.client_records[index];
}

void G_InitEdict(GameEntity* ent)
{
    ent->inuse = true;
    ent->classname = "noclass";
    ent->gravity_scale = 1;
    ent->think_time = 0;
    ent->s.number = slot_of(ent);
}

GameEntity* G_Spawn()
{
    GameEntity* ent = take_slot();
    *ent = {};
    G_InitEdict(ent);
    return ent;
}

void leave_team(GameEntity* ent)
{
    if (!(ent->flags & ENTFLAG_TEAM_SLAVE))
        return;
    for (GameEntity* member : team_from(ent->teammaster)) {
        if (member->teamchain == ent) {
            member->teamchain = ent->teamchain;
            return;
        }
    }
}

void G_FreeEdict(GameEntity* ent)
{
    gi.unlinkentity(ent);
    // Needs the flags, teammaster and teamchain that the wipe below clears.
    leave_team(ent);
    if (slot_of(ent) < reserved_slots(game.maxclients))
        return;

    detach_from_players(ent);
    *ent = {};
    ent->classname = "freed";
    // Set after the wipe, which would leave 0 and make the slot reusable at once.
    ent->freed_time = level.level_time;
}

void free_after(GameEntity* ent, float seconds)
{
    set_think(ent, saved<G_FreeEdict>, seconds);
}

Vec3 G_SetMovedir(Vec3& angles)
{
    const Vec3 given = angles;
    angles = {};
    if (given == ANGLES_UP)
        return {0, 0, 1};
    if (given == ANGLES_DOWN)
        return {0, 0, -1};
    return forward_of(given);
}

GameEntity* G_Find(GameEntity* from, const char* GameEntity::*field, std::string_view text)
{
    while ((from = next_in_use(from, globals.num_edicts))) {
        if (same_name(from->*field, text))
            return from;
    }
    return nullptr;
}

GameEntity* findradius(GameEntity* from, Vec3 origin, float radius)
{
    while ((from = next_in_use(from, globals.num_edicts))) {
        if (from->solid != SOLIDITY_NONE && distance_between(origin, box_centre(from)) <= radius)
            return from;
    }
    return nullptr;
}

GameEntity* oldest_beyond_limit(std::string_view classname, int limit)
{
    GameEntity* oldest = nullptr;
    int count = 0;
    for (GameEntity* ent : entities_of_class(classname)) {
        ++count;
        // On equal times the lower slot wins.
        if (!oldest || ent->time_mark < oldest->time_mark)
            oldest = ent;
    }
    // With a limit of 3, a fourth entity yields the oldest, while exactly three yield null.
    return count > limit ? oldest : nullptr;
}
