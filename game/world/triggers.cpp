/*
 * Spawns trigger volumes and the brushless relays, counters and key locks that fire targets.
 * InitTrigger gives the volumes their brush and touch function; whether they can be touched
 * depends on their solidity, which some uses switch. Triggers that fire go through multi_trigger
 * or call G_UseTargets themselves, and either may free the entity. In multi_trigger a nonzero
 * think_time means that the trigger is still waiting, and a wait of 0 or less means that it fires
 * just once.
 */
#include "game/world/triggers.h"

#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/sound.h"
#include "game/core/targets.h"
#include "game/items/table.h"
#include "game/world/setup.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint32_t MULTI_MONSTERS = 1;
constexpr std::uint32_t MULTI_NO_PLAYERS = 2;
constexpr std::uint32_t MULTI_START_OFF = 4;
constexpr std::uint32_t ONCE_OLD_START_OFF = 1; // what older maps mean by this bit

constexpr std::uint32_t COUNTER_NO_MESSAGES = 1;
constexpr std::uint32_t PUSH_ONCE = 1;

constexpr std::uint32_t HURT_START_OFF = 1;
constexpr std::uint32_t HURT_TOGGLE = 2;
constexpr std::uint32_t HURT_SILENT = 4;
constexpr std::uint32_t HURT_NO_PROTECTION = 8;
constexpr std::uint32_t HURT_SLOW = 16;

// By the key "sounds", from 1 on.
constexpr const char* MULTI_NOISES[] = {"misc/secret.wav", "misc/talk.wav", "misc/trigger1.wav"};

constexpr const char* SOUND_KEY_MISSING = "misc/keytry.wav";
constexpr const char* SOUND_KEY_USED = "misc/keyuse.wav";
constexpr const char* SOUND_WIND = "misc/windfly.wav";

// How far below 0 the dot product of two directions made of rounded sines and cosines can be when they
// stand at a right angle: a few float steps. The least real turn past it, one step of a view angle (a
// 65536th of a turn), gives 1e-4.
constexpr float RIGHT_ANGLE_ROUNDING = 1e-6F;

constexpr float KEY_MESSAGE_INTERVAL = 5; // seconds
constexpr float WIND_INTERVAL = 1.5F;     // seconds
constexpr int MAX_CUBES = 8;

// Makes an unseen volume of the entity's brush. False when it has none, and was freed.
[[nodiscard]] bool InitTrigger(GameEntity* self, Saved<Touch> touch, bool is_on = true)
{
    if (!set_brush_model(self))
        return false;
    // Zero angles leave movedir as it is. If that is zero, the dot product in Touch_Multi is 0 and
    // every facing passes.
    if (!self->s.angles.is_zero())
        self->movedir = G_SetMovedir(self->s.angles);
    // While it is not solid nothing can touch it. It is turned on later by changing this and
    // linking again.
    self->solid = is_on ? SOLIDITY_TRIGGER : SOLIDITY_NONE;
    self->svflags = SVFLAG_NOCLIENT;
    self->touch = touch;
    gi.linkentity(self);
    return true;
}

void multi_wait(GameEntity* self)
{
    // This is all it takes to arm the trigger again, as multi_trigger refuses while think_time is
    // set.
    self->think_time = 0;
}

void multi_trigger(GameEntity* self, GameEntity* activator)
{
    // Updated even when the trigger is still waiting and does not fire.
    self->activator = activator;
    if (self->think_time != 0)
        return;
    G_UseTargets(self, activator);
    if (!self->inuse)
        return;

    // A wait of 0.2 arms it again after that time, while -1 makes this firing its last.
    if (self->wait > 0) {
        set_think(self, saved<multi_wait>, self->wait);
    } else {
        // It is freed a frame later and not here, since this may run inside a touch, while the
        // engine is still working with the entity. Without a touch function it cannot be set off
        // by contact until then.
        self->touch = nullptr;
        free_after(self, FRAME_TIME);
    }
}

