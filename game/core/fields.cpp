// The numbers in these tables are the offsets in a record's image, which files depend on.
#include "game/core/fields.h"

#include "game/core/record_layout.h"
#include "game/records/client.h"
#include "game/records/entity.h"
#include "game/records/level.h"

// A reference, whose kind follows from its type.
#define MEMBER(Record, member, image_offset)                                                                 \
    Reference::to(Record{}.member, offsetof(Record, member), image_offset)

// A pointer that means nothing to another process.
#define NOT_SAVED(Record, member, image_offset)                                                              \
    Gap                                                                                                      \
    {                                                                                                        \
        offsetof(Record, member), sizeof(void*), image_offset, 4                                             \
    }

// A member that may follow padding on a 64-bit machine.
#define RESUMES_AT(Record, member, image_offset)                                                             \
    Gap                                                                                                      \
    {                                                                                                        \
        offsetof(Record, member), 0, image_offset, 0                                                         \
    }

namespace {

// Each row ties a key to the place of its value. Offsets count from GameEntity, but from
// SpawnTemps in rows marked SAVEFIELD_SPAWNTEMP; confusing the two would hit an unrelated member.
// MEMBER rows also give the reference's place in the image, where it takes 4 bytes: enemy is at
// 540, oldenemy at 544, activator at 548. A key may occur twice, as item does, once for SpawnTemps
// and once for the entity's own reference. Two keys may share a member, as angles and angle do.
// Rows need not follow image order: classname at 280 stands before model at 268.
constexpr SaveField ROWS[] = {
    {"classname", MEMBER(GameEntity, classname, 280)},
    {"model", MEMBER(GameEntity, model, 268)},
    {"spawnflags", offsetof(GameEntity, spawnflags), SAVEFIELD_INT},
    {"speed", offsetof(GameEntity, speed), SAVEFIELD_FLOAT},
    {"accel", offsetof(GameEntity, accel), SAVEFIELD_FLOAT},
    {"decel", offsetof(GameEntity, decel), SAVEFIELD_FLOAT},
    {"target", MEMBER(GameEntity, target, 296)},
    {"targetname", MEMBER(GameEntity, targetname, 300)},
    {"pathtarget", MEMBER(GameEntity, pathtarget, 312)},
    {"deathtarget", MEMBER(GameEntity, deathtarget, 316)},
    {"killtarget", MEMBER(GameEntity, killtarget, 304)},
    {"combattarget", MEMBER(GameEntity, combattarget, 320)},
    {"message", MEMBER(GameEntity, message, 276)},
    {"team", MEMBER(GameEntity, team, 308)},
    {"wait", offsetof(GameEntity, wait), SAVEFIELD_FLOAT},
    {"delay", offsetof(GameEntity, delay), SAVEFIELD_FLOAT},
    {"random", offsetof(GameEntity, random), SAVEFIELD_FLOAT},
    {"move_origin", offsetof(GameEntity, move_origin), SAVEFIELD_VECTOR},
    {"move_angles", offsetof(GameEntity, move_angles), SAVEFIELD_VECTOR},
    {"style", offsetof(GameEntity, style), SAVEFIELD_INT},
    {"count", offsetof(GameEntity, count), SAVEFIELD_INT},
    {"health", offsetof(GameEntity, health), SAVEFIELD_INT},
    {"sounds", offsetof(GameEntity, sounds), SAVEFIELD_INT},
    {"light", 0, SAVEFIELD_IGNORE},
    {"dmg", offsetof(GameEntity, dmg), SAVEFIELD_INT},
    {"mass", offsetof(GameEntity, mass), SAVEFIELD_INT},
    {"volume", offsetof(GameEntity, volume), SAVEFIELD_FLOAT},
    {"attenuation", offsetof(GameEntity, attenuation), SAVEFIELD_FLOAT},
    {"map", MEMBER(GameEntity, map, 504)},
    {"origin", offsetof(GameEntity, s.origin), SAVEFIELD_VECTOR},
    {"angles", offsetof(GameEntity, s.angles), SAVEFIELD_VECTOR},
    {"angle", offsetof(GameEntity, s.angles), SAVEFIELD_ANGLE},
    {"goalentity", MEMBER(GameEntity, goalentity, 412), SAVEFIELD_NOT_FROM_MAP},
    {"movetarget", MEMBER(GameEntity, movetarget, 416), SAVEFIELD_NOT_FROM_MAP},
    {"enemy", MEMBER(GameEntity, enemy, 540), SAVEFIELD_NOT_FROM_MAP},
    {"oldenemy", MEMBER(GameEntity, oldenemy, 544), SAVEFIELD_NOT_FROM_MAP},
    {"activator", MEMBER(GameEntity, activator, 548), SAVEFIELD_NOT_FROM_MAP},
    {"groundentity", MEMBER(GameEntity, groundentity, 552), SAVEFIELD_NOT_FROM_MAP},
    {"teamchain", MEMBER(GameEntity, teamchain, 560), SAVEFIELD_NOT_FROM_MAP},
    {"teammaster", MEMBER(GameEntity, teammaster, 564), SAVEFIELD_NOT_FROM_MAP},
    {"owner", MEMBER(GameEntity, owner, 256), SAVEFIELD_NOT_FROM_MAP},
    {"mynoise", MEMBER(GameEntity, mynoise, 568), SAVEFIELD_NOT_FROM_MAP},
    {"mynoise2", MEMBER(GameEntity, mynoise2, 572), SAVEFIELD_NOT_FROM_MAP},
    {"target_ent", MEMBER(GameEntity, target_ent, 324), SAVEFIELD_NOT_FROM_MAP},
    {"chain", MEMBER(GameEntity, chain, 536), SAVEFIELD_NOT_FROM_MAP},
    {"prethink", MEMBER(GameEntity, prethink, 432), SAVEFIELD_NOT_FROM_MAP},
    {"think", MEMBER(GameEntity, think, 436), SAVEFIELD_NOT_FROM_MAP},
    {"blocked", MEMBER(GameEntity, blocked, 440), SAVEFIELD_NOT_FROM_MAP},
    {"touch", MEMBER(GameEntity, touch, 444), SAVEFIELD_NOT_FROM_MAP},
    {"use", MEMBER(GameEntity, use, 448), SAVEFIELD_NOT_FROM_MAP},
    {"pain", MEMBER(GameEntity, pain, 452), SAVEFIELD_NOT_FROM_MAP},
    {"die", MEMBER(GameEntity, die, 456), SAVEFIELD_NOT_FROM_MAP},
    {"stand", MEMBER(GameEntity, monster.stand, 788), SAVEFIELD_NOT_FROM_MAP},
    {"idle", MEMBER(GameEntity, monster.idle, 792), SAVEFIELD_NOT_FROM_MAP},
    {"search", MEMBER(GameEntity, monster.search, 796), SAVEFIELD_NOT_FROM_MAP},
    {"walk", MEMBER(GameEntity, monster.walk, 800), SAVEFIELD_NOT_FROM_MAP},
    {"run", MEMBER(GameEntity, monster.run, 804), SAVEFIELD_NOT_FROM_MAP},
    {"dodge", MEMBER(GameEntity, monster.dodge, 808), SAVEFIELD_NOT_FROM_MAP},
    {"attack", MEMBER(GameEntity, monster.attack, 812), SAVEFIELD_NOT_FROM_MAP},
    {"melee", MEMBER(GameEntity, monster.melee, 816), SAVEFIELD_NOT_FROM_MAP},
    {"sight", MEMBER(GameEntity, monster.sight, 820), SAVEFIELD_NOT_FROM_MAP},
    {"checkattack", MEMBER(GameEntity, monster.checkattack, 824), SAVEFIELD_NOT_FROM_MAP},
    {"currentmove", MEMBER(GameEntity, monster.currentmove, 772), SAVEFIELD_NOT_FROM_MAP},
    {"endfunc", MEMBER(GameEntity, mover.endfunc, 768), SAVEFIELD_NOT_FROM_MAP},
    {"lip", offsetof(SpawnTemps, lip), SAVEFIELD_INT, SAVEFIELD_SPAWNTEMP},
    {"distance", offsetof(SpawnTemps, distance), SAVEFIELD_INT, SAVEFIELD_SPAWNTEMP},
    {"height", offsetof(SpawnTemps, height), SAVEFIELD_INT, SAVEFIELD_SPAWNTEMP},
    {"noise", offsetof(SpawnTemps, noise), SAVEFIELD_LEVEL_STRING, SAVEFIELD_SPAWNTEMP},
    {"pausetime", offsetof(SpawnTemps, pausetime), SAVEFIELD_FLOAT, SAVEFIELD_SPAWNTEMP},
    {"item", offsetof(SpawnTemps, item), SAVEFIELD_LEVEL_STRING, SAVEFIELD_SPAWNTEMP},
    {"item", MEMBER(GameEntity, item, 648)},
    {"gravity", offsetof(SpawnTemps, gravity), SAVEFIELD_LEVEL_STRING, SAVEFIELD_SPAWNTEMP},
    {"sky", offsetof(SpawnTemps, sky), SAVEFIELD_LEVEL_STRING, SAVEFIELD_SPAWNTEMP},
    {"skyrotate", offsetof(SpawnTemps, skyrotate), SAVEFIELD_FLOAT, SAVEFIELD_SPAWNTEMP},
    {"skyaxis", offsetof(SpawnTemps, skyaxis), SAVEFIELD_VECTOR, SAVEFIELD_SPAWNTEMP},
    {"minyaw", offsetof(SpawnTemps, minyaw), SAVEFIELD_FLOAT, SAVEFIELD_SPAWNTEMP},
    {"maxyaw", offsetof(SpawnTemps, maxyaw), SAVEFIELD_FLOAT, SAVEFIELD_SPAWNTEMP},
    {"minpitch", offsetof(SpawnTemps, minpitch), SAVEFIELD_FLOAT, SAVEFIELD_SPAWNTEMP},
    {"maxpitch", offsetof(SpawnTemps, maxpitch), SAVEFIELD_FLOAT, SAVEFIELD_SPAWNTEMP},
    {"nextmap", offsetof(SpawnTemps, nextmap), SAVEFIELD_LEVEL_STRING, SAVEFIELD_SPAWNTEMP},
};

// References that the entity layout has to know but that cannot be found by name through fields,
// which covers ROWS alone. The two offsets in a row behave differently: offsetof follows a member
// when the struct changes, while the image offset is typed by hand and must stay put for old files
// to remain readable. The numbers may skip bytes: hint_reach_next takes 1052 to 1055 and rider1
// starts at 1060, so what lies at 1056 is in neither table.
constexpr SaveField FURTHER_ENTITY_ROWS[] = {
    {"bad_area", MEMBER(GameEntity, bad_area, 1040)},
    {"hint_next", MEMBER(GameEntity, hint_next, 1044)},
    {"hint_seen_next", MEMBER(GameEntity, hint_seen_next, 1048)},
    {"hint_reach_next", MEMBER(GameEntity, hint_reach_next, 1052)},
    {"rider1", MEMBER(GameEntity, rider1, 1060)},
    {"rider2", MEMBER(GameEntity, rider2, 1064)},
    {"host", MEMBER(GameEntity, host, 1096)},
    {"master", MEMBER(GameEntity, master, 1132)},
    {"fire_ent", MEMBER(GameEntity, fire_ent, 1144)},
    {"monster.hint_target", MEMBER(GameEntity, monster.hint_target, 900)},
    {"monster.failed_medic1", MEMBER(GameEntity, monster.failed_medic1, 908)},
    {"monster.failed_medic2", MEMBER(GameEntity, monster.failed_medic2, 912)},
    {"monster.healing_medic", MEMBER(GameEntity, monster.healing_medic, 916)},
    {"monster.last_client_enemy", MEMBER(GameEntity, monster.last_client_enemy, 944)},
    {"monster.commander", MEMBER(GameEntity, monster.commander, 976)},
    {"placed_item", MEMBER(GameEntity, placed_item, 1092)},
    {"frozen_think", MEMBER(GameEntity, frozen_think, 1148)},
    {"monster.path_blocked", MEMBER(GameEntity, monster.path_blocked, 892)},
    {"monster.duck", MEMBER(GameEntity, monster.duck, 920)},
    {"monster.duck_up", MEMBER(GameEntity, monster.duck_up, 924)},
    {"monster.sidestep", MEMBER(GameEntity, monster.sidestep, 928)},
    {"monster.respawn_function", MEMBER(GameEntity, monster.respawn_function, 992)},
};

// Places where record and image drift apart without a reference to convert. On a 64-bit machine
// each of the three pointers takes 8 bytes in the record and 4 in the image, so client covers 84
// to 87 there. Its value follows from the slot anyway: clear_entities pairs slot n with client
// record n - 1. The spawn_origin entry has size 0 on both sides; it drops nothing and only fixes
// that the member starts at 1000, whatever padding the compiler puts before it.
constexpr Gap ENTITY_GAPS[] = {
    NOT_SAVED(GameEntity, client, 84),
    NOT_SAVED(GameEntity, area.prev, 96),
    NOT_SAVED(GameEntity, area.next, 100),
    RESUMES_AT(GameEntity, spawn_origin, 1000),
};

// The references of the level record. Neighbours such as sight_client at 236 and sight_entity at
// 240 lie 4 bytes apart in the image, although two pointers are 8 bytes apart in a 64-bit record.
constexpr SaveField levelfields[] = {
    {"changemap", MEMBER(LevelRecord, changemap, 204)},
    {"sight_client", MEMBER(LevelRecord, sight_client, 236)},
    {"sight_entity", MEMBER(LevelRecord, sight_entity, 240)},
    {"sound_entity", MEMBER(LevelRecord, sound_entity, 248)},
    {"sound2_entity", MEMBER(LevelRecord, sound2_entity, 256)},
};

// A pointer with no row in levelfields, since its address is not kept. It still holds 292 to 295
// in the image; without this entry whatever follows it would be read from the wrong place on a
// 64-bit machine.
constexpr Gap LEVEL_GAPS[] = {NOT_SAVED(LevelRecord, running_entity, 292)};

// The references of a client record, nested ones included, with offsets counted from the start of
// ClientRecord. The kept copy in resp.coopkept mirrors pers: weapon is at 1788 and 3432,
// lastweapon at 1792 and 3436, both 1644 apart. That is also the distance from pers at 188 to resp
// at 1832, so a member added to one shifts the numbers of the other.
constexpr SaveField clientfields[] = {
    {"pers.weapon", MEMBER(ClientRecord, pers.weapon, 1788)},
    {"pers.lastweapon", MEMBER(ClientRecord, pers.lastweapon, 1792)},
    {"newweapon", MEMBER(ClientRecord, newweapon, 3624)},
    {"resp.coopkept.weapon", MEMBER(ClientRecord, resp.coopkept.weapon, 3432)},
    {"resp.coopkept.lastweapon", MEMBER(ClientRecord, resp.coopkept.lastweapon, 3436)},
    {"chasedplayer", MEMBER(ClientRecord, chasedplayer, 3888)},
    {"guidedmissile", MEMBER(ClientRecord, guidedmissile, 3908)},
    {"chasecament", MEMBER(ClientRecord, chasecament, 3916)},
    {"chasecambody", MEMBER(ClientRecord, chasecambody, 3920)},
    {"iceblock", MEMBER(ClientRecord, iceblock, 3952)},
    {"flashlight", MEMBER(ClientRecord, flashlight, 3956)},
    {"turret", MEMBER(ClientRecord, turret, 3968)},
    {"grapple", MEMBER(ClientRecord, grapple, 3972)},
};

// The last two bytes of a PlayerMoveState.
constexpr Gap move_state_padding(int offset, int image_offset)
{
    // The end of delta_angles, counted from the start of the struct. This relies on delta_angles
    // being the last member: anything declared after it would fall into the gap and be taken for
    // padding.
    constexpr int USED = offsetof(PlayerMoveState, delta_angles) + sizeof(PackedVec3);
    // What sizeof adds beyond the last member to round the struct up to its alignment.
    constexpr int SIZE = sizeof(PlayerMoveState) - USED;
    // Record and image get the same size and the same distance from the start, as the struct's
    // layout is the same in both; only the two starting points differ.
    return {offset + USED, SIZE, image_offset + USED, SIZE};
}

// Both move states, in ps at image offset 0 and in prevpmove at 3548, end in padding whose content
// is undefined. prevpmove therefore appears twice: once to fix where it starts and once to mark
// its tail. The RESUMES_AT entries matter because the pointers before them shrink from 8 bytes to
// 4, which changes the padding needed ahead of the next member. joinframe at 3476 comes 1644 bytes
// after the start of resp, right behind the kept copy of pers.
constexpr Gap CLIENT_GAPS[] = {
    move_state_padding(offsetof(ClientRecord, ps.pmove), 0),
    RESUMES_AT(ClientRecord, pers, 188),
    RESUMES_AT(ClientRecord, resp, 1832),
    RESUMES_AT(ClientRecord, resp.joinframe, 3476),
    RESUMES_AT(ClientRecord, prevpmove, 3548),
    move_state_padding(offsetof(ClientRecord, prevpmove), 3548),
    NOT_SAVED(ClientRecord, menuhandle, 3584),
};

// allocate_records sets this pointer afresh whenever InitGame runs, which also happens before a
// load, so an address from an earlier process is of no use.
constexpr Gap GAME_GAPS[] = {NOT_SAVED(GameRecord, client_records, 1028)};

} // namespace

