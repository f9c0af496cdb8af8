/*
 * Spawns point entities that wait to be used and then play a sound, show an effect, explode,
 * shoot, spawn something, end the level or count a secret or goal. Most spawn functions fill in
 * missing keys and leave the entity hidden with a use function through await_use. The use function
 * does the work and often fires the entity's own targets, which may free the entity, so inuse is
 * tested before it is touched again. Cross-level triggers work through flags kept in game rather
 * than level: one entity sets them, and another tests them once after it spawns.
 */
#include "game/world/targets.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/core/spawn_table.h"
#include "game/core/targets.h"
#include "game/items/projectiles/bolt.h"
#include "game/player/intermission.h"
#include "game/world/explosives.h"
#include "game/world/setup.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr std::uint32_t SPEAKER_LOOP_ON = 1;
constexpr std::uint32_t SPEAKER_LOOP_OFF = 2;
constexpr std::uint32_t SPEAKER_RELIABLE = 4;
constexpr float SPEAKER_EVERYWHERE = -1; // a map's attenuation, as 0 stands for the default

constexpr std::uint32_t HELP_FIRST_TEXT = 1;
constexpr std::uint32_t CROSS_LEVEL_MASK = 0xFF;

constexpr float QUAKE_RUMBLE_INTERVAL = 0.5F; // seconds
constexpr float QUAKE_JOLT = 150;             // units a second, the most to either side
constexpr float QUAKE_REFERENCE_MASS = 100;   // is thrown up at exactly the quake's speed

// Overwrites svflags instead of adding to it, so flags that must last have to be set afterwards.
// It does not link the entity.
void await_use(GameEntity* self, Saved<Use> use)
{
    self->use = use;
    self->svflags = SVFLAG_NOCLIENT;
}

void Use_Target_Tent(GameEntity* self, GameEntity*, GameEntity*)
{
    show_effect(static_cast<TempEntity>(self->style), self->s.origin, those_seeing(self->s.origin));
}

void Use_Target_Speaker(GameEntity* self, GameEntity*, GameEntity*)
{
    if (self->spawnflags & (SPEAKER_LOOP_ON | SPEAKER_LOOP_OFF)) {
        // A looping speaker toggles: s.sound goes from the noise to 0 and back with each use. Both
        // flags make it loop, but only SPEAKER_LOOP_ON has it sounding from the start.
        self->s.sound = self->s.sound ? 0 : self->noise_sound;
        return;
    }
    const int channel = CHANNEL_VOICE | (self->spawnflags & SPEAKER_RELIABLE ? CHANNEL_RELIABLE : 0);
    play_sound_at(self->s.origin, self, channel, self->noise_sound, self->attenuation, self->volume);
}

void target_explosion_explode(GameEntity* self)
{
    show_effect(TEMP_EXPLOSION1, self->s.origin, those_hearing(self->s.origin));
    deal_blast(self, self->activator, mod_explosive);

    // The delay has been served already.
    const float delay = std::exchange(self->delay, 0.0F);
    G_UseTargets(self, self->activator);
    // Given back for the next use. With a delay of 3, each use brings the blast after 3 seconds
    // and the targets together with it, not 3 seconds later still.
    if (self->inuse)
        self->delay = delay;
}

void use_target_explosion(GameEntity* self, GameEntity*, GameEntity* activator)
{
    // Kept on the entity because a think receives nothing but the entity itself.
    self->activator = activator;
    if (self->delay == 0)
        target_explosion_explode(self);
    else
        set_think(self, saved<target_explosion_explode>, self->delay);
}

void use_target_changelevel(GameEntity* self, GameEntity* other, GameEntity* activator)
{
    // An intermission under way is not started again, and in single player a dead player cannot
    // leave. Slot 0 is the world, so the player is in slot 1.
    if (level.intermission_start != 0 || (single_player() && g_edicts[1].health <= 0))
        return;

    // Where exits are not allowed in deathmatch, whoever uses one is hurt instead: 100 max_health
    // gives 1000 damage. A use that comes from the world still ends the level.
    if (deathmatch && !dmflag(DMFLAG_ALLOW_EXIT) && other != world()) {
        T_Damage(other, {.inflictor = self,
                         .attacker = self,
                         .point = other->s.origin,
                         .damage = truncated(10.0 * other->max_health),
                         .knockback = 1000,
                         .means = mod_exit});
        return;
    }
    if (deathmatch && is_player(activator))
        gi.bprintf(PRINTLEVEL_HIGH, "%s exited the level.\n", activator->client->pers.playername);

    // A star in the map name marks a new unit, whose cross-level triggers start afresh. Just the
    // low eight bits are cleared: 0x105 becomes 0x100.
    const bool starts_new_unit = std::strchr(or_empty(self->map), '*');
    if (starts_new_unit)
        game.cross_level_flags &= ~CROSS_LEVEL_MASK;
    BeginIntermission(self);
}