void Use_Multi(GameEntity* self, GameEntity*, GameEntity* activator)
{
    multi_trigger(self, activator);
}

void Touch_Multi(GameEntity* self, GameEntity* other, const Contact&)
{
    const bool counts = is_player(other) ? !(self->spawnflags & MULTI_NO_PLAYERS)
                                         : is_monster(other) && (self->spawnflags & MULTI_MONSTERS);
    // At a right angle it counts as facing.
    if (counts && DotProduct(forward_of(other->s.angles), self->movedir) >= -RIGHT_ANGLE_ROUNDING)
        multi_trigger(self, other);
}

void trigger_enable(GameEntity* self, GameEntity*, GameEntity*)
{
    // The first use only turns the trigger on. From the second use on, it fires. Linking again
    // makes the engine take note of the new solidity.
    self->solid = SOLIDITY_TRIGGER;
    self->use = saved<Use_Multi>;
    gi.linkentity(self);
}

void trigger_relay_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    G_UseTargets(self, activator);
}

// In coop every player has a copy of each cube. The lock takes all copies of the holder's first.
void spend_shared_cube(const ClientPersistent& holder)
{
    // Picks the holder's lowest cube: a mask of 6 (binary 110) has one trailing zero and gives bit
    // 2. For an empty mask countr_zero returns the full width of the type. The bound then makes it
    // bit 8, past the eight cubes, and keeps the shift in range.
    const std::uint32_t cube = 1U << std::min(std::countr_zero(holder.cubemask), MAX_CUBES);
    for (GameEntity* player : active_players()) {
        ClientPersistent& pers = player->client->pers;
        if (!(pers.cubemask & cube))
            continue;
        pers.cubemask &= ~cube;
        // The mask and the count go down together, and the count stops at 0.
        pers.inventory[ITEMID_POWER_CUBE] = std::max(pers.inventory[ITEMID_POWER_CUBE] - 1, 0);
    }
}

void spend_key(ClientPersistent& holder, ItemId key)
{
    // Outside coop one key is spent from the holder alone.
    if (!coop) {
        --holder.inventory[key];
    } else if (key == ITEMID_POWER_CUBE) {
        spend_shared_cube(holder);
    } else {
        // In coop an ordinary key opens one lock for the whole team, so all players lose every
        // copy of it.
        for (GameEntity* player : active_players())
            player->client->pers.inventory[key] = 0;
    }
}

void ask_for_key(GameEntity* self, GameEntity* player)
{
    // The time is kept on the trigger, so one player's message also holds back those for other
    // players.
    if (level.level_time < self->next_touch_time)
        return;
    self->next_touch_time = level.level_time + KEY_MESSAGE_INTERVAL;
    gi.centerprintf(player, "You need the %s", self->item->display_name);
    play_sound(player, CHANNEL_AUTO, SOUND_KEY_MISSING);
}

void trigger_key_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    if (!self->item || !is_player(activator))
        return;
    const ItemId key = index_of(self->item);
    // Must be checked before spending, since outside coop spend_key subtracts without a lower
    // bound.
    if (!activator->client->pers.inventory[key]) {
        ask_for_key(self, activator);
        return;
    }
    play_sound(activator, CHANNEL_AUTO, SOUND_KEY_USED);
    spend_key(activator->client->pers, key);
    // Once unlocked it stays so. Clearing this before the targets fire keeps them from using the
    // lock again.
    self->use = nullptr;
    G_UseTargets(self, activator);
}

void trigger_counter_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    // At 0 the count is complete, and further uses do nothing.
    if (self->count == 0)
        return;
    // A map may start it below 0: then it counts on down, silently, and never completes.
    self->count = stepped(self->count, -1);
    if (self->count < 0)
        return;
    // Starting from 3, the uses say "2 more to go...", "1 more to go..." and "Sequence
    // completed!".
    if (!(self->spawnflags & COUNTER_NO_MESSAGES) && is_real_activator(activator)) {
        if (self->count > 0)
            gi.centerprintf(activator, "%i more to go...", self->count);
        else
            gi.centerprintf(activator, "Sequence completed!");
        play_sound(activator, CHANNEL_AUTO, "misc/talk1.wav");
    }
    // The spawn function has set wait to -1, so this fires the targets and then has the counter
    // freed.
    if (self->count == 0)
        multi_trigger(self, activator);
}

