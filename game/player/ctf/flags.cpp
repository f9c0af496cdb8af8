/*
 * Takes a flag from its base to a carrier, to the ground and back again. The base entity stays in
 * the world while its flag is away, merely hidden, and so goes on marking the base. Carrying is a
 * count in the player's inventory, and a flag lost at death is a second entity of the same class,
 * which is_dropped tells from the first. CTFPickup_Flag decides what a touch means, and
 * CTFResetFlag ends every trip by freeing the dropped entities and showing the base one.
 */
#include "game/player/ctf/flags.h"
#include "game/items/table.h"

#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/holdings.h"
#include "game/items/placement.h"
#include "game/player/ctf/bonuses.h"
#include "game/player/ctf/sides.h"
#include "game/player/ctf/teams.h"

namespace {

constexpr int FRAME_FIRST_WAVE = 173;
constexpr int WAVE_FRAMES = 16;

// Seconds after a flag was dropped.
constexpr float RETURN_DELAY = 30;
constexpr float DROPPER_IGNORED_TIME = 2;

void announce(const GameEntity* player, const char* deed, const Side* side)
{
    gi.bprintf(PRINTLEVEL_HIGH, "%s %s the %s flag!\n", player->client->pers.playername, deed, side->name);
}

void play_fanfare(GameEntity* flag, const char* name)
{
    play_sound(flag, CHANNEL_VOICE | CHANNEL_TO_ALL | CHANNEL_RELIABLE, name, ATTENUATION_NONE);
}

// Only the frames that wave are shown, also from the frame 0 that a new flag starts on.
void CTFFlagAnimate(GameEntity* flag)
{
    if (flag->solid != SOLIDITY_NONE) {
        // The waving frames are 173 to 188, and 188 leads to 16 % 16 = 0, back to 173. A new flag
        // at frame 0 gives -172 % 16 = -12, since the remainder keeps its sign, and adding 16
        // makes it 4, frame 177.
        const int step = (flag->s.frame - FRAME_FIRST_WAVE + 1) % WAVE_FRAMES;
        flag->s.frame = FRAME_FIRST_WAVE + (step < 0 ? step + WAVE_FRAMES : step);
    }
    think_again(flag);
}

void CTFResetFlag(const Side* side)
{
    for (GameEntity* flag : entities_of_class(side->flag_classname)) {
        if (is_dropped(flag)) {
            G_FreeEdict(flag);
            continue;
        }
        // Brings back a base flag that was hidden when it was taken. It is linked again after the
        // change of solidity, so that the engine notices it for touches.
        flag->svflags &= ~SVFLAG_NOCLIENT;
        flag->solid = SOLIDITY_TRIGGER;
        gi.linkentity(flag);
        flag->s.event = EVENT_ITEM_RESPAWN;
    }
}

void CTFResetFlags()
{
    for (const Side* side : SIDES)
        CTFResetFlag(side);
}

void CTFDroppedFlagTouch(GameEntity* flag, GameEntity* other, const Contact& contact)
{
    // The time left until the automatic return shows the flag's age. Dropped at 100, it is due at
    // 130: at 101.5 there are 28.5 seconds left, more than 28, and the dropper is ignored, while
    // at 103 it may touch the flag. Other players need not wait.
    const bool just_dropped = flag->think_time - level.level_time > RETURN_DELAY - DROPPER_IGNORED_TIME;
    if (other != flag->owner || !just_dropped)
        Touch_Item(flag, other, contact);
}

void take(GameEntity* flag, GameEntity* player, const Side* side)
{
    announce(player, "got", side);
    count_held(player, side->flag) = 1;
    player->client->resp.flagpickuptime = level.level_time;
    // The base flag is only hidden, because base_flag and CTFResetFlag still have to find it.
    if (!is_dropped(flag))
        keep_hidden(flag);
}

void recover(GameEntity* flag, GameEntity* player, const Side* side)
{
    announce(player, "returned", side);
    award_flag_return(player);
    // Played before the reset, which frees the dropped flag that the sound comes from.
    play_fanfare(flag, "ctf/flagret.wav");
    CTFResetFlag(side);
}

void capture(GameEntity* own_flag, GameEntity* player, const Side* side)
{
    announce(player, "captured", enemy_of(side));
    count_held(player, enemy_of(side)->flag) = 0;
    ctfgame.lastcapturetime = level.level_time;
    // The scoring side is stored, not the one that lost its flag; the HUD blinks by it.
    ctfgame.lastcaptureteam = side->team;
    ++(ctfgame.*side->captures);
    play_fanfare(own_flag, "ctf/flagcap.wav");
    award_capture(player);
    CTFResetFlags();
}

// The team whose flag the player carries, or null.
const Side* robbed_side(const GameEntity* player)
{
    for (const Side* side : SIDES) {
        if (carries_flag_of(player, side))
            return side;
    }
    return nullptr;
}

} // namespace

