#include "game/player/teams.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/info_string.h"

namespace {

// The model or the skin out of "model/skin". The last two results are valid.
std::string_view ClientTeam(const GameEntity* player)
{
    const std::string_view looks = Info_ValueForKey(player->client->pers.userinfo, "skin");
    const std::size_t slash = looks.find('/');
    if (slash == looks.npos)
        return looks;
    return dmflag(DMFLAG_MODEL_TEAMS) ? looks.substr(0, slash) : looks.substr(slash + 1);
}

} // namespace

bool teams_by_looks()
{
    return dmflag(DMFLAG_SKIN_TEAMS | DMFLAG_MODEL_TEAMS);
}

bool OnSameTeam(const GameEntity* a, const GameEntity* b)
{
    return teams_by_looks() && is_player(a) && is_player(b) && ClientTeam(a) == ClientTeam(b);
}