// Refers to ROWS without copying it, so a row added there shows up here and in ENTITY_LAYOUT
// alike. Being constexpr, this and the layouts below are private to this file unless a header
// included above has declared them extern.
constexpr std::span<const SaveField> fields = ROWS;

// Takes the size in memory, the size in a file, the reference tables and the gaps. ROWS is passed
// whole, including rows that point into SpawnTemps or are ignored, which describe no part of a
// GameEntity.
constexpr RecordLayout ENTITY_LAYOUT(sizeof(GameEntity), ENTITY_IMAGE_SIZE, {ROWS, FURTHER_ENTITY_ROWS},
                                     ENTITY_GAPS);
constexpr RecordLayout LEVEL_LAYOUT(sizeof(LevelRecord), LEVEL_IMAGE_SIZE, {levelfields}, LEVEL_GAPS);
constexpr RecordLayout CLIENT_LAYOUT(sizeof(ClientRecord), CLIENT_IMAGE_SIZE, {clientfields}, CLIENT_GAPS);
// Has no reference table, as the pointer to the client records is the one exception in this record
// and is listed as a gap.
constexpr RecordLayout GAME_LAYOUT(sizeof(GameRecord), GAME_IMAGE_SIZE, {}, GAME_GAPS);

// Tables, gaps and layouts are all constexpr, so this runs during the build: a record whose sizes
// and offsets no longer agree with its image stops compilation instead of producing files that
// cannot be read back. After a member is added, moved or removed, this is the first place to fail,
// and the tables above are where to look.
static_assert(ENTITY_LAYOUT.adds_up() && LEVEL_LAYOUT.adds_up() && CLIENT_LAYOUT.adds_up() &&
              GAME_LAYOUT.adds_up());