void ride_the_wind(GameEntity* player)
{
    player->client->prevvelocity = player->velocity; // or the sudden change would count as a fall
    // The push touches the player again and again while it carries them. This keeps the sound from
    // starting anew each time.
    if (player->next_fly_sound_time >= level.level_time)
        return;
    player->next_fly_sound_time = level.level_time + WIND_INTERVAL;
    play_sound(player, CHANNEL_AUTO, SOUND_WIND);
}

void trigger_push_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    // Grenades are pushed whatever their health, other things only while alive.
    if (other->health > 0 || is_class(other, "grenade")) {
        // Sets the velocity outright, so the former motion is lost. The default speed of 1000
        // gives 10000 units a second.
        other->velocity = self->movedir * (self->speed * 10);
        if (is_player(other))
            ride_the_wind(other);
    }
    if (self->spawnflags & PUSH_ONCE)
        G_FreeEdict(self);
}

// Its time_mark is when it may hurt again.
void hurt_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    // Sums of tenths are not exact, and the excess must not cost a frame.
    if (other->takes_damage == TAKEDMG_NO || self->time_mark > level.level_time + FRAME_TIME / 2)
        return;
    // Touched at 1.0 with frames of 0.1, the mark is 1.1, and the touch at 1.1 hurts again. With
    // HURT_SLOW the mark is 2.0. The mark belongs to the trigger and not to the one it hurts.
    self->time_mark = level.level_time + (self->spawnflags & HURT_SLOW ? 1 : FRAME_TIME);
    // Damage can come every frame, but the sound is limited to one frame in each second.
    if (!(self->spawnflags & HURT_SILENT) && level.frame_number % FRAMES_PER_SECOND == 0)
        play_sound(other, CHANNEL_AUTO, self->noise_sound);
    T_Damage(other, {.inflictor = self,
                     .attacker = self,
                     .point = other->s.origin,
                     .damage = self->dmg,
                     .knockback = self->dmg,
                     .flags = self->spawnflags & HURT_NO_PROTECTION ? DMGFLAG_NO_PROTECTION : 0,
                     .means = mod_trigger_hurt});
}

void hurt_use(GameEntity* self, GameEntity*, GameEntity*)
{
    self->solid = self->solid == SOLIDITY_NONE ? SOLIDITY_TRIGGER : SOLIDITY_NONE;
    gi.linkentity(self);
}

void trigger_gravity_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    // The scale stays with the entity after it leaves: nothing here sets it back.
    other->gravity_scale = self->gravity_scale;
}

// The z of its movedir is the upward speed.
void trigger_monsterjump_touch(GameEntity* self, GameEntity* other, const Contact&)
{
    // Corpses are left where they lie, and monsters that fly or swim have no need to jump.
    if (!is_monster(other) || (other->svflags & SVFLAG_DEADMONSTER) ||
        (other->flags & (ENTFLAG_FLY | ENTFLAG_SWIM)))
        return;

    // In the air too, so that it clears a ledge.
    other->velocity.x = self->movedir.x * self->speed;
    other->velocity.y = self->movedir.y * self->speed;
    // The upward speed is given only on leaving the ground. Otherwise each touch in the air would
    // lift the monster again.
    if (other->groundentity) {
        other->groundentity = nullptr;
        other->velocity.z = self->movedir.z;
    }
}

} // namespace

void SP_trigger_multiple(GameEntity* self)
{
    const bool starts_off = self->spawnflags & MULTI_START_OFF;
    if (!InitTrigger(self, saved<Touch_Multi>, !starts_off))
        return;
    // The key counts from 1 and the array from 0: sounds 1 gives the first noise. Other values
    // leave noise_sound alone.
    if (self->sounds >= 1 && self->sounds <= std::ssize(MULTI_NOISES))
        self->noise_sound = gi.soundindex(MULTI_NOISES[self->sounds - 1]);
    default_to(self->wait, 0.2F);
    self->use = starts_off ? saved<trigger_enable> : saved<Use_Multi>;
}

