// The two teams of capture the flag as data, and the state of their match.
#pragma once

#include "game/engine/presentation.h"
#include "game/records/client.h"

struct CtfGameState {
    std::int32_t team1caps;
    std::int32_t team2caps;
    std::int32_t team1total; // the sum of the members' scores, as of CTFCalcScores
    std::int32_t team2total;
    float lastcapturetime;
    Team lastcaptureteam;
};

inline CtfGameState ctfgame;

// All that sets one team apart from the other.
struct Side {
    Team team;
    const char* name;
    const char* skin;
    std::int32_t CtfGameState::*captures;
    std::int32_t CtfGameState::*total;

    const char* spot_classname;
    std::uint32_t spot_shell; // on the spots that the team is given near its flag

    ItemId flag;
    const char* flag_classname;

    const char* join_text;
    int join_row; // the count of players follows on the next

    StatSlot captures_slot;
    StatSlot flag_slot;
    const char* flag_home_picture;
    const char* flag_dropped_picture;
    const char* flag_taken_picture;
    const char* member_picture;

    int scoreboard_x; // pixels
    const char* scoreboard_picture;
    const char* scoreboard_flag_picture; // beside the enemy who carries this flag
};

inline constexpr Side RED_SIDE{
    .team = TEAM_RED,
    .name = "RED",
    .skin = "ctf_r",
    .captures = &CtfGameState::team1caps,
    .total = &CtfGameState::team1total,
    .spot_classname = "info_player_team1",
    .spot_shell = RENDER_SHELL_RED,
    .flag = ITEMID_RED_FLAG,
    .flag_classname = "item_flag_team1",
    .join_text = "Join Red Team",
    .join_row = 4,
    .captures_slot = STAT_REDCAPS,
    .flag_slot = STAT_REDFLAGPIC,
    .flag_home_picture = "i_ctf1",
    .flag_dropped_picture = "i_ctf1d",
    .flag_taken_picture = "i_ctf1t",
    .member_picture = "i_ctfj1",
    .scoreboard_x = 0,
    .scoreboard_picture = "ctfsb1",
    .scoreboard_flag_picture = "sbfctf1",
};

inline constexpr Side BLUE_SIDE{
    .team = TEAM_BLUE,
    .name = "BLUE",
    .skin = "ctf_b",
    .captures = &CtfGameState::team2caps,
    .total = &CtfGameState::team2total,
    .spot_classname = "info_player_team2",
    .spot_shell = RENDER_SHELL_BLUE,
    .flag = ITEMID_BLUE_FLAG,
    .flag_classname = "item_flag_team2",
    .join_text = "Join Blue Team",
    .join_row = 6,
    .captures_slot = STAT_BLUECAPS,
    .flag_slot = STAT_BLUEFLAGPIC,
    .flag_home_picture = "i_ctf2",
    .flag_dropped_picture = "i_ctf2d",
    .flag_taken_picture = "i_ctf2t",
    .member_picture = "i_ctfj2",
    .scoreboard_x = 160,
    .scoreboard_picture = "ctfsb2",
    .scoreboard_flag_picture = "sbfctf2",
};

inline constexpr std::array SIDES{&RED_SIDE, &BLUE_SIDE};

// Null for an observer.
constexpr const Side* side_of(Team team)
{
    return team == TEAM_RED ? &RED_SIDE : team == TEAM_BLUE ? &BLUE_SIDE : nullptr;
}

constexpr const Side* enemy_of(const Side* side)
{
    return side->team == TEAM_RED ? &BLUE_SIDE : &RED_SIDE;
}
