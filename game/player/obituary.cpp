/*
 * Prints the line that tells how a player died and moves the points that go with it.
 * ClientObituary takes the cause from the global meansOfDeath and tries the tables in turn:
 * own_fault looks in ACCIDENTS or SUICIDES, and only when it finds nothing is KILLS searched for a
 * line that names the killer. A cause with no fitting row ends in plain "died". Outside single
 * player it also sets self->enemy, which the scoreboard reads to mark the killer.
 */
#include "game/player/obituary.h"

#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/info_string.h"

#include <algorithm>

namespace {

// "<victim> <message>."
struct Accident {
    MeansOfDeath means;
    const char* message;
};

constexpr Accident ACCIDENTS[] = {
    {mod_water, "sank like a rock"},
    {mod_slime, "melted"},
    {mod_lava, "does a back flip into the lava"},
    {mod_crush, "was squished"},
    {mod_falling, "cratered"},
    {mod_selfkill, "suicides"},
    {mod_explosive, "blew up"},
    {mod_barrel, "blew up"},
    {mod_bomb, "was in the wrong place"},
    {mod_exit, "found a way out"},
    {mod_splash, "was in the wrong place"},
    {mod_target_laser, "saw the light"},
    {mod_trigger_hurt, "was in the wrong place"},
    {mod_target_blaster, "got blasted"},
};

// A wording left out falls back to the neutral one through the member initialisers, which works
// because neutral is declared, and so initialised, first. A single string therefore serves all
// three.
struct Wording {
    const char* neutral;
    const char* female = neutral;
    const char* male = neutral;
};

struct Suicide {
    MeansOfDeath means;
    Wording wording;
};

constexpr Wording OWN_GRENADE{"tripped on its own grenade", "tripped on her own grenade",
                              "tripped on his own grenade"};
constexpr Wording OWN_FIRE{"burned himself", "burned herself"};
// Stands in for a cause that has no row in SUICIDES, so a player who killed itself always gets a
// message of this kind.
constexpr Wording OTHER_SUICIDE{"killed itself", "killed herself", "killed himself"};

// Some causes, such as mod_g_splash, stand both here and in KILLS; who dealt the blow decides
// which table is read.
constexpr Suicide SUICIDES[] = {
    {mod_g_splash, OWN_GRENADE},
    {mod_r_splash, {"blew itself up", "blew herself up", "blew himself up"}},
    {mod_bfg_blast, {"should have used a smaller gun"}},
    {mod_hg_splash, OWN_GRENADE},
    {mod_held_grenade, {"tried to put the pin back in"}},
    {mod_clustergrenades, OWN_GRENADE},
    {mod_railgrenades, OWN_GRENADE},
    {mod_proxgrenades, OWN_GRENADE},
    {mod_stickinggrenades, OWN_GRENADE},
    {mod_bfgrenades, OWN_GRENADE},
    {mod_fire_splash, OWN_FIRE},
    {mod_on_fire, {"became toast"}},
    {mod_fireball, OWN_FIRE},
    {mod_discharge, {"discharges into the water"}},
};

// "<victim> <message> <killer><message2>"
struct Kill {
    MeansOfDeath means;
    const char* message;
    // Printed straight after the killer's name, so a text that is a word of its own must bring its
    // space: " shaft", but "'s rocket".
    const char* message2 = "";
};

constexpr Kill KILLS[] = {
    {mod_blaster, "was blasted by"},
    {mod_shotgun, "was gunned down by"},
    {mod_sshotgun, "was blown away by", "'s super shotgun"},
    {mod_machinegun, "was machinegunned by"},
    {mod_chaingun, "was cut in half by", "'s chaingun"},
    {mod_grenade, "was popped by", "'s grenade"},
    {mod_g_splash, "was shredded by", "'s shrapnel"},
    {mod_rocket, "ate", "'s rocket"},
    {mod_r_splash, "almost dodged", "'s rocket"},
    {mod_hyperblaster, "was melted by", "'s hyperblaster"},
    {mod_railgun, "was railed by"},
    {mod_bfg_laser, "saw the pretty lights from", "'s BFG"},
    {mod_bfg_blast, "was disintegrated by", "'s BFG blast"},
    {mod_bfg_effect, "couldn't hide from", "'s BFG"},
    {mod_handgrenade, "caught", "'s handgrenade"},
    {mod_hg_splash, "didn't see", "'s handgrenade"},
    {mod_killbox, "tried to invade", "'s personal space"},
    {mod_held_grenade, "feels", "'s pain"},
    {mod_pistol, "took one bullet too many from", "'s pistol"},
    {mod_airfist, "was killed by", "'s wind!"},
    {mod_explosivemachinegun, "was pulverized by", "'s explosive bullets"},
    {mod_pulserifle, "gets ripped apart by", "'s pulse rifle"},
    {mod_firethrower, "was fried by"},
    {mod_streetsweeper, " has his insides now on the outside, thanx to ", "'s Street Sweeper"},
    {mod_clustergrenades, "was bombed by", "'s cluster grenades"},
    {mod_railgrenades, "'s legs were blow off by", "'s RailBomb"},
    {mod_proxgrenades, "was detonated by", "'s grenades"},
    {mod_bfgrenades, "came face to face with", "'s green grenade"},
    {mod_guidedrockets, " was hunted down by ", "'s guided missile"},
    {mod_plasma, " got a taste of plasma from "},
    {mod_disruptor, "was annihilated by", "'s disruptor"},
    {mod_antimatter, " was reaped apart by ", "'s antimatter cannon"},
    {mod_positron, " is annhilated by ", "'s positron beam."},
    {mod_tripbomb, "tripped over", "'s Tripbomb"},
    {mod_lasertripbomb, "tripped over", "'s Laser Tripwire"},
    {mod_grapple, "was caught by", "'s grapple"},
    {mod_fire_splash, "was scorched by"},
    {mod_on_fire, "was cremated by"},
    {mod_fireball, "got flamed by"},
    {mod_nail, "was nailed by"},
    {mod_supernail, "was punctured by"},
    {mod_vacuum, "was purged by", "'s Vacuum Maker"},
    {mod_vortex, "visits", "'s new dimension."},
    {mod_drainer, "was sucked dry by", "'s Blood Drainer"},
    {mod_bucky, "was bowled over by", "'s buckyball"},
    {mod_lightning, "accepts", " shaft"},
    {mod_discharge, "accepts", " discharge"},
    {mod_perforator, "was perforated by", "'s rocket."},
    {mod_perforator_splash, "was blown open by", "'s perforating rocket"},
    {mod_nuke, "was nuked by"},
    {mod_sentryexplode, "stood too close to", "'s sentry"},
    {mod_sentrybullet, "was mowed down by", "'s sentry"},
};

template <typename Row, std::size_t COUNT>
const Row* row_for(const Row (&table)[COUNT], MeansOfDeath means)
{
    // Takes the first row that matches, so a second row for the same cause would never be reached.
    // The pointer leads into the constant table and stays valid.
    const Row* row = std::ranges::find(table, means, &Row::means);
    return row == std::end(table) ? nullptr : row;
}

char gender_of(const GameEntity* player)
{
    // Only the first letter counts, in either case: "female" and "F" both give 'F'.
    return upper_case(*Info_ValueForKey(player->client->pers.userinfo, "gender"));
}

bool IsFemale(const GameEntity* player)
{
    return gender_of(player) == 'F';
}

// Whatever starts with neither F nor M is neutral.
bool IsNeutral(const GameEntity* player)
{
    return !IsFemale(player) && gender_of(player) != 'M';
}

// Null unless the player has only itself or the map to blame.
const char* own_fault(const GameEntity* self, const GameEntity* attacker, MeansOfDeath means)
{
    // This branch is also taken when another player dealt the blow: with mod_lava the victim is
    // still said to have died alone, and nobody else gets a point.
    if (attacker != self) {
        const Accident* accident = row_for(ACCIDENTS, means);
        return accident ? accident->message : nullptr;
    }
    const Suicide* suicide = row_for(SUICIDES, means);
    const Wording& wording = suicide ? suicide->wording : OTHER_SUICIDE;
    return IsNeutral(self) ? wording.neutral : IsFemale(self) ? wording.female : wording.male;
}

// Outside deathmatch this does nothing, so the callers need not ask which kind of game is on.
void add_score(GameEntity* player, int points)
{
    if (deathmatch)
        player->client->resp.fragscore += points;
}

// Each death that is not credited to a killer comes through here and costs the victim a point, the
// plain "died" included.
void announce_own_death(GameEntity* self, const char* message)
{
    gi.bprintf(PRINTLEVEL_MEDIUM, "%s %s.\n", self->client->pers.playername, message);
    add_score(self, -1);
}

} // namespace

