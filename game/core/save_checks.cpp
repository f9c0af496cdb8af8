/*
 * Vets what a save file brought in before the game runs on it. Values that serve as an index, a
 * count or a kind are refused when out of range, while times, positions and other quantities are
 * pulled into a range that arithmetic can bear. check_game, check_client, check_level and
 * check_entity each look at one record as it is read. check_entities_together runs once all
 * entities are in place, since it follows links between them and holds their callbacks against
 * what they have. A refusal does not return to its caller, so later checks may rely on earlier
 * ones.
 */
#include "game/core/save_checks.h"

#include "game/core/entities.h"
#include "game/core/record_layout.h"
#include "game/core/save_file.h"
#include "game/monsters/ai/life.h"
#include "game/world/turret_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// 1e9 times 1e9 is 1e18, far below the largest float of about 3.4e38.
constexpr float LARGEST_FLOAT = 1e9F;        // as from a map: the product of two is still a number
// A 32-bit counter at this limit can still be multiplied by 21 without overflow.
constexpr int LARGEST_COUNTER = 100'000'000; // leaves room to add and to multiply by a little

void tame(float& value)
{
    // The test for NaN has to be separate: it compares false with both limits, so clamp would hand
    // it back unchanged. An infinity needs no such test and becomes 1e9 with its sign kept.
    value = std::isnan(value) ? 0 : std::clamp(value, -LARGEST_FLOAT, LARGEST_FLOAT);
}

void tame(std::int32_t& counter)
{
    counter = std::clamp(counter, -LARGEST_COUNTER, LARGEST_COUNTER);
}

void tame(Vec3& v)
{
    for (float* value : {&v.x, &v.y, &v.z})
        tame(*value);
}

template <std::size_t COUNT>
void tame(std::array<float, COUNT>& values)
{
    for (float& value : values)
        tame(value);
}

// The overloads for plain numbers and arrays must stand above this template: for those types, the
// call inside finds only what was declared before it.
void tame_all(auto&... values)
{
    (tame(values), ...);
}

// Both ends are allowed. Used where no value could be put in place of a wrong one without changing
// what the record means.
void require_range(SaveReader& file, const char* field, int value, int lowest, int highest)
{
    if (value < lowest || value > highest)
        file.refuse("a number is out of range", field);
}

void require_terminated(SaveReader& file, const char* field, std::span<const char> text)
{
    // The search stays within the array, so it ends even when the text has no null. Code that
    // later reads the field as a C string would run on into the next field.
    if (!std::memchr(text.data(), '\0', text.size()))
        file.refuse("a text is not terminated", field);
}

// Serves both the player's current data and the copy in resp.coopkept, which has the same type and
// must meet the same rules.
void check_persistent(SaveReader& file, ClientPersistent& pers)
{
    require_terminated(file, "userinfo", pers.userinfo);
    require_terminated(file, "playername", pers.playername);
    // NO_SELECTION is the lowest value let through, so having no item selected is valid.
    require_range(file, "selecteditem", pers.selecteditem, NO_SELECTION, ITEM_COUNT - 1);
    require_range(file, "hudmode", pers.hudmode, HUDMODE_AMMOPANEL, HUDMODE_MINIMAL);
    require_range(file, "scannermode", pers.scannermode, SCANNERMODE_LIFE, SCANNERMODE_CTF);

    // The array has MAX_ITEMS places but only the first ITEM_COUNT belong to items. Those keep
    // their count, with a negative one such as -3 becoming 0, and the places beyond are emptied.
    for (int index = 0; index < MAX_ITEMS; ++index)
        pers.inventory[index] = index < ITEM_COUNT ? std::max(pers.inventory[index], 0) : 0;
    tame_all(pers.keptscore, pers.helpstamp, pers.helpbeeps, pers.scannerdrain);
}

void tame_numbers(PlayerState& ps)
{
    tame_all(ps.viewangles, ps.viewoffset, ps.kick_angles, ps.gunangles, ps.gunoffset, ps.gunframe, ps.blend,
             ps.fov);
}

void tame_numbers(ClientRespawn& resp)
{
    tame_all(resp.joinframe, resp.fragscore, resp.lastcmdangles, resp.carrierhurttime, resp.flagreturntime,
             resp.flagpickuptime, resp.carrierfragtime, resp.classinvpage);
}

