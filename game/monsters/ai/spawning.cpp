/*
 * Builds a monster from two constant descriptions, body first, then callbacks, then strength, and
 * leaves a family's shared traits apart from the numbers of one kind. Only then is it linked,
 * given an opening move and handed to the family's start function. What the start would overwrite
 * is written after it, so that order must stay.
 */
#include "game/monsters/ai/spawning.h"

#include "game/core/random.h"
#include "game/monsters/ai/dodging.h"
#include "game/records/globals.h"
#include "game/world/setup.h"

namespace {

constexpr float RARE_KIND_CHANCE = 0.3F;

void give_body(GameEntity* self, const MonsterFamily& family)
{
    for (const char* sound : family.sounds) {
        if (sound)
            gi.soundindex(sound);
    }
    if (family.looping_sound)
        self->s.sound = gi.soundindex(family.looping_sound);
    self->s.modelindex = gi.modelindex(family.model);
    set_box(self, family.box);
    self->movetype = MOVE_STEP;
    self->solid = SOLIDITY_BOX;
    // Added to the flags already there, not put in their place; the AIFLAG_ bits are treated the
    // same way.
    self->flags |= family.flags;
    self->monster.move_scale = family.move_scale;
    // Zero leaves the field alone.
    if (family.turn_speed != 0)
        self->turn_speed = family.turn_speed;
}

void give_mind(GameEntity* self, const MonsterFamily& family)
{
    MonsterInfo& monster = self->monster;
    monster.ai_flags |= family.ai_flags;
    self->pain = family.pain;
    self->die = family.die;
    monster.stand = family.stand;
    monster.idle = family.idle;
    monster.search = family.search;
    monster.walk = family.walk;
    monster.run = family.run;
    monster.attack = family.attack;
    monster.melee = family.melee;
    monster.sight = family.sight;
    monster.checkattack = family.checkattack;
    monster.path_blocked = family.path_blocked;
    monster.duck = family.duck;
    monster.sidestep = family.sidestep;
    // A family with only a sidestep still dodges but has no way to duck, so it gets no
    // monster_duck_up.
    monster.duck_up = family.duck ? saved<monster_duck_up> : Saved<Think>{};
    monster.dodge = family.duck || family.sidestep ? saved<M_MonsterDodge> : Saved<Dodge>{};
}

void give_strength(GameEntity* self, const MonsterKind& kind)
{
    self->health = kind.health;
    self->gib_limit = kind.gib_limit;
    self->mass = kind.mass;
    self->monster.can_blind_fire = kind.can_blind_fire;
    self->monster.power_armor_kind = kind.power_armor;
    self->monster.power_armor_energy = kind.power_armor_cells;
    self->monster.respawn_function = kind.respawn;
}

} // namespace

bool spawn_monster(GameEntity* self, const MonsterFamily& family, const MonsterKind& kind)
{
    if (freed_in_deathmatch(self))
        return false;
    give_body(self, family);
    give_mind(self, family);
    give_strength(self, kind);
    gi.linkentity(self);
    // Without a first move the stand callback is called directly, so a family must have one or the
    // other.
    if (family.first_move)
        self->monster.currentmove = family.first_move;
    else
        family.stand(self);
    family.start(self);

    // The start gives every monster the first skin and the usual flames.
    self->s.skinnum = kind.skin;
    self->s.effects |= kind.effects;
    // Fireproof also wipes the flames that the start has just given; otherwise the kind's bits
    // join them.
    self->burn_flags = kind.fireproof ? 0 : self->burn_flags | kind.flames;
    return true;
}

void spawn_common_or_rare(GameEntity* self, Think* common, Think* rare)
{
    (random_fraction() > RARE_KIND_CHANCE ? common : rare)(self);
}
