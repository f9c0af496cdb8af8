// Do-nothing bodies for the functions that are called but have yet to be written. This file only shrinks.
// clang-format off

#include "game/core/ip_filter.h"
bool SV_FilterPacket(const char*) { return {}; }

#include "game/core/save.h"
void WriteGame(const char*, Bool32) {}
void ReadGame(const char*) {}
void WriteLevel(const char*) {}
void ReadLevel(const char*) {}

#include "game/core/server_commands.h"
void ServerCommand() {}

#include "game/monsters/boss_statue.h"
void SP_monster_boss3_stand(GameEntity*) {}

#include "game/monsters/flipper.h"
void SP_monster_flipper(GameEntity*) {}

#include "game/monsters/floater.h"
void SP_monster_floater(GameEntity*) {}

#include "game/monsters/flyer.h"
void SP_monster_flyer(GameEntity*) {}
void SP_monster_flyer_normal(GameEntity*) {}
void SP_monster_kamikaze(GameEntity*) {}

#include "game/monsters/flying_boss.h"
void SP_monster_boss2(GameEntity*) {}

#include "game/monsters/hover.h"
void SP_monster_hover(GameEntity*) {}

#include "game/monsters/medic.h"
void SP_monster_medic(GameEntity*) {}

#include "game/monsters/mutant.h"
void SP_monster_mutant(GameEntity*) {}
void SP_monster_mutant_normal(GameEntity*) {}
void SP_monster_mutant_demon(GameEntity*) {}

#include "game/monsters/parasite.h"
void SP_monster_parasite(GameEntity*) {}

#include "game/monsters/ruza.h"
void SP_monster_ruza(GameEntity*) {}

#include "game/monsters/supertank.h"
void SP_monster_supertank(GameEntity*) {}

#include "game/monsters/tank.h"
void SP_monster_tank(GameEntity*) {}
void SP_monster_tank_normal(GameEntity*) {}
void SP_monster_korthal(GameEntity*) {}

#include "game/player/ctf/bonuses.h"
void CTFCheckHurtCarrier(GameEntity*, GameEntity*) {}
void CTFFragBonuses(GameEntity*, GameEntity*, GameEntity*) {}

#include "game/player/ctf/display.h"
void CTFScoreboardMessage(GameEntity*, const GameEntity*) {}
void SetCTFStats(GameEntity*) {}
void CTFID_f(GameEntity*) {}

#include "game/player/ctf/flag_placement.h"
void ZORVSpawnFlags() {}
void ZORVSetupFlagSpots() {}

#include "game/player/ctf/flags.h"
void CTFFlagSetup(GameEntity*) {}
bool CTFPickup_Flag(GameEntity*, GameEntity*) { return {}; }
void CTFDrop_Flag(GameEntity*, const ItemDef*) {}
void CTFDeadDropFlag(GameEntity*) {}
void CTFResetFlag(Team) {}
void CTFEffects(GameEntity*) {}

#include "game/player/ctf/grapple.h"
void CTFGrappleFire(GameEntity*, Vec3, int, std::uint32_t) {}
void CTFGrapplePull(GameEntity*) {}
void CTFPlayerResetGrapple(GameEntity*) {}

#include "game/player/ctf/join_menu.h"
bool CTFStartClient(GameEntity*) { return {}; }
void CTFOpenJoinMenu(GameEntity*) {}
void CTFChaseCam(GameEntity*, const MenuEntry&) {}
void CTFReturnToMain(GameEntity*, const MenuEntry&) {}

#include "game/player/ctf/map_entities.h"
void SP_misc_ctf_banner(GameEntity*) {}
void SP_misc_ctf_small_banner(GameEntity*) {}
void SP_trigger_teleport(GameEntity*) {}
void SP_info_teleport_destination(GameEntity*) {}

#include "game/player/ctf/teams.h"
void SP_info_player_team1(GameEntity*) {}
void SP_info_player_team2(GameEntity*) {}
void CTFInit() {}
const char* CTFTeamName(Team) { return ""; }
void CTFAssignSkin(GameEntity*, const char*) {}
void CTFAssignTeam(ClientRecord*) {}
GameEntity* SelectCTFSpawnPoint(GameEntity*) { return {}; }
void CTFTeam_f(GameEntity*) {}
bool CTFCheckRules() { return {}; }
void CTFCalcScores() {}
Team CTF_GetWinner() { return {}; }

#include "game/player/ctf/techs.h"
void CTFSetupTechSpawn() {}
void TechThink(GameEntity*) {}
void CTFRespawnTech(GameEntity*) {}
bool CTFPickup_Tech(GameEntity*, GameEntity*) { return {}; }
void CTFDrop_Tech(GameEntity*, const ItemDef*) {}
void CTFDeadDropTech(GameEntity*) {}
const ItemDef* CTFWhat_Tech(const GameEntity*) { return {}; }
void SetTechStat(GameEntity*) {}
int CTFApplyResistance(GameEntity*, int damage) { return damage; }
int CTFApplyStrength(const GameEntity*, int damage) { return damage; }
bool CTFApplyStrengthSound(GameEntity*) { return {}; }
bool CTFApplyHaste(const GameEntity*) { return {}; }
void CTFApplyHasteSound(GameEntity*) {}
bool CTFHasRegeneration(const GameEntity*) { return {}; }
void CTFApplyRegeneration(GameEntity*) {}

#include "game/player/flashlight.h"
void Use_Flashlight(GameEntity*, const ItemDef*) {}
void nightmarePlayerResetFlashlight(GameEntity*) {}
void nightmareEffects(GameEntity*) {}

#include "game/player/nightmare.h"
void nightmareModeToggle(NightmareToggle) {}
void nightmareCheckRules() {}

