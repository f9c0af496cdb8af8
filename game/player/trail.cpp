// The trail is a ring of eight marker entities, and they are all there is to it: each holds in count how many
// markers had been laid with it. So a level that is loaded brings its trail along.
#include "game/player/trail.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/monsters/ai/senses.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* MARKER = "player_trail";
constexpr std::size_t TRAIL_LENGTH = 8;

using Trail = std::array<GameEntity*, TRAIL_LENGTH>; // from the oldest to the newest

std::optional<Trail> find_trail()
{
    if (deathmatch)
        return {};

    Trail trail{};
    std::size_t found = 0;
    std::size_t newest = 0;
    for (GameEntity* marker : entities_of_class(MARKER)) {
        trail[found] = marker;
        if (marker->count >= trail[newest]->count)
            newest = found;
        if (++found == TRAIL_LENGTH) {
            std::rotate(trail.begin(), trail.begin() + newest + 1, trail.end());
            return trail;
        }
    }
    return {};
}

GameEntity* PlayerTrail_LastSpot(const Trail& trail)
{
    return trail.back();
}

void PlayerTrail_Add(const Trail& trail, Vec3 point)
{
    const GameEntity* last = PlayerTrail_LastSpot(trail);
    GameEntity* marker = trail.front();
    marker->s.origin = point;
    marker->s.angles[YAW] = vectoyaw(point - last->s.origin);
    marker->time_mark = level.level_time;
    marker->count = stepped(last->count, 1);
}

// The oldest marker that the monster has not followed yet, or else the oldest of all.
std::size_t first_unfollowed(const Trail& trail, const GameEntity* monster)
{
    for (std::size_t index = 0; index < TRAIL_LENGTH; ++index) {
        if (trail[index]->time_mark > monster->monster.trail_stamp)
            return index;
    }
    return 0;
}

} // namespace

void PlayerTrail_Init()
{
    if (deathmatch)
        return;
    for (std::size_t index = 0; index < TRAIL_LENGTH; ++index)
        G_Spawn()->classname = MARKER;
}

GameEntity* PlayerTrail_PickFirst(const GameEntity* monster)
{
    const auto trail = find_trail();
    if (!trail)
        return nullptr;

    const std::size_t index = first_unfollowed(*trail, monster);
    GameEntity* marker = (*trail)[index];
    GameEntity* previous = (*trail)[(index + TRAIL_LENGTH - 1) % TRAIL_LENGTH];
    return !visible(monster, marker) && visible(monster, previous) ? previous : marker;
}

GameEntity* PlayerTrail_PickNext(const GameEntity* monster)
{
    const auto trail = find_trail();
    return trail ? (*trail)[first_unfollowed(*trail, monster)] : nullptr;
}

void extend_trail(const GameEntity* player)
{
    const auto trail = find_trail();
    if (trail && !visible(player, PlayerTrail_LastSpot(*trail)))
        PlayerTrail_Add(*trail, player->s.old_origin);
}
