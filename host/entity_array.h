// The game's entities as the engine sees them: records of a size that the game tells, known by their heads.
#pragma once

#include "game/engine/entity_head.h"
#include "game/engine/tables.h"

namespace host {

inline EntityHead& head_of(GameEntity* ent)
{
    return *reinterpret_cast<EntityHead*>(ent);
}

inline const EntityHead& head_of(const GameEntity* ent)
{
    return *reinterpret_cast<const EntityHead*>(ent);
}

inline ClientHead& head_of(ClientRecord* client)
{
    return *reinterpret_cast<ClientHead*>(client);
}

// Reads the game's table at every use, because loading a game moves the array.
class EntityArray {
public:
    explicit EntityArray(const GameExports& exports) : game_(&exports) {}

    int size() const { return game_->num_edicts; }

    GameEntity* operator[](int slot) const
    {
        return reinterpret_cast<GameEntity*>(reinterpret_cast<char*>(game_->edicts) +
                                             std::ptrdiff_t{slot} * game_->edict_size);
    }

    // -1 for what is not a record of the array.
    int slot_of(const GameEntity* ent) const
    {
        const std::uintptr_t offset =
            reinterpret_cast<std::uintptr_t>(ent) - reinterpret_cast<std::uintptr_t>(game_->edicts);
        const std::uintptr_t slot = offset / game_->edict_size;
        const bool inside = slot < static_cast<std::uintptr_t>(game_->max_edicts);
        return inside && offset % game_->edict_size == 0 ? static_cast<int>(slot) : -1;
    }

private:
    const GameExports* game_;
};

} // namespace host
