/*
 * Applies what the surroundings do to a player in one frame: water, lava and slime in
 * P_WorldEffects, landings in P_FallingDamage. The first compares the present depth with
 * prevwaterlevel, and replaces it, to notice going in, under and out. The second compares the
 * vertical speed with prevvelocity, which it only reads, so that must still hold the last frame's
 * value. The air left is kept as air_until, a time pushed forward while the player can breathe.
 */
#include "game/player/world_effects.h"

#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/jetpack.h"
#include "game/items/noise.h"
#include "game/player/animation.h"
#include "game/player/view.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float SUPPLIED_AIR_SECONDS = 10;
constexpr float SHORT_DIVE_SECONDS = 1; // ends without a gasp
constexpr int FRAMES_PER_BREATH = 25;

// Drowning hurts once a second, and each time by a step more.
constexpr int DROWNING_STEP = 2;
constexpr int WORST_DROWNING = 15;

// Damage a frame for each level of depth.
constexpr int LAVA_DAMAGE = 3;
constexpr int LAVA_DAMAGE_IN_SUIT = 1;
constexpr int SLIME_DAMAGE = 1;

// An impact is the square of the speed lost, in ten thousands: 30 is reached at 548 units a second.
constexpr float IMPACT_SCALE = 0.0001F;
constexpr float AUDIBLE_IMPACT = 1;
constexpr float JOLTING_IMPACT = 15;
constexpr float HARMFUL_IMPACT = 30;
constexpr float FAR_IMPACT = 55;
constexpr float STRONGEST_LANDING_KICK = 40;
constexpr float GRAPPLE_GRACE = 0.2F; // seconds after letting go in which a landing is harmless

void hurt(GameEntity* player, int damage, MeansOfDeath means, std::uint32_t flags = 0)
{
    T_Damage(player, {.point = player->s.origin, .damage = damage, .flags = flags, .means = means});
}

void make_noise(GameEntity* player)
{
    PlayerNoise(player, player->s.origin, NOISE_SELF);
}

void splash(GameEntity* player, int old_depth)
{
    if (old_depth == DEPTH_DRY && player->water_depth != DEPTH_DRY) {
        make_noise(player);
        const bool lava = player->water_contents & CONTENT_LAVA;
        play_sound(player, CHANNEL_BODY, lava ? "player/lava_in.wav" : "player/watr_in.wav");
        player->flags |= ENTFLAG_IN_WATER;
        player->next_hurt_time = level.level_time - 1;
    } else if (old_depth != DEPTH_DRY && player->water_depth == DEPTH_DRY) {
        make_noise(player);
        play_sound(player, CHANNEL_BODY, "player/watr_out.wav");
        player->flags &= ~ENTFLAG_IN_WATER;
    }
}

// Judges the dive by air_until, so it must run before that is pushed forward again. If the time
// has passed, the air had run out, and the gasp also counts as noise. Otherwise a dive of more
// than a second on the player's own breath brings the other gasp.
void gasp(GameEntity* player)
{
    if (player->air_until < level.level_time) {
        play_sound(player, CHANNEL_VOICE, "player/gasp1.wav");
        make_noise(player);
    } else if (player->air_until < level.level_time + (BREATH_SECONDS - SHORT_DIVE_SECONDS)) {
        play_sound(player, CHANNEL_VOICE, "player/gasp2.wav");
    }
}

void breathe_supplied_air(GameEntity* player)
{
    ClientRecord* client = player->client;
    // Renewed in every frame of supply, so 10 seconds of air remain when the supply ends under
    // water.
    player->air_until = level.level_time + SUPPLIED_AIR_SECONDS;
    // In a suit without a breather the frames left are negative and keep falling, yet the
    // remainder is still 0 at every 25th frame, so the breathing sounds go on.
    if (frames_left(client->breatherend) % FRAMES_PER_BREATH != 0)
        return;
    play_sound(player, CHANNEL_AUTO, client->breathtoggle ? "player/u_breath2.wav" : "player/u_breath1.wav");
    client->breathtoggle = !client->breathtoggle;
    make_noise(player);
}

void drown(GameEntity* player)
{
    player->client->drowntime = level.level_time + 1;
    // P_WorldEffects puts dmg back to 2 while the head is out of the water, so the blows go 4, 6,
    // 8 and on to 14, then stay at 15.
    player->dmg = std::min(player->dmg + DROWNING_STEP, WORST_DROWNING);
    if (player->health <= player->dmg)
        play_sound(player, CHANNEL_VOICE, "*drown1.wav");
    else
        play_sound(player, CHANNEL_VOICE, random_below(2) ? "*gurp1.wav" : "*gurp2.wav");
    player->next_pain_time = level.level_time; // no cry of pain on top of it
    hurt(player, player->dmg, mod_water, DMGFLAG_NO_ARMOR);
}

