// What a monster remembers, and the animations that drive it.
#pragma once

#include "game/records/callbacks.h"
#include "game/records/item.h"

constexpr std::uint32_t AIFLAG_HOLD_GROUND = 0x1;
constexpr std::uint32_t AIFLAG_HOLD_GROUND_TEMP = 0x2; // the hold ends with the first real enemy
constexpr std::uint32_t AIFLAG_HEARD_TARGET = 0x4;     // the enemy is a noise marker
constexpr std::uint32_t AIFLAG_SIGHT_LOST = 0x8;
constexpr std::uint32_t AIFLAG_CHASE_LAST_SEEN = 0x10;
constexpr std::uint32_t AIFLAG_CHASE_NEXT = 0x20; // the pursued point was reached
constexpr std::uint32_t AIFLAG_CHASE_TEMP = 0x40; // heading for a side goal
constexpr std::uint32_t AIFLAG_STAY_ON_FRAME = 0x80;
constexpr std::uint32_t AIFLAG_FRIENDLY = 0x100;
constexpr std::uint32_t AIFLAG_RELENTLESS = 0x200; // goes on attacking a dead enemy
constexpr std::uint32_t AIFLAG_SMALL_STEPS = 0x400;
constexpr std::uint32_t AIFLAG_CROUCHED = 0x800; // shows no pain meanwhile
constexpr std::uint32_t AIFLAG_TO_COMBAT_POINT = 0x1000;
constexpr std::uint32_t AIFLAG_HEALING = 0x2000; // a medic going after a corpse
constexpr std::uint32_t AIFLAG_BEING_REVIVED = 0x4000;
constexpr std::uint32_t AIFLAG_BLIND_FIRE = 0x10000; // the attack aims, the AI does not turn
constexpr std::uint32_t AIFLAG_EVADING = 0x40000;
constexpr std::uint32_t AIFLAG_RUSHING = 0x80000;
constexpr std::uint32_t AIFLAG_ON_HINT_PATH = 0x100000; // reserved
constexpr std::uint32_t AIFLAG_ENRAGED = 0x200000;
constexpr std::uint32_t AIFLAG_UNCOUNTED = 0x400000; // not in the level's monster total
constexpr std::uint32_t AIFLAG_PATH_BLOCKED = 0x4000000;

enum AttackMode : std::int32_t {
    ATTACKMODE_NONE,
    ATTACKMODE_STRAIGHT,
    ATTACKMODE_SLIDE,
    ATTACKMODE_MELEE,
    ATTACKMODE_MISSILE,
    ATTACKMODE_BLIND,
};

enum RangeBand : std::int32_t { RANGEBAND_MELEE, RANGEBAND_NEAR, RANGEBAND_MID, RANGEBAND_FAR };

using AiFunction = void(GameEntity* self, float dist);

struct MonsterFrame {
    AiFunction* ai_func;
    float distance;
    Think* frame_func;
};

// The rows of one animation (game/monsters/ai/animation.h).
template <int FIRST, int LAST>
class Frames;

struct MonsterMove {
    std::int32_t first_frame;
    std::int32_t last_frame;
    const MonsterFrame* frames; // one for each frame, first to last
    Think* on_end;              // null loops

    template <int FIRST, int LAST>
    constexpr explicit MonsterMove(const Frames<FIRST, LAST>& table, Think* end = nullptr)
        : first_frame(FIRST), last_frame(LAST), frames(table.rows), on_end(end)
    {}

    constexpr bool contains(int frame) const { return frame >= first_frame && frame <= last_frame; }
};

struct MonsterInfo {
    Saved<const MonsterMove> currentmove;
    std::uint32_t ai_flags;     // AIFLAG_
    std::int32_t pending_frame; // jumped to as soon as the current move holds it; 0 for none
    float move_scale;

    Saved<Think> stand;
    Saved<Think> idle;
    Saved<Think> search;
    Saved<Think> walk;
    Saved<Think> run;
    Saved<Dodge> dodge;
    Saved<Think> attack;
    Saved<Think> melee;
    Saved<Meet> sight;
    Saved<CheckAttack> checkattack;

    float pause_until; // also the end of a burst in some families
    float next_attack_time;
    Vec3 chase_point;     // the pursued point, kept aside while a side goal is followed
    float search_started; // 0 while no search runs
    float trail_stamp;    // the time of the last sighting, or of the trail marker being followed
    Vec3 last_seen_at;
    AttackMode attack_mode;
    Bool32 slide_left;
    float next_idle_time; // 0 until it is first scheduled
    std::int32_t last_linkcount;
    PowerArmorKind power_armor_kind;
    std::int32_t power_armor_energy;
    Saved<PathBlocked> path_blocked;
    float hint_check_time;   // reserved
    GameEntity* hint_target; // reserved

    std::int32_t heal_attempts; // on a medic: its blocked tries on the current corpse
    GameEntity* failed_medic1;  // on a corpse: the medics that gave up on it
    GameEntity* failed_medic2;
    GameEntity* healing_medic;

    Saved<Duck> duck;
    Saved<Think> duck_up;
    Saved<Think> sidestep;
    float standing_height;
    float duck_ready_time;
    float duck_end_time;

    GameEntity* last_client_enemy; // never set
    Bool32 can_blind_fire;
    float blind_fire_wait; // seconds after the last sighting; grows with each volley
    Vec3 blind_fire_point;

    std::int32_t spawn_slots;
    std::int32_t spare;
    GameEntity* commander; // never set

    float quad_until_frame;
    float invulnerable_until_frame;
    float double_until_frame;

    Saved<Think> respawn_function; // null never comes back
    Bool32 was_respawned;
};

PIN_SIZE(MonsterFrame, 12);
PIN_SIZE(MonsterMove, 16);
PIN_OFFSET(MonsterInfo, pause_until, 56);
PIN_OFFSET(MonsterInfo, path_blocked, 120);
PIN_OFFSET(MonsterInfo, duck, 148);
PIN_OFFSET(MonsterInfo, commander, 204);
PIN_OFFSET(MonsterInfo, respawn_function, 220);
PIN_SIZE(MonsterInfo, 228);