// Covers quantities only. The fields of this record that act as an index or a state are refused by
// check_client instead, as clamping to these wide limits would not make them valid.
void tame_numbers(ClientRecord& c)
{
    tame_numbers(c.ps);
    tame_numbers(c.resp);
    tame_all(c.dmgarmor, c.dmgpowerarmor, c.dmgblood, c.dmgknockback, c.dmgorigin, c.deathyaw,
             c.viewkickangles, c.viewkickorigin, c.dmgroll, c.dmgpitch, c.dmgkicktime, c.landkicktime,
             c.landkickvalue, c.dmgalpha, c.pickupalpha, c.dmgcolor, c.aimangles, c.bobphase,
             c.prevviewangles, c.prevvelocity, c.drowntime, c.burstcount, c.animlast, c.quadend, c.invulend,
             c.breatherend, c.enviroend, c.grenadetimer, c.silencedshots, c.pickupshowuntil,
             c.chatlockeduntil, c.chattimes, c.respawnstamp, c.steroidsend, c.cloakend, c.beansend,
             c.gogglesend, c.paindaemonend, c.speedfactor, c.powerfactor, c.resistfactor, c.jumpfactor,
             c.knockbackfactor, c.grapplereleasetime, c.regentime, c.techsoundtime, c.techmsgtime,
             c.jetfuelend, c.jetnextthrust, c.chasecammaxdist, c.flashalpha, c.flashfade);
}

void tame_numbers(MoverInfo& m)
{
    tame_all(m.start_pos, m.start_ang, m.end_pos, m.end_ang, m.accel, m.speed, m.decel, m.distance, m.wait,
             m.heading, m.cur_speed, m.cruise_speed, m.speed_after, m.dist_left, m.brake_dist);
}

void tame_numbers(MonsterInfo& m)
{
    tame_all(m.move_scale, m.pause_until, m.next_attack_time, m.chase_point, m.search_started, m.trail_stamp,
             m.last_seen_at, m.next_idle_time, m.power_armor_energy, m.heal_attempts, m.standing_height,
             m.duck_ready_time, m.duck_end_time, m.blind_fire_wait, m.blind_fire_point, m.quad_until_frame,
             m.invulnerable_until_frame, m.double_until_frame);
}

// The whole numbers that a map can set stay as they are: the game has to bear any value of theirs.
void tame_numbers(GameEntity& e)
{
    // The mover and monster parts are tamed for each entity, whether or not it is a mover or a
    // monster.
    tame_numbers(e.mover);
    tame_numbers(e.monster);
    tame_all(e.s.origin, e.s.angles, e.s.old_origin, e.s.frame, e.linkcount, e.mins, e.maxs, e.absmin,
             e.absmax, e.size, e.freed_time, e.time_mark, e.speed, e.accel, e.decel, e.movedir, e.pos_start,
             e.pos_end, e.velocity, e.angular_velocity, e.air_until, e.gravity_scale, e.turn_speed,
             e.goal_yaw, e.think_time, e.next_touch_time, e.next_pain_time, e.next_hurt_time,
             e.next_fly_sound_time, e.effect_time, e.gib_limit, e.armor_flash_until, e.eye_height,
             e.splash_dmg, e.splash_radius, e.volume, e.attenuation, e.wait, e.delay, e.random, e.noise_time,
             e.move_origin, e.move_angles, e.brightness, e.spawn_origin, e.spawn_angles, e.host_angles,
             e.host_origin, e.cam_distance, e.burn_until, e.thaw_time, e.fuse_time);
}

// The AI calls these without asking, on whatever has an animation.
// An animation calls on these, but a turret's driver plays none, and neither do remains that wait to come
// back (a driver's head among them): what comes back is spawned anew, with all its callbacks.
bool lacks_monster_callbacks(const GameEntity& ent)
{
    const MonsterInfo& monster = ent.monster;
    // One missing callback is enough: an animation with stand and run but no checkattack counts as
    // lacking. Without an animation the answer is false, whatever else is missing.
    return monster.currentmove && !(monster.stand && monster.run && monster.checkattack) &&
           !is_turret_driver(&ent) && ent.think != MonsterRespawn;
}

bool is_in_player_slot(const GameEntity* ent)
{
    // Slot 0 is the world, so with 4 clients this holds for slots 1 to 4. It goes by the slot and
    // not by whether a player is in it; null gives false.
    return ent && slot_of(ent) >= 1 && slot_of(ent) <= game.maxclients;
}

// Not the opposite of lacks_monster_callbacks: an entity without an animation fails here too, and
// neither turret drivers nor waiting remains are excepted.
bool has_monster_callbacks(const GameEntity& ent)
{
    const MonsterInfo& monster = ent.monster;
    return monster.currentmove && monster.stand && monster.run && monster.checkattack;
}

