// Entity text is a row of blocks, { "key" "value" ... }, of which the first is the world.
#include "game/core/spawn.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/fields.h"
#include "game/core/random_weapons.h"
#include "game/core/spawn_table.h"
#include "game/core/targets.h"
#include "game/player/attachments.h"
#include "game/player/classes/class_table.h"
#include "game/player/client_data.h"
#include "game/player/ctf/flag_placement.h"
#include "game/player/ctf/teams.h"
#include "game/player/ctf/techs.h"
#include "game/player/trail.h"
#include "game/world/train.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t ALL_SKIP_FLAGS = SPAWNFLAG_SKIP_EASY | SPAWNFLAG_SKIP_MEDIUM | SPAWNFLAG_SKIP_HARD |
                                         SPAWNFLAG_SKIP_DEATHMATCH | SPAWNFLAG_SKIP_COOP;

// A copy that lives as long as the map. \n becomes a line feed; after any other backslash a character is
// lost.
const char* ED_NewString(std::string_view text)
{
    auto* const copy = static_cast<char*>(gi.TagMalloc(static_cast<int>(text.size()) + 1, MEMTAG_LEVEL));
    char* end = copy;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size())
            *end++ = text[++at] == 'n' ? '\n' : '\\';
        else
            *end++ = text[at];
    }
    return copy;
}

void ED_ParseField(const char* key, const char* value, GameEntity* ent)
{
    const auto field = std::ranges::find_if(fields, [key](const SaveField& row) {
        return !(row.flags & SAVEFIELD_NOT_FROM_MAP) && same_name(key, row.name);
    });
    if (field == fields.end()) {
        gi.dprintf("%s is not a field\n", key);
        return;
    }

    void* record = field->flags & SAVEFIELD_SPAWNTEMP ? static_cast<void*>(&st) : ent;
    const auto store = [place = static_cast<char*>(record) + field->offset](auto parsed) {
        std::memcpy(place, &parsed, sizeof parsed);
    };
    switch (field->kind) {
    case SAVEFIELD_INT:
        return store(parse_int(value));
    case SAVEFIELD_FLOAT:
        return store(parse_float(value));
    case SAVEFIELD_LEVEL_STRING:
        return store(ED_NewString(value));
    case SAVEFIELD_VECTOR:
        return store(parse_vector(value));
    case SAVEFIELD_ANGLE:
        return store(Vec3{0, parse_float(value), 0});
    default:
        return;
    }
}

std::string_view token_in_block(const char*& position)
{
    const char* token = COM_Parse(position);
    if (!position)
        gi.error("ED_ParseEntity: EOF without closing brace");
    return token;
}

// Reads the rest of a block into the entity and st; returns the position after it.
const char* ED_ParseEdict(const char* position, GameEntity* ent)
{
    st = {};
    bool has_keys = false;
    for (std::string_view token; (token = token_in_block(position)) != "}"; has_keys = true) {
        char key[256];
        copy_text(key, token);
        const std::string_view value = token_in_block(position);
        if (value.starts_with('}'))
            gi.error("ED_ParseEntity: closing brace without data");

        // Keys with a leading underscore are for the map's editor.
        if (key[0] != '_')
            ED_ParseField(key, value.data(), ent);
    }
    if (!has_keys)
        *ent = {};
    return position;
}

void clamp_skill()
{
    const auto whole = static_cast<float>(std::clamp(skill.whole(), SKILL_EASY, SKILL_HARDEST));
    if (skill.value() != whole)
        gi.cvar_forceset("skill", va("%f", whole));
}

// The spawn flag that keeps an entity out of this game.
std::uint32_t skip_flag()
{
    if (deathmatch)
        return SPAWNFLAG_SKIP_DEATHMATCH;
    if (skill.whole() == SKILL_EASY)
        return SPAWNFLAG_SKIP_EASY;
    return skill.whole() == SKILL_MEDIUM ? SPAWNFLAG_SKIP_MEDIUM : SPAWNFLAG_SKIP_HARD;
}

// One trigger of the map "command" is marked to be skipped on the hard skills, but is needed there.
void mend_command_map(GameEntity* ent)
{
    if (same_name(level.current_map, "command") && is_class(ent, "trigger_once") &&
        same_name(ent->model, "*27"))
        ent->spawnflags &= ~SPAWNFLAG_SKIP_HARD;
}

// Returns how many entities this game leaves out.
int spawn_blocks(const char* position)
{
    int inhibited = 0;
    for (bool is_first = true;; is_first = false) {
        const char* token = COM_Parse(position);
        if (!position)
            return inhibited;
        if (!same_name(token, "{"))
            gi.error("ED_LoadFromFile: found %s when expecting {", token);

        GameEntity* ent = is_first ? world() : G_Spawn();
        position = ED_ParseEdict(position, ent);
        mend_command_map(ent);

        if (ent != world()) {
            if (ent->spawnflags & skip_flag()) {
                G_FreeEdict(ent);
                ++inhibited;
                continue;
            }
            ent->spawnflags &= ~ALL_SKIP_FLAGS;
        }

        ED_CallSpawn(ent);
        if (ent->inuse)
            ent->s.renderfx |= RENDER_INFRARED;
    }
}

bool awaits_team(const GameEntity* ent)
{
    return ent != world() && ent->team && !(ent->flags & ENTFLAG_TEAM_SLAVE);
}

// Chains the entities that share a team name behind the first of them.
void G_FindTeams()
{
    int teams = 0;
    int members = 0;
    for (GameEntity* master : all_entities()) {
        if (!awaits_team(master))
            continue;
        master->teammaster = master;
        ++teams;
        ++members;

        GameEntity* last = master;
        for (GameEntity* ent = master; (ent = next_in_use(ent, globals.num_edicts));) {
            if (!awaits_team(ent) || std::strcmp(ent->team, master->team) != 0)
                continue;
            last->teamchain = ent;
            last = ent;
            ent->teammaster = master;
            ent->flags |= ENTFLAG_TEAM_SLAVE;
            ++members;
        }
    }
    gi.dprintf("%i teams with %i entities\n", teams, members);
}

} // namespace

void SpawnEntities(const char* map_name, const char* entity_text, const char* spawn_point)
{
    ReadInRandomWeaponTable(map_name);
    clamp_skill();
    SaveClientData();
    forget_attachments();

    gi.FreeTags(MEMTAG_LEVEL);
    level = {};
    clear_entities();
    reset_target_chain();
    reset_train_arrivals();
    CTFInit(); // the operator can change the map without a level exit
    copy_text(level.current_map, or_empty(map_name));
    copy_text(game.spawn_target, or_empty(spawn_point));

    const int inhibited = spawn_blocks(entity_text);
    st = {}; // what is spawned from here on must not see the last block's keys
    gi.dprintf("%i entities inhibited\n", inhibited);

    G_FindTeams();
    PlayerTrail_Init();
    CTFSetupTechSpawn();
    ZORVSpawnFlags();
    ZORVSetupFlagSpots();
    ReadClass();
}