void SP_trigger_once(GameEntity* self)
{
    const bool has_old_flag = self->spawnflags & ONCE_OLD_START_OFF;
    // The bit must be moved, because SP_trigger_multiple reads it as MULTI_MONSTERS: spawn flags 3
    // become 6.
    if (has_old_flag)
        self->spawnflags = (self->spawnflags & ~ONCE_OLD_START_OFF) | MULTI_START_OFF;
    // Set before the shared setup, which would turn a wait of 0 into 0.2 and make the trigger
    // repeat.
    self->wait = -1;
    SP_trigger_multiple(self);
    // The shared setup frees a trigger that has no brush.
    if (has_old_flag && self->inuse)
        gi.dprintf("fixed TRIGGERED flag on %s at %s\n", self->classname, vtos(box_centre(self)));
}

void SP_trigger_relay(GameEntity* self)
{
    self->use = saved<trigger_relay_use>;
}

void SP_trigger_key(GameEntity* self)
{
    const char* place = vtos(self->s.origin);
    // On each of the failures here the entity stays on the map without a use function, so the lock
    // cannot be opened.
    if (!st.item) {
        gi.dprintf("no key item for trigger_key at %s\n", place);
        return;
    }
    self->item = FindItemByClassname(st.item);
    if (!self->item) {
        gi.dprintf("item %s not found for trigger_key at %s\n", st.item, place);
    } else if (!self->target) {
        gi.dprintf("%s at %s has no target\n", self->classname, place);
    } else {
        precache_sounds({SOUND_KEY_MISSING, SOUND_KEY_USED});
        self->use = saved<trigger_key_use>;
    }
}

void SP_trigger_counter(GameEntity* self)
{
    self->wait = -1;
    default_to(self->count, 2);
    self->use = saved<trigger_counter_use>;
}

void SP_trigger_always(GameEntity* self)
{
    self->delay = std::max(self->delay, 2 * FRAME_TIME); // its targets must be ready first
    // With no delay from the map it is 0.2 seconds by now, so the targets are fired later and not
    // within this call. The entity is its own activator.
    G_UseTargets(self, self);
}

void SP_trigger_push(GameEntity* self)
{
    if (!InitTrigger(self, saved<trigger_push_touch>))
        return;
    precache_sounds({SOUND_WIND});
    default_to(self->speed, 1000);
}

void SP_trigger_hurt(GameEntity* self)
{
    if (!InitTrigger(self, saved<hurt_touch>, !(self->spawnflags & HURT_START_OFF)))
        return;
    self->noise_sound = gi.soundindex("world/electro.wav");
    default_to(self->dmg, 5);
    // Without this flag a use cannot switch the trigger.
    if (self->spawnflags & HURT_TOGGLE)
        self->use = saved<hurt_use>;
}

void SP_trigger_gravity(GameEntity* self)
{
    // The key is still text at this point, so a missing one can be told from a gravity of "0",
    // which is accepted.
    if (!st.gravity)
        reject(self, "without gravity set");
    else if (InitTrigger(self, saved<trigger_gravity_touch>))
        self->gravity_scale = parse_float(st.gravity);
}

void SP_trigger_monsterjump(GameEntity* self)
{
    // A yaw of 360 is the same heading as 0 but is not zero, so InitTrigger works out a direction
    // from it.
    default_to(self->s.angles[YAW], 360); // zero angles would give it no direction
    if (!InitTrigger(self, saved<trigger_monsterjump_touch>))
        return;
    default_to(self->speed, 200);
    // Must follow InitTrigger, which writes the whole of movedir. The height is a speed straight
    // up and is not multiplied by the speed key.
    self->movedir.z = static_cast<float>(st.height ? st.height : 200);
}