// Secrets and goals are each found once.
void be_found(GameEntity* self, GameEntity* activator)
{
    // Cleared before the targets fire, so that a chain of targets leading back here cannot have it
    // found twice.
    self->use = nullptr;
    play_sound(self, CHANNEL_VOICE, self->noise_sound);
    G_UseTargets(self, activator);
    if (self->inuse)
        G_FreeEdict(self);
}

void use_target_secret(GameEntity* self, GameEntity*, GameEntity* activator)
{
    ++level.secrets_found;
    be_found(self, activator);
}

void use_target_goal(GameEntity* self, GameEntity*, GameEntity* activator)
{
    // The total was counted up by the spawn functions. With 3 goals on the map, the third one
    // found changes the track.
    if (++level.goals_found == level.goals_total)
        gi.configstring(CONFIG_CD_TRACK, "0");
    be_found(self, activator);
}

void await_finding(GameEntity* self, Saved<Use> use)
{
    await_use(self, use);
    self->noise_sound = gi.soundindex(st.noise ? st.noise : "misc/secret.wav");
}

void use_target_splash(GameEntity* self, GameEntity*, GameEntity* activator)
{
    show_spray(TEMP_SPLASH, self->count, self->s.origin, self->movedir, self->sounds);
    // A splash without dmg is only for show.
    if (self->dmg)
        deal_blast(self, activator, mod_splash);
}

void use_target_spawner(GameEntity* self, GameEntity*, GameEntity*)
{
    GameEntity* ent = G_Spawn();
    // Here target holds the class name of what to spawn, not the name of an entity to fire.
    ent->classname = self->target;
    ent->s.origin = self->s.origin;
    ent->s.angles = self->s.angles;
    ED_CallSpawn(ent);
    // A spawn function may reject its entity and free it.
    if (!ent->inuse)
        return;

    // Taken out of the world first, or KillBox would come upon the new entity itself. It is linked
    // again once its place is clear.
    gi.unlinkentity(ent);
    KillBox(ent);
    if (!ent->inuse)
        return;
    gi.linkentity(ent);
    // The spawn function has already multiplied movedir by speed, so it is a whole velocity: speed
    // 300 along x gives (300, 0, 0).
    if (self->speed != 0)
        ent->velocity = self->movedir;
    ent->s.renderfx |= RENDER_INFRARED;
}

void use_target_blaster(GameEntity* self, GameEntity*, GameEntity*)
{
    fire_blaster(self, self->s.origin, self->movedir, self->dmg, truncated(self->speed), EFFECT_BLASTER_TRAIL,
                 true);
    if (self->inuse)
        play_sound(self, CHANNEL_VOICE, self->noise_sound);
}

void trigger_crosslevel_trigger_use(GameEntity* self, GameEntity*, GameEntity*)
{
    // The spawn flags are not options here but the bits that this trigger contributes. They are
    // added to those that other triggers have set.
    game.cross_level_flags |= self->spawnflags;
    G_FreeEdict(self);
}

void target_crosslevel_target_think(GameEntity* self)
{
    // Each of its own bits must have been set. With spawn flags 5, flags of 1 leave 4 over and
    // nothing happens, while flags of 7 leave 0 and the targets fire. There is no second look: the
    // think is not set again.
    if (self->spawnflags & ~(game.cross_level_flags & CROSS_LEVEL_MASK))
        return;
    G_UseTargets(self, self);
    if (self->inuse)
        G_FreeEdict(self);
}

void Use_Target_Help(GameEntity* self, GameEntity*, GameEntity*)
{
    copy_text(self->spawnflags & HELP_FIRST_TEXT ? game.help_text1 : game.help_text2,
              or_empty(self->message));
    ++game.help_changes;
}

void shake(GameEntity* player, float speed)
{
    // A player still counted as standing on the ground would not be lifted off it.
    player->groundentity = nullptr;
    player->velocity.x += random_signed() * QUAKE_JOLT;
    player->velocity.y += random_signed() * QUAKE_JOLT;
    // Replaces the upward speed rather than adding to it, and heavier players rise less: at speed
    // 200, mass 100 gets 200 and mass 200 gets 100. The lower bound of 1 avoids a division by 0.
    player->velocity.z = speed * (QUAKE_REFERENCE_MASS / static_cast<float>(std::max(player->mass, 1)));
}

// Its time_mark is when it ends.
void target_earthquake_think(GameEntity* self)
{
    // The use function sets effect_time to 0, so the rumble starts with the first think and then
    // repeats at the interval.
    if (self->effect_time < level.level_time) {
        play_sound_at(self->s.origin, self, CHANNEL_AUTO, self->noise_sound, ATTENUATION_NONE);
        self->effect_time = level.level_time + QUAKE_RUMBLE_INTERVAL;
    }
    for (GameEntity* player : active_players()) {
        // Players in the air are left alone until they land, when the next think throws them up
        // again.
        if (player->groundentity)
            shake(player, self->speed);
    }
    if (level.level_time < self->time_mark)
        think_again(self);
}

