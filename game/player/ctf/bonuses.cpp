/*
 * Turns kills, flag returns and captures in capture the flag into points and messages. Events are
 * linked through time stamps in each player's resp: hurting a carrier, fragging one or returning a
 * flag leaves a stamp, and a later frag or capture pays extra if the stamp is recent enough.
 * CTFCheckHurtCarrier therefore has to learn of the damage before CTFFragBonuses judges a kill
 * that depends on it.
 */
#include "game/player/ctf/bonuses.h"

#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/player/ctf/flags.h"
#include "game/player/ctf/sides.h"
#include "game/player/ctf/teams.h"

namespace {

// Points.
constexpr int CAPTURE_BONUS = 15;
constexpr int TEAM_BONUS = 10;
constexpr int RETURN_ASSIST_BONUS = 1;
constexpr int FRAG_CARRIER_ASSIST_BONUS = 2;
constexpr int RETURN_BONUS = 1;
constexpr int FRAG_CARRIER_BONUS = 2;
constexpr int CARRIER_DANGER_BONUS = 2;
constexpr int FLAG_DEFENCE_BONUS = 1;
constexpr int CARRIER_DEFENCE_BONUS = 1;

// Seconds.
constexpr float ASSIST_TIME = 10;
constexpr float CARRIER_DANGER_TIME = 8;
constexpr float LONG_AGO = -5; // a level time

constexpr float DEFENCE_RADIUS = 400; // units
constexpr int BOX_CORNERS = 8;

// A time of 0 is never, also in the first seconds of a map.
bool happened_within(float time, float seconds)
{
    // With a limit of 8 seconds, a stamp of 100 still counts at 107.9 but no longer at 108.
    return time != 0 && level.level_time - time < seconds;
}

const char* name_of(const GameEntity* player)
{
    return player->client->pers.playername;
}

void award(GameEntity* player, int points)
{
    player->client->resp.fragscore += points;
}

void award_assists(GameEntity* player)
{
    // The two assists are tested separately, so one player can earn both, 1 + 2 points, at a
    // single capture.
    const ClientRespawn& resp = player->client->resp;
    if (happened_within(resp.flagreturntime, ASSIST_TIME)) {
        gi.bprintf(PRINTLEVEL_HIGH, "%s gets an assist for returning the flag!\n", name_of(player));
        award(player, RETURN_ASSIST_BONUS);
    }
    if (happened_within(resp.carrierfragtime, ASSIST_TIME)) {
        gi.bprintf(PRINTLEVEL_HIGH, "%s gets an assist for fragging the flag carrier!\n", name_of(player));
        award(player, FRAG_CARRIER_ASSIST_BONUS);
    }
}

// Once a carrier is gone, having hurt it no longer makes a player worth more.
void forget_carrier_hurts(const Side* side, float hurt_time)
{
    for (GameEntity* player : active_players()) {
        if (side_of(player) == side)
            player->client->resp.carrierhurttime = hurt_time;
    }
}

void award_carrier_frag(GameEntity* attacker)
{
    award(attacker, FRAG_CARRIER_BONUS);
    attacker->client->resp.carrierfragtime = level.level_time;
    gi.cprintf(attacker, PRINTLEVEL_MEDIUM, "BONUS: %d points for fragging enemy flag carrier.\n",
               FRAG_CARRIER_BONUS);
    forget_carrier_hurts(side_of(attacker), 0);
}

bool fought_near(const GameEntity* ward, const GameEntity* victim, const GameEntity* attacker)
{
    // Near means less than 400 units from the ward, or in sight of it at whatever distance. It is
    // enough that one of the two fighters was near.
    const auto is_near = [ward](const GameEntity* player) {
        return distance_between(player->s.origin, ward->s.origin) < DEFENCE_RADIUS ||
               CTFCanSeeBox(ward, player);
    };
    return is_near(victim) || is_near(attacker);
}

void award_defence(const GameEntity* victim, GameEntity* attacker)
{
    const Side* side = side_of(attacker);
    // base_flag also finds a flag that is hidden because somebody took it, so an empty base can
    // still be defended. The message then speaks of the base instead of the flag.
    const GameEntity* flag = base_flag(side);
    if (!flag)
        return;

    // This is the teammate who holds the enemy's flag. The test against the attacker below keeps a
    // carrier from being paid for guarding itself.
    const GameEntity* carrier = carrier_of(enemy_of(side));
    if (fought_near(flag, victim, attacker)) {
        award(attacker, FLAG_DEFENCE_BONUS);
        gi.bprintf(PRINTLEVEL_MEDIUM, "%s defends the %s %s.\n", name_of(attacker), side->name,
                   flag->solid == SOLIDITY_NONE ? "base" : "flag");
    } else if (carrier && carrier != attacker && fought_near(carrier, victim, attacker)) {
        award(attacker, CARRIER_DEFENCE_BONUS);
        gi.bprintf(PRINTLEVEL_MEDIUM, "%s defends the %s's flag carrier.\n", name_of(attacker), side->name);
    }
}

bool are_enemies(const GameEntity* a, const GameEntity* b)
{
    // False if the first player has no side. After a true result callers use the sides of both
    // without another null check.
    return side_of(a) && side_of(b) == enemy_of(side_of(a));
}

} // namespace