void ClientObituary(GameEntity* self, GameEntity* attacker)
{
    if (single_player()) {
        announce_own_death(self, "died");
        return;
    }
    if (coop && is_player(attacker))
        meansOfDeath |= MODFLAG_FRIENDLYFIRE;
    // The flag is taken off for the lookups, as the tables hold bare causes and would not match
    // with it. meansOfDeath itself keeps it, because the score at the end depends on it.
    const auto means = static_cast<MeansOfDeath>(meansOfDeath & ~MODFLAG_FRIENDLYFIRE);

    if (const char* message = own_fault(self, attacker, means)) {
        announce_own_death(self, message);
        self->enemy = nullptr;
        return;
    }

    self->enemy = attacker;
    // KILLS is only for players, whose names the line needs; a death dealt by anything else falls
    // through to "died".
    const Kill* kill = is_player(attacker) ? row_for(KILLS, means) : nullptr;
    if (!kill) {
        announce_own_death(self, "died");
        return;
    }
    // With mod_r_splash this gives "<victim> almost dodged <killer>'s rocket."-style wording, but
    // without a full stop unless message2 brings one.
    gi.bprintf(PRINTLEVEL_MEDIUM, "%s %s %s%s\n", self->client->pers.playername, kill->message,
               attacker->client->pers.playername, kill->message2);
    // A kill marked as friendly fire takes a point instead of giving one.
    add_score(attacker, meansOfDeath & MODFLAG_FRIENDLYFIRE ? -1 : 1);
}
