/*
 * Mixes a player's screen tint anew on each call of SV_CalcBlend and does the frame's work that
 * goes with it: jet fuel, warning sounds, the kicks from beans and the fading of flashes.
 * SV_AddBlend lays each tint over the ones before, from the surroundings up to the flashes, so the
 * order of the calls decides what covers what. Times are end frames measured against
 * level.frame_number. Sounds and blinking depend on exact remainders of the frames left, so the
 * code counts on one run per player and frame.
 */
#include "game/player/blend.h"

#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/jetpack.h"
#include "game/player/inventory.h"
#include "game/player/view.h"

#include <algorithm>

namespace {

struct Tint {
    Vec3 colour;
    float alpha;
};

constexpr Vec3 WHITE{1, 1, 1};
constexpr Vec3 PICKUP_COLOUR{0.85F, 0.7F, 0.3F};
constexpr Tint LAVA_TINT{{1, 0.3F, 0}, 0.6F};
constexpr Tint SLIME_TINT{{0, 0.1F, 0.05F}, 0.6F};
constexpr Tint WATER_TINT{{0.5F, 0.3F, 0.2F}, 0.4F};
constexpr Tint LOW_FUEL_TINT{WHITE, 0.08F};
constexpr Tint GOGGLES_TINT{{1, 0, 0}, 0.2F};

// Taken off the alpha every frame.
constexpr float DAMAGE_FADE = 0.06F;
constexpr float PICKUP_FADE = 0.1F;

// All in frames.
constexpr int WARNING_FRAMES = 30;
// Tested against the frames left, which gives four frames on and four off: the bit is set at 30 to
// 28, clear at 27 to 24 and set again at 23 to 20.
constexpr int BLINK_BIT = 4;
constexpr int LOW_FUEL = 40;
constexpr int JET_SOUND_PERIOD = 6;
constexpr int FUEL_WARNING_PERIOD = 10;
constexpr int CLOAK_HUM_PERIOD = 64;
constexpr int BEANS_PERIOD = 50;

struct Powerup {
    // A pointer to the member, so that one loop can read the end frame of each entry from
    // whichever client it is given.
    float ClientRecord::*end;
    Tint tint;
    const char* warning = nullptr;
};

// Only the first that runs is seen and heard.
constexpr Powerup POWERUPS[] = {
    {&ClientRecord::quadend, {{0, 0, 1}, 0.08F}, "items/damage2.wav"},
    {&ClientRecord::invulend, {{1, 1, 0}, 0.08F}, "items/protect2.wav"},
    {&ClientRecord::cloakend, {WHITE, 0.08F}},
    {&ClientRecord::enviroend, {{0, 1, 0}, 0.08F}, "items/airout.wav"},
    {&ClientRecord::breatherend, {{0.4F, 1, 0.4F}, 0.04F}, "items/airout.wav"},
    {&ClientRecord::steroidsend, {{1, 1, 0.4F}, 0.04F}},
};

// The new alpha covers a share of what was still clear: 0.2 over 0.6 gives 0.6 + 0.4 * 0.2 = 0.68,
// and the old colour keeps a weight of 0.6 / 0.68, about 0.88. The early return also keeps the
// division away from a zero alpha on an empty blend.
void SV_AddBlend(PlayerState& ps, Tint tint)
{
    if (tint.alpha <= 0)
        return;
    const auto [red, green, blue, old_alpha] = ps.blend;
    const float alpha = old_alpha + (1 - old_alpha) * tint.alpha;
    const float old_share = old_alpha / alpha;
    const Vec3 colour = Vec3{red, green, blue} * old_share + tint.colour * (1 - old_share);
    ps.blend = {colour.x, colour.y, colour.z, alpha};
}

// For what has something to do on the frame on which it ends, too.
bool runs_or_ends_now(float end_frame)
{
    return end_frame != 0 && end_frame >= static_cast<float>(level.frame_number);
}

void blend_surroundings(const GameEntity* player)
{
    PlayerState& ps = player->client->ps;
    const std::uint32_t contents = point_contents(player->s.origin + ps.viewoffset);
    if (contents & CLIPMASK_LIQUID)
        ps.rdflags |= VIEWFLAG_UNDERWATER;

    // Solid shares the lava tint, so an eye inside a wall sees orange. For mixed contents the
    // first match wins.
    if (contents & (CONTENT_SOLID | CONTENT_LAVA))
        SV_AddBlend(ps, LAVA_TINT);
    else if (contents & CONTENT_SLIME)
        SV_AddBlend(ps, SLIME_TINT);
    else if (contents & CONTENT_WATER)
        SV_AddBlend(ps, WATER_TINT);
}

void burn_jet_fuel(GameEntity* player)
{
    ClientRecord* client = player->client;
    const int fuel = frames_left(client->jetfuelend);
    // The jetpack's inventory count is its fuel in frames. At zero the item is used up, and the
    // selection may still point at it.
    client->pers.inventory[ITEMID_JETPACK] = fuel;
    if (fuel == 0)
        ValidateSelectedItem(player);
    if (fuel % JET_SOUND_PERIOD == 0)
        play_sound(player, CHANNEL_AUTO, "hover/hovidle1.wav", ATTENUATION_NORMAL, 0.9F);

    if (fuel > LOW_FUEL)
        return;
    if (fuel % FUEL_WARNING_PERIOD == 0)
        play_sound(player, CHANNEL_ITEM, "items/protect.wav");
    // Unlike in powerup_shows, the tint is seen while the bit is clear: on at 40, off from 39 to
    // 36, on from 35 to 32.
    if (!(fuel & BLINK_BIT))
        SV_AddBlend(client->ps, LOW_FUEL_TINT);
}

void sound_cloak(GameEntity* player, int left)
{
    // Zero is a multiple of the period too, so this one test lets both the hum and the closing
    // sound through.
    if (left % CLOAK_HUM_PERIOD == 0)
        play_sound(player, CHANNEL_ITEM, left == 0 ? "cloak/off.wav" : "cloak/running.wav");
}

void blend_powerup(GameEntity* player)
{
    ClientRecord* client = player->client;
    for (const Powerup& powerup : POWERUPS) {
        const float end = client->*powerup.end;
        // The cloak is also let in on the frame on which it ends, or sound_cloak would never see
        // zero frames left.
        const bool is_cloak = powerup.end == &ClientRecord::cloakend;
        if (!(is_cloak ? runs_or_ends_now(end) : still_running(end)))
            continue;

        if (is_cloak)
            sound_cloak(player, frames_left(end));
        if (powerup.warning && frames_left(end) == WARNING_FRAMES)
            play_sound(player, CHANNEL_ITEM, powerup.warning);
        if (powerup_shows(end))
            SV_AddBlend(client->ps, powerup.tint);
        // Leaves even when the tint is in a dark phase of its blinking, so no later entry shines
        // through the gaps.
        return;
    }
}

void digest_beans(GameEntity* player)
{
    const int left = frames_left(player->client->beansend);
    // Has to come before the remainder test: 0 % 50 is 0 as well, and the player would be kicked
    // once more at the end.
    if (left == 0) {
        play_sound(player, CHANNEL_ITEM, random_fraction() > 0.5F ? "nubl/nubl_4.wav" : "nubl/nubl_5.wav");
        return;
    }
    if (left % BEANS_PERIOD != 0)
        return;

    player->velocity.z += 300 + 100 * random_fraction();
    // A player on the ground is taken off it and raised by a unit, so that it counts as airborne
    // and the upward speed can carry it.
    if (player->groundentity) {
        player->groundentity = nullptr;
        player->s.origin.z += 1;
    }
    const float pick = random_fraction();
    play_sound(player, CHANNEL_ITEM,
               pick < 0.33F   ? "nubl/nubl_1.wav"
               : pick < 0.66F ? "nubl/nubl_2.wav"
                              : "nubl/nubl_3.wav");
}

void blend_flashes(ClientRecord* client)
{
    SV_AddBlend(client->ps, {client->dmgcolor, client->dmgalpha});
    SV_AddBlend(client->ps, {PICKUP_COLOUR, client->pickupalpha});
    SV_AddBlend(client->ps, {WHITE, client->flashalpha});

    // Fading comes after the mixing, so a new flash is seen once at full strength: a damage alpha
    // of 0.2 shows as 0.2, 0.14, 0.08 and 0.02.
    client->dmgalpha = std::max(client->dmgalpha - DAMAGE_FADE, 0.0F);
    client->pickupalpha = std::max(client->pickupalpha - PICKUP_FADE, 0.0F);
    client->flashalpha -= client->flashfade;
    if (client->flashalpha < 0)
        client->flashalpha = client->flashfade = 0;
}

} // namespace

bool powerup_shows(float end_frame)
{
    const int left = frames_left(end_frame);
    // The last four frames, 3 to 0, have the bit clear, so the tint is already gone when the
    // powerup ends.
    return still_running(end_frame) && (left > WARNING_FRAMES || (left & BLINK_BIT));
}

void SV_CalcBlend(GameEntity* player)
{
    ClientRecord* client = player->client;
    // Without this reset the tints would pile up from frame to frame, and the two view flags,
    // which are only ever set further down, would stick.
    client->ps.blend = {};
    client->ps.rdflags &= ~(VIEWFLAG_UNDERWATER | VIEWFLAG_INFRARED);

    blend_surroundings(player);
    if (Jet_Active(player))
        burn_jet_fuel(player);
    blend_powerup(player);
    // Outside the table, so the goggles' tint mixes with that of a powerup. The infrared view
    // blinks along with it.
    if (powerup_shows(client->gogglesend)) {
        client->ps.rdflags |= VIEWFLAG_INFRARED;
        SV_AddBlend(client->ps, GOGGLES_TINT);
    }
    if (runs_or_ends_now(client->beansend))
        digest_beans(player);
    blend_flashes(client);
}
