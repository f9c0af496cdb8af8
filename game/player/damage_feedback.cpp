/*
 * Turns the blood, armor and power armor points gathered in the client into a flash of the status
 * bar, a pain animation, a cry, a tint and a kick of the view. P_DamageFeedback runs these steps
 * in order and then zeroes the counters they share, so that the same blow is not shown twice. The
 * tint and the kick are only stored in the client here, for the later steps that work out the
 * view.
 */
#include "game/player/damage_feedback.h"

#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/player/animation.h"
#include "game/player/view.h"
#include "game/player/world_effects.h"

#include <algorithm>

namespace {

// The bits of STAT_HITFLASH.
constexpr std::int16_t HITFLASH_HEALTH = 1;
constexpr std::int16_t HITFLASH_ARMOR = 2;

constexpr Vec3 POWER_ARMOR_COLOUR{0, 1, 0};
constexpr Vec3 ARMOR_COLOUR{1, 1, 1};
constexpr Vec3 BLOOD_COLOUR{1, 0, 0};

constexpr float LEAST_SEVERITY = 10; // points: a scratch is shown as this much
constexpr float ALPHA_PER_POINT = 0.01F;
constexpr float FAINTEST_ALPHA = 0.2F;
constexpr float DEEPEST_ALPHA = 0.6F;
constexpr float STRONGEST_KICK = 50;
constexpr float DEGREES_PER_KICK = 0.3F;
constexpr float CRY_PAUSE = 0.7F; // seconds

bool is_protected(const GameEntity* player)
{
    return (player->flags & ENTFLAG_GODMODE) || still_running(player->client->invulend);
}

void flash_status_bar(const GameEntity* player)
{
    ClientRecord* client = player->client;
    std::int16_t& flash = client->ps.stats[STAT_HITFLASH];
    // A plain assignment, so the bits of the last frame go and a frame without damage ends the
    // flash.
    flash = client->dmgblood != 0 ? HITFLASH_HEALTH : 0;
    if (client->dmgarmor != 0 && !is_protected(player))
        flash |= HITFLASH_ARMOR;
}

void cry_out(GameEntity* player)
{
    if (level.level_time <= player->next_pain_time || is_protected(player))
        return;
    // Set before the burning case branches off, so both kinds of cry share one pause.
    player->next_pain_time = level.level_time + CRY_PAUSE;
    if (level.level_time < player->burn_until) {
        cry_burning(player);
        return;
    }
    // One of four bands: health 60 gives 60 / 25 = 2 and so 75, health 24 gives 25, and 75 or more
    // gives 100. The clamp keeps a negative health in the lowest band.
    const int health_band = 25 * (std::clamp(player->health / 25, 0, 3) + 1);
    play_sound(player, CHANNEL_VOICE, va("*pain%i_%i.wav", health_band, 1 + random_below(2)));
}

void tint_view(ClientRecord* client, float total, float severity)
{
    const auto share = [total](int points) { return static_cast<float>(points) / total; };
    // Adds to the alpha that is still there. From 0, a blow of 3 points counts as 10 and gives
    // 0.1, which is raised to 0.2; one of 30 gives 0.3; from 60 on it stays at 0.6.
    client->dmgalpha = std::clamp(std::max(client->dmgalpha, 0.0F) + severity * ALPHA_PER_POINT,
                                  FAINTEST_ALPHA, DEEPEST_ALPHA);
    // The three shares add up to 1. The caller has ruled out a total of 0, by which they would be
    // divided.
    client->dmgcolor = POWER_ARMOR_COLOUR * share(client->dmgpowerarmor) +
                       ARMOR_COLOUR * share(client->dmgarmor) + BLOOD_COLOUR * share(client->dmgblood);
}

// The weaker the player, the harder a blow throws its view.
void kick_view(const GameEntity* player, const Axes& aim, float severity)
{
    ClientRecord* client = player->client;
    if (client->dmgknockback == 0 || player->health <= 0)
        return;

    // A knockback of 20 is felt as 20 at health 100 and as 40 at health 50. The cap of 50 keeps
    // either turn within 15 degrees.
    const float felt =
        std::abs(static_cast<float>(client->dmgknockback)) * 100 / static_cast<float>(player->health);
    const float kick = std::min(std::max(felt, severity / 2), STRONGEST_KICK);
    const Vec3 towards_blow = normalized(client->dmgorigin - player->s.origin);
    client->dmgroll = kick * DotProduct(towards_blow, aim.right) * DEGREES_PER_KICK;
    client->dmgpitch = -kick * DotProduct(towards_blow, aim.forward) * DEGREES_PER_KICK;
    client->dmgkicktime = level.level_time + DAMAGE_KICK_SECONDS;
}

} // namespace

void P_DamageFeedback(GameEntity* player, const Axes& aim)
{
    // Stands before the early return, which would otherwise leave an old flash on.
    flash_status_bar(player);

    ClientRecord* client = player->client;
    const float total = static_cast<float>(client->dmgblood) + static_cast<float>(client->dmgarmor) +
                        static_cast<float>(client->dmgpowerarmor);
    if (total == 0)
        return;

    const float severity = std::max(total, LEAST_SEVERITY);
    start_pain_animation(player);
    cry_out(player);
    tint_view(client, total, severity);
    kick_view(player, aim, severity);
    client->dmgblood = client->dmgarmor = client->dmgpowerarmor = client->dmgknockback = 0;
}