// What the enrolments may ask of an entity (records/saved.h), and how to tell that it has it.
struct Requirement {
    // One bit out of an enrolment's needs.
    Needs need;
    // Completes the message "cannot run ..., which needs ...".
    const char* what;
    // Gets an entity that is already in its slot, as some of the tests work out the slot number
    // from its address.
    bool (*is_met)(const GameEntity& ent);
};

// Tried from the top, and the first that is not met is the one reported. NEEDS_TO_BE_THINK and
// NEEDS_NO_THINK are absent because they depend on the field or on the think time, which
// check_needs looks at itself.
constexpr Requirement REQUIREMENTS[] = {
    {NEEDS_ITEM, "an item", [](const GameEntity& ent) { return ent.item != nullptr; }},
    {NEEDS_CLIENT, "a player", [](const GameEntity& ent) { return is_in_player_slot(&ent); }},
    // The players are not in use while a level loads.
    {NEEDS_PLAYER_OWNER, "a player as its owner",
     [](const GameEntity& ent) { return is_in_player_slot(ent.owner); }},
    {NEEDS_MONSTER, "a monster's callbacks and animation", has_monster_callbacks},
    {NEEDS_THINK, "a think", [](const GameEntity& ent) { return ent.think != nullptr; }},
    {NEEDS_MOVER, "a mover's speed", [](const GameEntity& ent) { return ent.mover.speed != 0; }},
    {NEEDS_TARGET_ENT, "a corner to head for",
     [](const GameEntity& ent) { return ent.target_ent != nullptr; }},
    // The reserved slots are kept when they are freed, with whatever time was left for their think.
    {NEEDS_FREEABLE, "a slot that can be freed",
     [](const GameEntity& ent) { return slot_of(&ent) >= reserved_slots(game.maxclients); }},
};

const Enrolment* enrolment_in(const GameEntity& ent, const SaveField& row)
{
    // Every such field is a Saved<...>, which is the pointer to its enrolment and nothing else.
    constexpr std::size_t POINTER_SIZE = sizeof(void*);
    // Should Saved ever grow beyond a pointer, the copy below would no longer be the whole field;
    // this stops the build instead.
    static_assert(POINTER_SIZE == sizeof(Saved<Think>));
    const Enrolment* enrolment = nullptr;
    // A row tells only where its field lies, not its type, so the pointer is copied out as bytes.
    // The caller must have made sure that the row is of a function or an animation.
    std::memcpy(&enrolment, reinterpret_cast<const std::byte*>(&ent) + row.offset, POINTER_SIZE);
    return enrolment;
}

// The flaw is worded to follow the entity's name, as in "entity 12 (func_door) has a number out of
// range". A longer text is cut to fit the buffer.
[[noreturn]] void refuse_entity(SaveReader& file, const GameEntity& ent, const char* flaw, const char* field)
{
    char text[256];
    std::snprintf(text, sizeof text, "entity %d (%s) %s", slot_of(&ent), or_empty(ent.classname), flaw);
    file.refuse(text, field);
}

// Each callback and animation that it holds, against what it has.
void check_needs(SaveReader& file, const GameEntity& ent)
{
    for (const SaveField& row : ENTITY_LAYOUT.references()) {
        // Must come before enrolment_in: the other references hold pointers to something else,
        // which would be taken for an enrolment.
        if (row.kind != SAVEFIELD_FUNCTION && row.kind != SAVEFIELD_ANIMATION)
            continue;
        const Enrolment* enrolment = enrolment_in(ent, row);
        // An empty field has nothing to run and so asks for nothing.
        if (!enrolment)
            continue;
        // A think may also be held in frozen_think, so a function that has to be a think is
        // accepted in either field.
        const bool is_think_field =
            row.offset == offsetof(GameEntity, think) || row.offset == offsetof(GameEntity, frozen_think);
        if ((enrolment->needs & NEEDS_TO_BE_THINK) && !is_think_field) {
            char flaw[160];
            std::snprintf(flaw, sizeof flaw, "cannot run %.*s but as its think",
                          static_cast<int>(enrolment->name.size()), enrolment->name.data());
            refuse_entity(file, ent, flaw, row.name);
        }
        for (const Requirement& requirement : REQUIREMENTS) {
            // Needs are bits, so one function may ask for several things, and each is tested
            // against the entity as a whole and not just against the field that holds the
            // function.
            if ((enrolment->needs & requirement.need) && !requirement.is_met(ent)) {
                char flaw[160];
                std::snprintf(flaw, sizeof flaw, "cannot run %.*s, which needs %s",
                              static_cast<int>(enrolment->name.size()), enrolment->name.data(),
                              requirement.what);
                refuse_entity(file, ent, flaw, row.name);
            }
        }
    }
    // The physics would run the missing think once the time comes.
    if (ent.think_time > 0 && !ent.think && !(ent.prethink.needs() & NEEDS_NO_THINK))
        refuse_entity(file, ent, "has a think time but no think", "think_time");
}