const Side* side_of_flag(const GameEntity* ent)
{
    for (const Side* side : SIDES) {
        if (is_class(ent, side->flag_classname))
            return side;
    }
    return nullptr;
}

GameEntity* base_flag(const Side* side)
{
    // A hidden flag is found as well, so the place of the base is known while its flag is away.
    for (GameEntity* flag : entities_of_class(side->flag_classname)) {
        if (!is_dropped(flag))
            return flag;
    }
    return nullptr;
}

bool carries_flag_of(const GameEntity* player, const Side* side)
{
    return player->client->pers.inventory[side->flag] != 0;
}

const GameEntity* carrier_of(const Side* side)
{
    for (const GameEntity* player : active_players()) {
        if (carries_flag_of(player, side))
            return player;
    }
    return nullptr;
}

bool let_movers_through(GameEntity* ent)
{
    if (!side_of_flag(ent) || is_dropped(ent))
        return false;
    // Pushers pass by whatever does not move by itself. The base was set on the floor once and for all.
    ent->movetype = MOVE_NONE;
    return true;
}

void CTFFlagSetup(GameEntity* flag)
{
    make_touchable_item(flag);
    // A flag stuck in something solid is removed, which leaves its side without a base flag unless
    // the map has another.
    if (!lower_to_floor(flag)) {
        gi.dprintf("CTFFlagSetup: %s startsolid at %s\n", flag->classname, vtos(flag->s.origin));
        G_FreeEdict(flag);
        return;
    }
    gi.linkentity(flag);
    set_think(flag, saved<CTFFlagAnimate>);
}

bool CTFPickup_Flag(GameEntity* flag, GameEntity* player)
{
    const Side* side = side_of_flag(flag);
    if (!side)
        return false;
    // True tells the caller that the flag went with the player. Touching the flag of one's own
    // side gives false: a dropped one goes home, one at its base completes a capture if the player
    // carries the enemy's, and otherwise nothing happens.
    if (side != side_of(player)) {
        take(flag, player, side);
        return true;
    }

    if (is_dropped(flag))
        recover(flag, player, side);
    else if (carries_flag_of(player, enemy_of(side)))
        capture(flag, player, side);
    return false;
}

// Refuses with one of two messages, and the flag stays in the inventory.
void CTFDrop_Flag(GameEntity* player, const ItemDef*)
{
    gi.cprintf(player, PRINTLEVEL_HIGH, "%s",
               random_below(2) ? "Only lusers drop flags.\n" : "Winners don't drop flags.\n");
}

void CTFDeadDropFlag(GameEntity* player)
{
    const Side* side = robbed_side(player);
    if (!side)
        return;

    GameEntity* flag = Drop_Item(player, item_def(side->flag));
    flag->touch = saved<CTFDroppedFlagTouch>;
    set_think(flag, saved<CTFDroppedFlagReturn>, RETURN_DELAY);
    // Without this the dead player would still pass for the carrier in carrier_of, while the flag
    // already lies on the ground.
    count_held(player, side->flag) = 0;
    announce(player, "lost", side);
}

void CTFDroppedFlagReturn(GameEntity* flag)
{
    // Looked up before the reset, which frees this very flag. The message after it uses only the
    // side.
    const Side* side = side_of_flag(flag);
    if (!side)
        return;
    CTFResetFlag(side);
    gi.bprintf(PRINTLEVEL_HIGH, "The %s flag has returned!\n", side->name);
}

void CTFEffects(GameEntity* player)
{
    // Cleared on each call, so that the flag model disappears once the player has lost or
    // delivered the flag.
    player->s.modelindex3 = 0;
    if (const Side* side = robbed_side(player)) {
        const ItemDef* flag = item_def(side->flag);
        player->s.effects |= flag->world_effects;
        player->s.modelindex3 = gi.modelindex(flag->world_model_file);
    }
}
