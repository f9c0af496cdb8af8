#include "game/items/weapons/state_machine.h"

#include "game/core/cvars.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/weapons/firing.h"
#include "game/items/weapons/magazine.h"
#include "game/items/weapons/switching.h"
#include "game/player/animation.h"
#include "game/player/ctf/techs.h"

namespace {

constexpr int MEAN_PAUSE = 16; // steps

// The player model puts its weapon away by playing a pain animation backwards, to end as the gun is down.
constexpr PlayerAnimation PUT_AWAY{66, 62};
constexpr PlayerAnimation DUCKED_PUT_AWAY{173, 169};
constexpr int PUT_AWAY_FRAMES = 4;

void animate_put_away(GameEntity* player)
{
    start_animation(player, ANIMPRIORITY_REVERSE, is_ducked(player) ? DUCKED_PUT_AWAY : PUT_AWAY);
}

void run_weapon(GameEntity* player)
{
    const ItemDef* weapon = player->client->pers.weapon;
    if (weapon && weapon->on_weapon_frame)
        weapon->on_weapon_frame(player);
}

void step_lowering(GameEntity* player, const GunFrames& frames)
{
    const int frames_left = frames.deactivate_last - gun_frame(player);
    if (frames_left == 0) {
        ChangeWeapon(player);
        return;
    }
    if (frames_left == PUT_AWAY_FRAMES)
        animate_put_away(player);
    advance_gun(player);
}

void step_raising(GameEntity* player, const GunFrames& frames)
{
    if (gun_frame(player) == frames.activate_last || !changeframes) {
        player->client->weapstate = WEAPSTATE_READY;
        set_gun_frame(player, frames.idle_first());
    } else {
        advance_gun(player);
    }
}

void begin_switch(GameEntity* player, const GunFrames& frames)
{
    if (changeframes) {
        player->client->weapstate = WEAPSTATE_DROPPING;
        set_gun_frame(player, frames.deactivate_first());
    } else {
        ChangeWeapon(player);
        run_weapon(player);
    }
    if (frames.deactivate_last - frames.deactivate_first() < PUT_AWAY_FRAMES)
        animate_put_away(player);
}

void step_idling(GameEntity* player, const GunFrames& frames)
{
    if (gun_frame(player) == frames.idle_last)
        set_gun_frame(player, frames.idle_first());
    else if (!lingers(player, frames.pauses))
        advance_gun(player);
}

void play_powerup_sounds(GameEntity* player)
{
    if (!CTFApplyStrengthSound(player) && still_running(player->client->quadend))
        play_sound(player, CHANNEL_ITEM, "items/damage3.wav");
    CTFApplyHasteSound(player);
}

void step_firing(GameEntity* player, const GunFrames& frames, FrameSet fire_frames, Think* fire)
{
    if (fire_frames.contains(gun_frame(player))) {
        play_powerup_sounds(player);
        fire(player);
    } else {
        advance_gun(player);
    }
    if (gun_frame(player) == frames.idle_first() + 1)
        player->client->weapstate = WEAPSTATE_READY;
}

// False when the weapon will not fire.
bool begin_firing(GameEntity* player, const GunFrames& frames)
{
    if (player->client->turretstate != TURRET_NONE)
        return false;
    if (!has_ammo_for_shot(player)) {
        answer_no_ammo(player);
        return false;
    }
    player->client->weapstate = WEAPSTATE_FIRING;
    set_gun_frame(player, frames.fire_first());
    animate_attack(player);
    return true;
}

void Weapon_GenericStep(GameEntity* player, const GunFrames& frames, FrameSet fire_frames, Think* fire)
{
    const WeaponState state = player->client->weapstate;
    if (state == WEAPSTATE_DROPPING)
        step_lowering(player, frames);
    else if (state == WEAPSTATE_ACTIVATING)
        step_raising(player, frames);
    else if (state == WEAPSTATE_FIRING)
        // NOLINTNEXTLINE(bugprone-branch-clone): a shot goes on as it begins, below
        step_firing(player, frames, fire_frames, fire);
    else if (player->client->newweapon)
        begin_switch(player, frames);
    else if (!take_attack(player))
        step_idling(player, frames);
    else if (begin_firing(player, frames))
        step_firing(player, frames, fire_frames, fire);
}

} // namespace

void Think_Weapon(GameEntity* player)
{
    ClientRecord* client = player->client;
    is_quad = still_running(client->quadend);
    is_silenced = client->silencedshots != 0 ? FLASH_SILENCED : 0;

    if (player->health < 1) {
        client->newweapon = nullptr;
        ChangeWeapon(player);
    }
    run_weapon(player);
}

void Weapon_Generic(GameEntity* player, const GunFrames& frames, FrameSet fire_frames, Think* fire)
{
    if (!can_wield(player))
        return;
    const ClientRecord* client = player->client;
    const WeaponState state = client->weapstate;
    const ItemDef* weapon = client->pers.weapon;
    Weapon_GenericStep(player, frames, fire_frames, fire);

    const bool unchanged = client->weapstate == state && client->pers.weapon == weapon;
    if (CTFApplyHaste(player) && unchanged && can_wield(player))
        Weapon_GenericStep(player, frames, fire_frames, fire);
}

bool take_attack(GameEntity* player)
{
    const bool pressed = player->client->pressedbuttons & BUTTON_ATTACK;
    player->client->pressedbuttons &= ~std::uint32_t{BUTTON_ATTACK};
    return pressed || attack_held(player);
}

bool lingers(const GameEntity* player, FrameSet pauses)
{
    return pauses.contains(gun_frame(player)) && random_below(MEAN_PAUSE) != 0;
}