// Its prethink sets its think time anew every frame, and it has no think.
bool lives_by_its_prethink(const GameEntity* ent)
{
    // The needs of the prethink tell this, so a missing think alone is not enough. Null gives
    // false, which lets check_team pass the end of a chain.
    return ent && !ent->think && (ent->prethink.needs() & NEEDS_NO_THINK);
}

// The pusher runs the think of each entity on its master's team, in the master's frame: one that lives by its
// prethink may not have renewed its time yet.
void check_team(SaveReader& file, const GameEntity& ent)
{
    // Looks one link ahead. As check_entities_together calls this for all entities in use, the
    // links further down a chain get their turn from the member before them.
    if (lives_by_its_prethink(ent.teamchain))
        refuse_entity(file, ent, "leads its team to one that has no think", "teamchain");
    if (lives_by_its_prethink(&ent) && (ent.teammaster || ent.teamchain))
        refuse_entity(file, ent, "has no think and cannot be on a team",
                      ent.teammaster ? "teammaster" : "teamchain");
}

// The member pointer chooses which link to follow, so teamchain and chain share this walk.
bool runs_in_a_circle(const GameEntity* ent, GameEntity* GameEntity::*next)
{
    // A chain without a circle can visit no more than num_edicts entities, so one more step must
    // run off its end. With 3 entities up to 4 steps are made: A, B, C reaches null after the
    // third, while A, B, A, B is still on an entity after the fourth and is reported.
    for (int steps = 0; ent && steps <= globals.num_edicts; ++steps)
        ent = ent->*next;
    return ent != nullptr;
}

} // namespace

// Needs the running game's record still in place, as game supplies the limits for the loaded one.
void check_game(SaveReader& file, GameRecord& loaded)
{
    require_terminated(file, "help_text1", loaded.help_text1);
    require_terminated(file, "help_text2", loaded.help_text2);
    require_terminated(file, "spawn_target", loaded.spawn_target);

    // The engine will bring a client for any of its own slots.
    require_range(file, "maxclients", loaded.maxclients, game.maxclients, MAX_CLIENTS);
    // Relies on maxclients having passed just above, because the lowest number of entities is
    // worked out from it: the reserved slots must all fit.
    require_range(file, "maxentities", loaded.maxentities, reserved_slots(loaded.maxclients),
                  MAX_ENTITY_SLOTS);
    // The same number at both ends asks for an exact match, since inventories and item slots are
    // numbered by the item list.
    require_range(file, "item_count", loaded.item_count, game.item_count, game.item_count);
    tame(loaded.help_changes);
}

// Runs before the entities are read, so it looks at numbers and texts and leaves the references
// alone.
void check_client(SaveReader& file, ClientRecord& client)
{
    check_persistent(file, client.pers);
    check_persistent(file, client.resp.coopkept);
    require_range(file, "pm_type", client.ps.pmove.pm_type, PMTYPE_NORMAL, PMTYPE_FROZEN);
    require_range(file, "teamnum", client.resp.teamnum, TEAM_UNSET, TEAM_BLUE);
    // Zero is allowed here, unlike a negative number, because the slot is an index into the
    // inventory.
    require_range(file, "ammoslot", client.ammoslot, 0, ITEM_COUNT - 1);
    require_range(file, "ammo2slot", client.ammo2slot, 0, ITEM_COUNT - 1);
    require_range(file, "weapstate", client.weapstate, WEAPSTATE_READY, WEAPSTATE_FIRING);
    // The highest index comes from the array itself, so the check follows if chattimes changes its
    // length.
    require_range(file, "chathead", client.chathead, 0, static_cast<int>(client.chattimes.size()) - 1);
    tame_numbers(client);
}

