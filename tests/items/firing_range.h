// A scene for projectiles: a gun that is neither player nor monster, and dummies that note what hurts them.
#pragma once

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "tests/support/scene.h"

#include <map>

struct Wound {
    int damage;
    int means;

    bool operator==(const Wound&) const = default;
};

inline void PrintTo(Wound wound, std::ostream* out)
{
    *out << wound.damage << " by means " << wound.means;
}

using Wounds = std::vector<Wound>;

class FiringRange : public Scene {
public:
    static constexpr Vec3 MUZZLE{0, 0, 500};
    static constexpr Vec3 AHEAD{1, 0, 0};
    static constexpr Vec3 DOWN{0, 0, -1};
    static constexpr const char* WALL = "brush 400 -512 0  416 512 1024\n";
    static constexpr const char* SKY = "brush 400 -512 0  416 512 1024 sky\n";

    GameEntity* gun = nullptr; // at MUZZLE
    static inline std::map<const GameEntity*, Wounds> wounds;

    void open_range(std::string_view map = "")
    {
        start(map);
        run_seconds(2); // from here on a freed slot rests before it is used again
        wounds.clear();
        gun = G_Spawn();
        place(gun, MUZZLE);
    }

    // A cube of 32 units that stays where it is.
    GameEntity* crate(Vec3 origin)
    {
        GameEntity* ent = G_Spawn();
        ent->solid = SOLIDITY_BOX;
        ent->mins = {-16, -16, -16};
        ent->maxs = {16, 16, 16};
        ent->takes_damage = TAKEDMG_AIM;
        ent->health = 100000;
        ent->pain = saved<note_wound>;
        place(ent, origin);
        return ent;
    }

    // The same, counting as a monster.
    GameEntity* dummy(Vec3 origin)
    {
        GameEntity* ent = crate(origin);
        ent->svflags |= SVFLAG_MONSTER;
        return ent;
    }

    static Vec3 downrange(float x, float y = 0) { return MUZZLE + Vec3{x, y, 0}; }

    static void note_wound(GameEntity* self, GameEntity*, float, int damage)
    {
        wounds[self].push_back({damage, meansOfDeath});
    }
};