void award_flag_return(GameEntity* player)
{
    award(player, RETURN_BONUS);
    player->client->resp.flagreturntime = level.level_time;
}

void award_capture(GameEntity* capturer)
{
    const Side* side = side_of(capturer);
    for (GameEntity* player : active_players()) {
        if (side_of(player) == side) {
            // A capturing team of three gets 15 + 10 + 10 points, before any assists.
            award(player, player == capturer ? CAPTURE_BONUS : TEAM_BONUS);
            award_assists(player);
        }
    }
    // The capturer has given up the flag, so the wounds that the other team dealt it must no
    // longer make those players worth more.
    forget_carrier_hurts(enemy_of(side), LONG_AGO);
}

void CTFCheckHurtCarrier(const GameEntity* target, GameEntity* attacker)
{
    if (are_enemies(target, attacker) && carries_flag_of(target, side_of(attacker)))
        attacker->client->resp.carrierhurttime = level.level_time;
}

void CTFFragBonuses(const GameEntity* victim, GameEntity* attacker)
{
    if (!are_enemies(victim, attacker))
        return;

    const Side* side = side_of(attacker);
    // The victim's stamp is what counts: it tells that the victim lately hurt the carrier of the
    // attacker's team.
    const bool endangered_carrier =
        happened_within(victim->client->resp.carrierhurttime, CARRIER_DANGER_TIME);
    // The branches exclude each other, so one kill earns at most one of these bonuses. A carrier
    // that kills the enemy who hurt it skips the second branch and can still earn the flag defence
    // point in the third.
    if (carries_flag_of(victim, side)) {
        award_carrier_frag(attacker);
    } else if (endangered_carrier && !carries_flag_of(attacker, enemy_of(side))) {
        award(attacker, CARRIER_DANGER_BONUS);
        gi.bprintf(PRINTLEVEL_MEDIUM, "%s defends %s's flag carrier against an agressive enemy\n",
                   name_of(attacker), side->name);
    } else {
        award_defence(victim, attacker);
    }
}

bool CTFCanSeeBox(const GameEntity* target, const GameEntity* viewer)
{
    if (target->movetype == MOVE_PUSH)
        return false;

    for (int corner = 0; corner < BOX_CORNERS; ++corner) {
        Vec3 point = target->s.origin;
        // Bits 0, 1 and 2 of the corner number choose the side of the box along x, y and z. Corner
        // 5 is binary 101 and takes maxs for x and z, but mins for y.
        for (int axis = 0; axis < 3; ++axis)
            point[axis] += corner >> axis & 1 ? target->maxs[axis] : target->mins[axis];
        if (!trace_line(eye_position(viewer), point, viewer, CLIPMASK_SOLID).hit())
            return true;
    }
    return false;
}