void check_level(SaveReader& file, LevelRecord& loaded)
{
    require_terminated(file, "display_name", loaded.display_name);
    require_terminated(file, "current_map", loaded.current_map);
    require_terminated(file, "nextmap", loaded.nextmap);
    // The next body to reuse, so with a queue of 8 the values 0 to 7 would pass.
    require_range(file, "body_queue_next", loaded.body_queue_next, 0, BODY_QUEUE_SIZE - 1);
    // Refused when negative instead of being tamed, which would let a negative frame through.
    require_range(file, "frame_number", loaded.frame_number, 0, LARGEST_COUNTER);

    // It goes between quotes in the command that restarts the map.
    if (std::strpbrk(loaded.current_map, "\"\r\n"))
        file.refuse("a name is no map's", "current_map");

    // Clamping is enough for these: they are times, positions and tallies, and none of them has to
    // match a fixed set of values.
    tame_all(loaded.level_time, loaded.intermission_start, loaded.intermission_pos, loaded.intermission_view,
             loaded.sight_entity_frame, loaded.sound_entity_frame, loaded.sound2_entity_frame,
             loaded.secrets_total, loaded.secrets_found, loaded.goals_total, loaded.goals_found,
             loaded.monsters_total, loaded.monsters_killed, loaded.cubes_taken);
}

// Called while later entities are still unread, so it judges the entity by its own values. What
// depends on a link's other end is left to check_entities_together.
void check_entity(SaveReader& file, GameEntity& ent)
{
    if (!ent.inuse)
        file.refuse("an entity is not in use");
    // Like require_range, but the refusal names the slot and class, which helps to find one entity
    // among many.
    const auto require = [&](const char* field, int value, int lowest, int highest) {
        if (value < lowest || value > highest)
            refuse_entity(file, ent, "has a number out of range", field);
    };
    // Bounded by the loaded game's maxentities, which ReadGame has set before any level is read.
    require("number", ent.s.number, 0, game.maxentities - 1);
    require("solid", ent.solid, SOLIDITY_NONE, SOLIDITY_BRUSH);
    require("movetype", ent.movetype, MOVE_NONE, MOVE_HOMING);
    require("water_depth", ent.water_depth, DEPTH_DRY, DEPTH_HEAD);
    require("power_armor_kind", ent.monster.power_armor_kind, POWERARMOR_NONE, POWERARMOR_SHIELD);
    if (ent.dead_state != DEADSTATE_ALIVE && ent.dead_state != DEADSTATE_DEAD)
        refuse_entity(file, ent, "has a number out of range", "dead_state");
    // The engine moves the players; the physics have no way for the rest to move so.
    if (!is_in_player_slot(&ent) &&
        (ent.movetype == MOVE_WALK || ent.movetype == MOVE_FROZEN || ent.movetype == MOVE_RIDE))
        refuse_entity(file, ent, "has a number out of range", "movetype");

    // The engine looks a brush's shape up by it.
    if (ent.solid == SOLIDITY_BRUSH)
        require("modelindex", ent.s.modelindex, 0, CONFIG_RANGE - 1);
    // No field is named because any of the three callbacks may be the missing one.
    if (lacks_monster_callbacks(ent))
        refuse_entity(file, ent, "is a monster without its callbacks", nullptr);
    // Comes last and changes the entity in place; the checks above see the numbers as the file had
    // them.
    tame_numbers(ent);
}

void check_entities_together(SaveReader& file)
{
    // The reserved slots hold the world, the players and the body queue. Players are excepted
    // because they are not in use during a load, so an empty slot is an error only for the others.
    for (int slot = 0; slot < reserved_slots(game.maxclients); ++slot) {
        if (!g_edicts[slot].inuse && !is_player(&g_edicts[slot]))
            file.refuse("the world or its body queue is missing");
    }
    // Circles are looked for first, as the game walks these chains to their null end and would not
    // come back from one. Items are linked through chain, starting at their team's master, and the
    // rest through teamchain.
    for (const GameEntity* ent : all_entities()) {
        if (runs_in_a_circle(ent, &GameEntity::teamchain) ||
            (ent->item && runs_in_a_circle(ent->teammaster, &GameEntity::chain)))
            file.refuse("a team runs in a circle");
        check_team(file, *ent);
        check_needs(file, *ent);
        // resume_level gives entities of this class a new think time without asking for a think.
        // The one in check_needs does not cover it, as the saved think time may be 0.
        if (is_class(ent, WOKEN_AT_LOAD) && !ent->think)
            refuse_entity(file, *ent, "is woken by its class but has no think", "classname");
    }
}
