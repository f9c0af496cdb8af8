// The fixture of the tests of map entities.
#pragma once

#include "game/core/damage.h"
#include "game/core/entities.h"
#include "tests/support/scene.h"

class MapScene : public Scene {
public:
    // Uses every entity of that name, as a trigger would that the activator set off.
    static void trigger(const char* targetname, GameEntity* activator = world())
    {
        level.running_entity = activator;
        for (GameEntity* ent : entities_named(targetname)) {
            if (ent->use)
                ent->use(ent, activator, activator);
        }
    }

    static void hit(GameEntity* victim, int damage, GameEntity* attacker = world())
    {
        T_Damage(victim,
                 {.inflictor = attacker, .attacker = attacker, .point = victim->s.origin, .damage = damage});
    }

    // A witness shows a temporary entity of a kind that nothing else sends whenever "witness" is used.
    static constexpr const char* WITNESS = " { classname target_temp_entity targetname witness style 99 }";
    void start_with_witness(const std::string& text) { start(text + WITNESS); }
    int witnessed() const { return count_temp_entities(99); }
};
