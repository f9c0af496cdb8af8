// Who is on which team of capture the flag, where they start, and which team wins.
#pragma once

#include "game/records/client.h"

struct Side;

void SP_info_player_team1(GameEntity* self);
void SP_info_player_team2(GameEntity* self);

// Starts the match over.
void CTFInit();

const char* CTFTeamName(Team team);

// Null for an observer, and for what is no player.
const Side* side_of(const GameEntity* ent);

int count_members(const Side* side);
int total_score(const Side* side);

// False for the team that "ctf_forcejoin" keeps players out of.
bool is_open(const Side* side);

void CTFAssignSkin(GameEntity* player, const char* skin);
void CTFAssignTeam(ClientRecord* client);

// Null when only the map's single-player start is left.
GameEntity* SelectCTFSpawnPoint(GameEntity* player);

// The two ways onto a team: from the join menu, and by command.
void CTFJoinTeam(GameEntity* player, Team team);
void CTFTeam_f(GameEntity* player);

// True once the capture limit is reached.
bool CTFCheckRules();
void CTFCalcScores();
Team CTF_GetWinner();
