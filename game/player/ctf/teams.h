// The two teams of capture the flag.
#pragma once

#include "game/records/client.h"

void SP_info_player_team1(GameEntity* self);
void SP_info_player_team2(GameEntity* self);

void CTFInit();
const char* CTFTeamName(Team team);
void CTFAssignSkin(GameEntity* player, const char* skin);
void CTFAssignTeam(ClientRecord* client);
GameEntity* SelectCTFSpawnPoint(GameEntity* player);
void CTFTeam_f(GameEntity* player);

// True once the capture limit is reached.
bool CTFCheckRules();
void CTFCalcScores();
Team CTF_GetWinner();
