/*
 * Places the techs in the world, moves them about, and applies their effects for whoever holds
 * one. A delayed call drops one of each at deathmatch spots, and a tech left lying is replaced by
 * a new one elsewhere at intervals. Picking up, dropping and dying move a tech between the world
 * and the inventory, where a player may hold one at a time. The damage, haste and regeneration
 * functions look in the inventory at every call, so an effect ends the moment the tech is gone.
 * The sounds of all techs share one timer in the client.
 */
#include "game/player/ctf/techs.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/items/armor.h"
#include "game/items/holdings.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "game/items/weapons/firing.h"
#include "game/player/hud.h"
#include "game/player/spawn_spots.h"

namespace {

// CTFWhat_Tech searches in this order.
constexpr ItemId TECHS[] = {ITEMID_DISRUPTOR_SHIELD, ITEMID_POWER_AMPLIFIER, ITEMID_TIME_ACCEL,
                            ITEMID_AUTODOC};

// Seconds.
constexpr float FIRST_APPEARANCE = 2;
constexpr float MOVE_INTERVAL = 60;
constexpr float MESSAGE_INTERVAL = 2;
constexpr float SOUND_INTERVAL = 1;
constexpr float REGENERATION_INTERVAL = 0.5F; // for health, and as much again for armor

constexpr int SPOT_CHOICES = 16;
constexpr float SPOT_CLEARANCE = 16; // units

// Units a second.
constexpr float THROW_SPEED = 100;
constexpr float THROW_LIFT = 300;
constexpr int DEATH_SCATTER = 300;

constexpr double REGENERATED_HEALTH_LIMIT = 1.5; // times the maximum
constexpr int HEALTH_STEPS = 20;                 // from nothing to the maximum
constexpr int REGENERATED_ARMOR_LIMIT = 150;
constexpr int ARMOR_STEP = 5;

// Anything may be asked about, such as an attacker that is no player: it simply holds nothing.
bool holds(const GameEntity* ent, ItemId tech)
{
    return is_player(ent) && ent->client->pers.inventory[tech] != 0;
}

// Also from what a coop respawn gives back, the inventory the player entered the level with: else the tech
// would be both where it went and in the player's hands again.
void let_go(GameEntity* player, const ItemDef* tech)
{
    count_held(player, tech) = 0;
    player->client->resp.coopkept.inventory[index_of(tech)] = 0;
}

// Null on a map without deathmatch spots.
const GameEntity* choose_spot()
{
    GameEntity* spot = nullptr;
    // Takes 0 to 15 steps through the spots. Running off the end gives null, from which the next
    // step starts over, so a short list is walked round: with 3 spots, 5 steps go 1, 2, 3, null,
    // 1. Ending on null, or taking no step, means the first spot.
    for (int steps = random_below(SPOT_CHOICES); steps > 0; --steps)
        spot = G_Find(spot, &GameEntity::classname, DEATHMATCH_SPOT);
    return spot ? spot : entities_of_class(DEATHMATCH_SPOT).first();
}

void CTFSpawnTechAt(const ItemDef* item, const GameEntity* spot)
{
    GameEntity* tech = G_Spawn();
    tech->classname = item->spawn_classname;
    tech->item = item;
    tech->spawnflags = ITEMSPAWN_DROPPED;
    tech->s.effects = item->world_effects;
    tech->s.renderfx = RENDER_GLOW;
    make_touchable_item(tech);
    tech->owner = tech;

    tech->s.origin = spot->s.origin + Vec3{0, 0, SPOT_CLEARANCE};
    tech->s.angles = {0, static_cast<float>(random_below(360)), 0};
    tech->velocity = forward_of(tech->s.angles) * THROW_SPEED;
    // Replaces the vertical part of the forward throw, so the tech leaps up while drifting off in
    // a random direction.
    tech->velocity.z = THROW_LIFT;
    set_think(tech, saved<TechThink>, MOVE_INTERVAL);
    gi.linkentity(tech);
}

// False when the map has no spot, in which case nothing was spawned. A caller holding the old
// entity can then decide to keep it.
bool spawn_tech_anywhere(const ItemDef* item)
{
    const GameEntity* spot = choose_spot();
    if (spot)
        CTFSpawnTechAt(item, spot);
    return spot;
}

void CTFSpawnAllTechs(GameEntity*)
{
    for (const ItemId tech : TECHS)
        spawn_tech_anywhere(item_def(tech));
}

void CTFHasTech(GameEntity* player)
{
    // A reference, so that the assignment below reaches the client. A player standing on a tech
    // touches it again and again, and this keeps the message from repeating each time.
    float& last_told = player->client->techmsgtime;
    if (level.level_time - last_told > MESSAGE_INTERVAL) {
        gi.centerprintf(player, "You already have a TECH powerup.");
        last_told = level.level_time;
    }
}

void play_now_and_then(GameEntity* player, const char* sound)
{
    // One timer serves all the tech sounds, so a sound for one effect also silences the others for
    // a second.
    float& quiet_until = player->client->techsoundtime;
    if (level.level_time > quiet_until) {
        quiet_until = level.level_time + SOUND_INTERVAL;
        play_shot_sound(player, CHANNEL_VOICE, sound);
    }
}

bool regenerate_health(GameEntity* player)
{
    // With a maximum of 100 the limit is 150 and each step adds 5, held to the limit. False means
    // there was nothing to do, which keeps the caller from waiting or playing a sound.
    const double limit = REGENERATED_HEALTH_LIMIT * player->max_health;
    if (player->health >= limit)
        return false;
    add_up_to(player->health, player->max_health / HEALTH_STEPS, truncated(limit));
    return true;
}

bool regenerate_armor(GameEntity* player)
{
    const ItemId armor = ArmorIndex(player);
    // Only armor that the player already wears grows; someone without any gets none.
    if (armor == ITEMID_NONE || count_held(player, armor) >= REGENERATED_ARMOR_LIMIT)
        return false;
    add_up_to(count_held(player, armor), ARMOR_STEP, REGENERATED_ARMOR_LIMIT);
    return true;
}

} // namespace

