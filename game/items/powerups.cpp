/*
 * Handles powerups and equipment from pickup to use. The pickups share stow, which checks the
 * limit, adds one to the inventory and arranges the return in deathmatch. Most uses go through
 * activate, which takes the item back out and moves an end frame in the client record according to
 * a TimedPowerup. In deathmatch Pickup_Powerup may run the use at once, so an item can be stowed
 * and spent within one touch.
 */
#include "game/items/powerups.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/items/health.h"
#include "game/items/holdings.h"
#include "game/items/placement.h"
#include "game/items/sentry.h"
#include "game/player/scanner.h"

namespace {

constexpr int SILENCED_SHOTS = 30;
constexpr int BEANS_HEALTH = 150;
constexpr int BEANS_FRAMES = 250;

// Describes one timer. The member pointer says which field of the client record holds the end, so
// activate serves them all; the end is a frame number and not a time in seconds.
struct TimedPowerup {
    float ClientRecord::*end;
    int frames = 300;
    const char* sound = nullptr;
    float volume = 1;
};

constexpr TimedPowerup QUAD{.end = &ClientRecord::quadend, .sound = "items/damage.wav"};
constexpr TimedPowerup INVULNERABILITY{.end = &ClientRecord::invulend, .sound = "items/protect.wav"};
constexpr TimedPowerup REBREATHER{.end = &ClientRecord::breatherend};
constexpr TimedPowerup ENVIRONMENT_SUIT{.end = &ClientRecord::enviroend};
constexpr TimedPowerup GOGGLES{.end = &ClientRecord::gogglesend, .frames = 600, .sound = "misc/ir_start.wav"};
constexpr TimedPowerup STEROIDS{
    .end = &ClientRecord::steroidsend, .sound = "items/m_health.wav", .volume = 0.8F};
constexpr TimedPowerup CLOAK{.end = &ClientRecord::cloakend, .frames = 600, .sound = "cloak/activate.wav"};

// Starts the timer, or extends it while it runs.
void activate(GameEntity* player, const ItemDef* item, const TimedPowerup& powerup)
{
    take_one(player, item);
    float& end = player->client->*powerup.end;
    // Counts from the later of the old end and now. At frame 1000, an end of 1200 becomes 1500
    // with 300 more frames, while an expired end of 400 becomes 1300.
    end = std::max(end, static_cast<float>(level.frame_number)) + static_cast<float>(powerup.frames);
    if (powerup.sound)
        play_sound(player, CHANNEL_ITEM, powerup.sound, ATTENUATION_NORMAL, powerup.volume);
}

// The quad of a player who died vanishes when it would have run out, so its think tells what is left of it.
void inherit_quad(const GameEntity* ent, GameEntity* player)
{
    // The difference of two times may fall just short of a whole frame. Rounding first turns
    // 22.999 into 23, where truncation alone would lose a frame.
    const int quad_drop_timeout = truncated(std::round((ent->think_time - level.level_time) / FRAME_TIME));
    TimedPowerup rest = QUAD;
    if (quad_drop_timeout != 0)
        rest.frames = quad_drop_timeout;
    activate(player, ent->item, rest);
}

// Hard skill and above allow one, medium allows two, and below that there is no limit here. In
// coop, items that stay for the others are limited to one at every skill, or a player could take
// them again and again.
bool has_room_for(const ItemDef* item, int held)
{
    if (skill.value() >= SKILL_HARD || (coop && (item->item_flags & ITEMFLAG_STAY_COOP)))
        return held < 1;
    return skill.value() != SKILL_MEDIUM || held < 2;
}

bool stow(GameEntity* ent, GameEntity* player)
{
    // A reference into the inventory, so the addition below changes the player's count directly.
    std::int32_t& held = count_held(player, ent->item);
    if (!has_room_for(ent->item, held))
        return false;
    add_up_to(held, 1);
    // The result is not needed: if the item does not come back, Touch_Item removes the entity.
    respawn_in_deathmatch(ent);
    return true;
}

} // namespace

bool Pickup_Powerup(GameEntity* ent, GameEntity* player)
{
    if (!stow(ent, player))
        return false;
    if (!deathmatch)
        return true;

    // Tested before DMFLAG_INSTANT_ITEMS, so a quad dropped by a player starts at once with its
    // remaining time, whatever that flag says.
    if (ent->item->on_use == Use_Quad && (ent->spawnflags & ITEMSPAWN_DROPPED_BY_PLAYER))
        inherit_quad(ent, player);
    else if (dmflag(DMFLAG_INSTANT_ITEMS))
        ent->item->on_use(player, ent->item);
    return true;
}

void Use_Quad(GameEntity* player, const ItemDef* item)
{
    activate(player, item, QUAD);
}

void Use_Invulnerability(GameEntity* player, const ItemDef* item)
{
    activate(player, item, INVULNERABILITY);
}

void Use_Silencer(GameEntity* player, const ItemDef* item)
{
    take_one(player, item);
    // PlayerNoise uses these up one by one, so they are counted in shots and have no end frame.
    add_up_to(player->client->silencedshots, SILENCED_SHOTS);
}

void Use_Breather(GameEntity* player, const ItemDef* item)
{
    activate(player, item, REBREATHER);
}

void Use_Envirosuit(GameEntity* player, const ItemDef* item)
{
    activate(player, item, ENVIRONMENT_SUIT);
}

void Use_IR(GameEntity* player, const ItemDef* item)
{
    activate(player, item, GOGGLES);
}

void Use_Steroids(GameEntity* player, const ItemDef* item)
{
    activate(player, item, STEROIDS);
}

void Use_Cloak(GameEntity* player, const ItemDef* item)
{
    activate(player, item, CLOAK);
}

void Use_Beans(GameEntity* player, const ItemDef* item)
{
    overheal(player, BEANS_HEALTH);

    // A first helping counts from the next frame.
    const int frames = still_running(player->client->beansend) ? BEANS_FRAMES : BEANS_FRAMES + 1;
    // At frame 1000 a first helping ends at 1251; another one taken before then adds 250.
    activate(player, item, {.end = &ClientRecord::beansend, .frames = frames});
}

bool Pickup_Sentry(GameEntity* ent, GameEntity* player)
{
    return stow(ent, player);
}

void Use_Sentry(GameEntity* player, const ItemDef* item)
{
    if (count_held(player, item) <= 0)
        return;
    play_sound(player, CHANNEL_ITEM, "weapons/turret/throw.wav");
    Launch_Sentry(player);
    take_one(player, item);
}

bool Pickup_Scanner(GameEntity* ent, GameEntity* player)
{
    return stow(ent, player);
}

void Use_Scanner(GameEntity* player, const ItemDef*)
{
    // The scanner is switched on or off and stays in the inventory.
    Toggle_Scanner(player);
}

void Drop_Scanner(GameEntity* player, const ItemDef* item)
{
    Drop_General(player, item);
    // Looks at the count after the drop, so a player who still holds a scanner keeps its state.
    if (count_held(player, item) == 0)
        player->client->pers.scannerflags = 0;
}