void target_earthquake_use(GameEntity* self, GameEntity*, GameEntity* activator)
{
    // The count is the length in seconds. A use during a quake moves its end to that long from
    // now.
    self->time_mark = level.level_time + static_cast<float>(self->count);
    self->activator = activator;
    self->effect_time = 0;
    set_think(self, saved<target_earthquake_think>);
}

} // namespace

void SP_target_temp_entity(GameEntity* self)
{
    self->use = saved<Use_Target_Tent>;
}

void SP_target_speaker(GameEntity* self)
{
    // Without a noise the entity stays on the map but gets no use function.
    if (!st.noise) {
        complain(self, "with no noise set");
        return;
    }
    char name[64];
    // Maps may leave out the extension: "world/amb" becomes "world/amb.wav".
    if (std::strstr(st.noise, ".wav"))
        copy_text(name, st.noise);
    else
        Com_sprintf(name, "%s.wav", st.noise);
    self->noise_sound = gi.soundindex(name);

    default_to(self->volume, 1);
    // The default must come before the translation below. ATTENUATION_NONE is 0, and would be
    // taken for a missing key if the order were reversed.
    default_to(self->attenuation, ATTENUATION_NORMAL);
    if (self->attenuation == SPEAKER_EVERYWHERE)
        self->attenuation = ATTENUATION_NONE;
    if (self->spawnflags & SPEAKER_LOOP_ON)
        self->s.sound = self->noise_sound;
    self->use = saved<Use_Target_Speaker>;
    gi.linkentity(self); // so that the engine knows where it is heard
}

void SP_target_explosion(GameEntity* self)
{
    await_use(self, saved<use_target_explosion>);
}

void SP_target_changelevel(GameEntity* self)
{
    if (!self->map) {
        reject(self, "with no map");
        return;
    }
    // This exit of the map "fact1" does not name the spot that it should arrive at.
    if (same_name(level.current_map, "fact1") && same_name(self->map, "fact3"))
        self->map = "fact3$secret1";
    await_use(self, saved<use_target_changelevel>);
}

void SP_target_secret(GameEntity* self)
{
    // Comes before the total is raised, so that a freed secret is not counted as one to find.
    if (freed_in_deathmatch(self))
        return;
    await_finding(self, saved<use_target_secret>);
    ++level.secrets_total;

    // This secret of the map "mine3" lacks its message.
    if (same_name(level.current_map, "mine3") && self->s.origin == Vec3{280, -2048, -624})
        self->message = "You have found a secret area.";
}

void SP_target_goal(GameEntity* self)
{
    if (freed_in_deathmatch(self))
        return;
    await_finding(self, saved<use_target_goal>);
    ++level.goals_total;
}

void SP_target_splash(GameEntity* self)
{
    await_use(self, saved<use_target_splash>);
    self->movedir = G_SetMovedir(self->s.angles);
    default_to(self->count, 32);
}

void SP_target_spawner(GameEntity* self)
{
    await_use(self, saved<use_target_spawner>);
    // Unlike the other entities here that have a movedir, this one stores direction times speed,
    // ready to be used as a velocity.
    if (self->speed != 0)
        self->movedir = G_SetMovedir(self->s.angles) * self->speed;
}

void SP_target_blaster(GameEntity* self)
{
    await_use(self, saved<use_target_blaster>);
    self->movedir = G_SetMovedir(self->s.angles);
    self->noise_sound = gi.soundindex("weapons/laser2.wav");
    default_to(self->dmg, 15);
    default_to(self->speed, 1000);
}

void SP_target_crosslevel_trigger(GameEntity* self)
{
    await_use(self, saved<trigger_crosslevel_trigger_use>);
}

void SP_target_crosslevel_target(GameEntity* self)
{
    // Nothing has to use this entity: it checks the flags by itself, a second after spawning
    // unless the map gives another delay.
    default_to(self->delay, 1);
    self->svflags = SVFLAG_NOCLIENT;
    set_think(self, saved<target_crosslevel_target_think>, self->delay);
}

void SP_target_help(GameEntity* self)
{
    if (freed_in_deathmatch(self))
        return;
    if (self->message)
        self->use = saved<Use_Target_Help>;
    else
        reject(self, "with no message");
}

void SP_target_earthquake(GameEntity* self)
{
    // Only a warning: the entity is still set up.
    if (!self->targetname)
        gi.dprintf("untargeted %s at %s\n", self->classname, vtos(self->s.origin));
    await_use(self, saved<target_earthquake_use>);
    default_to(self->count, 5);
    default_to(self->speed, 200);
    self->noise_sound = gi.soundindex("world/quake.wav");
}