void CTFSetupTechSpawn()
{
    // The new entity exists only to carry the delayed call.
    if (deathmatch && !dmflag(DMFLAG_NO_TECH))
        set_think(G_Spawn(), saved<CTFSpawnAllTechs>, FIRST_APPEARANCE);
}

void TechThink(GameEntity* tech)
{
    // The replacement is spawned before the old one is freed, because the item is read from it.
    // With no spot to go to, the tech stays where it is and tries again after another interval.
    if (spawn_tech_anywhere(tech->item))
        G_FreeEdict(tech);
    else
        think_again(tech, MOVE_INTERVAL);
}

void CTFRespawnTech(GameEntity* tech)
{
    spawn_tech_anywhere(tech->item);
    G_FreeEdict(tech);
}

bool CTFPickup_Tech(GameEntity* tech, GameEntity* player)
{
    // Refused whichever tech is held, the same kind included, so the count never goes above one by
    // this path.
    if (CTFWhat_Tech(player)) {
        CTFHasTech(player);
        return false;
    }
    ++count_held(player, tech->item);
    // Lets regeneration begin as soon as the clock moves on, without a wait left over from an
    // earlier tech.
    player->client->regentime = level.level_time;
    return true;
}

void CTFDrop_Tech(GameEntity* player, const ItemDef* item)
{
    Drop_Item(player, item);
    let_go(player, item);
}

void CTFDeadDropTech(GameEntity* player)
{
    // let_go at the end of each round is what ends the loop: it clears the tech just dropped, so
    // the next search finds another or none.
    while (const ItemDef* item = CTFWhat_Tech(player)) {
        GameEntity* tech = Drop_Item(player, item);
        // Each sideways part falls between -300 and 299; the upward part stays as Drop_Item set
        // it.
        tech->velocity.x = static_cast<float>(random_below(2 * DEATH_SCATTER) - DEATH_SCATTER);
        tech->velocity.y = static_cast<float>(random_below(2 * DEATH_SCATTER) - DEATH_SCATTER);
        tech->owner = nullptr;
        let_go(player, item);
    }
}

const ItemDef* CTFWhat_Tech(const GameEntity* player)
{
    for (const ItemId tech : TECHS) {
        if (holds(player, tech))
            return item_def(tech);
    }
    return nullptr;
}

void SetTechStat(GameEntity* player)
{
    const ItemDef* tech = CTFWhat_Tech(player);
    set_stat_picture(player->client, STAT_TECHPIC, tech ? tech->icon_image : nullptr);
}

int CTFApplyResistance(GameEntity* victim, int damage)
{
    // A hit without damage passes quietly, with no shield sound.
    if (damage == 0 || !holds(victim, ITEMID_DISRUPTOR_SHIELD))
        return damage;
    play_shot_sound(victim, CHANNEL_VOICE, "ctf/tech1.wav");
    // Whole numbers round down: 5 becomes 2, and 1 becomes 0.
    return damage / 2;
}

int CTFApplyStrength(const GameEntity* attacker, int damage)
{
    return holds(attacker, ITEMID_POWER_AMPLIFIER) ? truncated(2.0 * damage) : damage;
}

bool CTFApplyStrengthSound(GameEntity* player)
{
    if (!holds(player, ITEMID_POWER_AMPLIFIER))
        return false;
    // The sound may be held back by the timer, yet the result is still true, as it tells that the
    // amplifier is held and not that something was heard.
    play_now_and_then(player, still_running(player->client->quadend) ? "ctf/tech2x.wav" : "ctf/tech2.wav");
    return true;
}

bool CTFApplyHaste(const GameEntity* player)
{
    return holds(player, ITEMID_TIME_ACCEL);
}

void CTFApplyHasteSound(GameEntity* player)
{
    if (CTFApplyHaste(player))
        play_now_and_then(player, "ctf/tech3.wav");
}

bool CTFHasRegeneration(const GameEntity* player)
{
    return holds(player, ITEMID_AUTODOC);
}

void CTFApplyRegeneration(GameEntity* player)
{
    if (!CTFHasRegeneration(player) || level.level_time <= player->client->regentime)
        return;

    // Adding instead of using a logical "or" makes both functions run, and counts how many did
    // something.
    const int steps = regenerate_health(player) + regenerate_armor(player);
    // Health and armor together cost a full second, one alone half a second. If neither needed
    // anything the time is now, so the next frame looks again and a fresh wound is not kept
    // waiting.
    player->client->regentime = level.level_time + static_cast<float>(steps) * REGENERATION_INTERVAL;
    if (steps > 0)
        play_now_and_then(player, "ctf/tech4.wav");
}
