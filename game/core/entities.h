// The entity slots: taking and returning them, walking over them, and the small facts about an entity
// that every folder asks for.
#pragma once

#include "game/core/text.h"
#include "game/records/globals.h"

constexpr int MAX_CLIENTS = 256;
constexpr int MAX_ENTITY_SLOTS = 32768; // messages carry a slot number in 16 bits

// The slots that are never handed out twice: the world, the players and the body queue.
constexpr int reserved_slots(int clients)
{
    return 1 + clients + BODY_QUEUE_SIZE;
}

// Takes the entity and client arrays of a game from the engine.
void allocate_records(int clients, int entity_slots);

// Empties every slot for a new map and gives the player slots their client records.
void clear_entities();

// Marks a record as live; leaves its other fields as they are.
void G_InitEdict(GameEntity* ent);

// A zeroed live record. Running out of slots is fatal.
GameEntity* G_Spawn();

// Takes a team slave out of its master's chain, or the master would go on moving that slot.
void leave_team(GameEntity* ent);

// Unlinks the entity, takes it out of its team and away from the player who holds it, and zeroes its record.
// A reserved slot is only unlinked.
void G_FreeEdict(GameEntity* ent);

inline GameEntity* world()
{
    return g_edicts;
}

inline int slot_of(const GameEntity* ent)
{
    return static_cast<int>(ent - g_edicts);
}

// The test for a reference that was kept across a frame or a callback.
inline bool exists(const GameEntity* ent)
{
    return ent && ent->inuse;
}

inline bool is_player(const GameEntity* ent)
{
    return ent && ent->client;
}

inline bool is_monster(const GameEntity* ent)
{
    return ent && (ent->svflags & SVFLAG_MONSTER);
}

// A player or a monster, alive or dead.
inline bool is_creature(const GameEntity* ent)
{
    return is_player(ent) || is_monster(ent);
}

inline bool is_class(const GameEntity* ent, std::string_view classname)
{
    return ent && same_name(ent->classname, classname);
}

inline Vec3 box_centre(const GameEntity* ent)
{
    return ent->s.origin + (ent->mins + ent->maxs) * 0.5F;
}

// The centre of its box in the world as of the last link, which allows for a turned brush.
inline Vec3 linked_centre(const GameEntity* ent)
{
    return (ent->absmin + ent->absmax) * 0.5F;
}

inline Vec3 eye_position(const GameEntity* ent)
{
    return ent->s.origin + Vec3{0, 0, static_cast<float>(ent->eye_height)};
}

inline void set_ground(GameEntity* ent, GameEntity* ground)
{
    ent->groundentity = ground;
    if (ground)
        ent->ground_linkcount = ground->linkcount;
}

inline void think_again(GameEntity* ent, float seconds = FRAME_TIME)
{
    ent->think_time = level.level_time + seconds;
}

inline void set_think(GameEntity* ent, Saved<Think> think, float seconds = FRAME_TIME)
{
    ent->think = think;
    think_again(ent, seconds);
}

void free_after(GameEntity* ent, float seconds);

// Turns the angles that a map gave into a direction of movement, and zeroes them. Yaw -1 is up, -2 down.
Vec3 G_SetMovedir(Vec3& angles);

// Each search gives the next match after from, or the first when from is null; null when there is none.
GameEntity* G_Find(GameEntity* from, const char* GameEntity::*field, std::string_view text);
GameEntity* findradius(GameEntity* from, Vec3 origin, float radius); // solid ones, by box_centre

inline GameEntity* next_in_use(GameEntity* from, int end_slot)
{
    for (GameEntity* ent = from ? from + 1 : g_edicts; ent < g_edicts + end_slot; ++ent) {
        if (ent->inuse)
            return ent;
    }
    return nullptr;
}

// Makes a range of a search. The next match is looked for only when the loop asks for it, so the loop's
// body may spawn and free entities, the current one included.
template <typename Search>
class EntityRange {
public:
    struct Iterator {
        Search search;
        GameEntity* ent;

        GameEntity* operator*() const { return ent; }
        void operator++() { ent = search(ent); }
        bool operator==(std::nullptr_t) const { return !ent; }
    };

    explicit EntityRange(Search next) : search(next) {}

    Iterator begin() const { return {search, first()}; }
    std::nullptr_t end() const { return nullptr; }
    GameEntity* first() const { return search(nullptr); }

private:
    Search search;
};

// Every slot in use, from the world on.
inline auto all_entities()
{
    return EntityRange([](GameEntity* from) { return next_in_use(from, globals.num_edicts); });
}

// The player slots in use, spectators and the dead included.
inline auto active_players()
{
    return EntityRange(
        [](GameEntity* from) { return next_in_use(from ? from : world(), game.maxclients + 1); });
}

inline auto entities_of_class(std::string_view classname)
{
    return EntityRange([=](GameEntity* from) { return G_Find(from, &GameEntity::classname, classname); });
}

// Those with this targetname; none for null.
inline auto entities_named(const char* name)
{
    return EntityRange(
        [=](GameEntity* from) { return name ? G_Find(from, &GameEntity::targetname, name) : nullptr; });
}

inline auto entities_within(Vec3 origin, float radius)
{
    return EntityRange([=](GameEntity* from) { return findradius(from, origin, radius); });
}

// The members of a team from this one on, along teamchain. Ends early at a member that is freed meanwhile.
inline auto team_from(GameEntity* member)
{
    return EntityRange([=](GameEntity* from) { return from ? from->teamchain : member; });
}

// The entity of this class with the earliest time_mark, but only while there are more than limit of them.
GameEntity* oldest_beyond_limit(std::string_view classname, int limit);