void stay_under(GameEntity* player)
{
    const ClientRecord* client = player->client;
    // One point more than all the health left: a running jetpack is deadly under water.
    if (Jet_Active(player))
        hurt(player, player->health + 1, mod_unknown, DMGFLAG_NO_ARMOR);
    // Must come before the drowning test, which fails once the air time has been pushed forward
    // here.
    if (still_running(client->breatherend) || still_running(client->enviroend))
        breathe_supplied_air(player);
    if (player->air_until < level.level_time && client->drowntime < level.level_time && player->health > 0)
        drown(player);
}

void sizzle(GameEntity* player, bool in_suit)
{
    const int depth = player->water_depth;
    if (player->water_contents & CONTENT_LAVA) {
        // The cry is held to once a second and left out for the invulnerable, but the damage below
        // goes to T_Damage in every frame.
        if (player->health > 0 && player->next_pain_time <= level.level_time &&
            player->client->invulend < static_cast<float>(level.frame_number)) {
            cry_burning(player);
            player->next_pain_time = level.level_time + 1;
        }
        hurt(player, (in_suit ? LAVA_DAMAGE_IN_SUIT : LAVA_DAMAGE) * depth, mod_lava);
    }
    if ((player->water_contents & CONTENT_SLIME) && !in_suit)
        hurt(player, SLIME_DAMAGE * depth, mod_slime);
}

// The vertical speed that something solid has taken from the player since the last frame.
float speed_lost(const GameEntity* player)
{
    // A fall at 600 that ends on the ground gives 600. If the player is already rising again at
    // 270, only the 600 of the fall count, not 870; they come back negative, which the squaring in
    // P_FallingDamage evens out.
    const float before = player->client->prevvelocity.z;
    if (player->groundentity)
        return player->velocity.z - before;

    // It may have landed and jumped again within the frame.
    return before < 0 && player->velocity.z > before ? before : 0;
}

bool is_held_by_grapple(const ClientRecord* client)
{
    // A hook that is still in flight does not hold the player yet, so a landing then counts.
    return level.level_time - client->grapplereleasetime <= GRAPPLE_GRACE ||
           (client->grapple && client->grapplestate != GRAPPLE_FLYING);
}

// A factor for the impact: water at the feet turns a harmful 36 into a jolt of 18, and with the
// head under nothing is left.
float cushioning(int water_depth)
{
    switch (water_depth) {
    case DEPTH_HEAD:
        return 0;
    case DEPTH_WAIST:
        return 0.25F;
    case DEPTH_FEET:
        return 0.5F;
    default:
        return 1;
    }
}

void crash(GameEntity* player, float impact)
{
    if (player->health > 0)
        player->s.event = impact >= FAR_IMPACT ? EVENT_FAR_FALL : EVENT_FALL;
    player->next_pain_time = level.level_time; // the event brings its own cry
    if (deathmatch && dmflag(DMFLAG_NO_FALLING))
        return;
    // An impact of 55 costs 12 points. One of 31 would be truncated to 0, so the least is 1.
    T_Damage(player, {.dir = {0, 0, 1},
                      .point = player->s.origin,
                      .damage = std::max(truncated((impact - HARMFUL_IMPACT) / 2), 1),
                      .means = mod_falling});
}

} // namespace

void P_WorldEffects(GameEntity* player)
{
    if (player->movetype == MOVE_NOCLIP) {
        // Moving without clipping counts as breathing, so a player who leaves this mode under
        // water starts with a full breath.
        player->air_until = level.level_time + BREATH_SECONDS;
        return;
    }

    const bool in_suit = still_running(player->client->enviroend);
    const int old_depth = std::exchange(player->client->prevwaterlevel, player->water_depth);
    splash(player, old_depth);

    if (player->water_depth == DEPTH_HEAD) {
        if (old_depth != DEPTH_HEAD)
            play_sound(player, CHANNEL_BODY, "player/watr_un.wav");
        stay_under(player);
    } else {
        if (old_depth == DEPTH_HEAD)
            gasp(player);
        player->air_until = level.level_time + BREATH_SECONDS;
        player->dmg = DROWNING_STEP;
    }
    if (player->water_depth != DEPTH_DRY)
        sizzle(player, in_suit);
}

void P_FallingDamage(GameEntity* player)
{
    ClientRecord* client = player->client;
    if (!has_player_model(player) || player->movetype == MOVE_NOCLIP || is_held_by_grapple(client))
        return;

    const float lost = speed_lost(player);
    // At 600 units a second on dry ground the impact is 36, which makes a view kick of 18 and 3
    // points of damage.
    const float impact = lost * lost * IMPACT_SCALE * cushioning(player->water_depth);
    if (impact < AUDIBLE_IMPACT)
        return;
    if (impact < JOLTING_IMPACT) {
        player->s.event = EVENT_FOOTSTEP;
        return;
    }

    client->landkickvalue = std::min(impact / 2, STRONGEST_LANDING_KICK);
    client->landkicktime = level.level_time + LANDING_KICK_SECONDS;
    if (impact > HARMFUL_IMPACT)
        crash(player, impact);
    else
        player->s.event = EVENT_SHORT_FALL;
}

void cry_burning(GameEntity* player)
{
    play_sound(player, CHANNEL_VOICE, random_below(2) ? "player/burn1.wav" : "player/burn2.wav");
}
