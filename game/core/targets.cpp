#include "game/core/targets.h"

#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"

namespace {

constexpr int MAX_CHOICES = 8;

// No map needs a chain this long: it can only be a circle.
constexpr int MAX_CHAIN_DEPTH = 64;

// Once a circle is found the whole chain unwinds. Stopping only its deepest link would leave a circle
// with two branches to be walked 2^64 times.
struct {
    int depth = 0;
    bool unwinding = false;
} chain;

void Think_Delay(GameEntity* self)
{
    G_UseTargets(self, self->activator);
    G_FreeEdict(self);
}

void use_targets_later(const GameEntity* ent, GameEntity* activator)
{
    GameEntity* relay = G_Spawn();
    relay->classname = "DelayedUse";
    set_think(relay, saved<Think_Delay>, ent->delay);
    relay->activator = activator;
    if (!activator)
        gi.dprintf("Think_Delay with no activator\n");
    relay->message = ent->message;
    relay->target = ent->target;
    relay->killtarget = ent->killtarget;
}

void show_message(const GameEntity* ent, GameEntity* activator)
{
    if (!ent->message || !activator || is_monster(activator))
        return;
    gi.centerprintf(activator, "%s", ent->message);
    play_sound(activator, CHANNEL_AUTO,
               ent->noise_sound ? ent->noise_sound : gi.soundindex("misc/talk1.wav"));
}

// False when that freed the entity itself.
bool remove_killtargets(const GameEntity* ent)
{
    for (GameEntity* victim : entities_named(ent->killtarget)) {
        G_FreeEdict(victim);
        if (!ent->inuse) {
            gi.dprintf("entity was removed while using killtargets\n");
            return false;
        }
    }
    return true;
}

// A door opens and closes its area portals itself, as it moves.
bool is_doors_portal(const GameEntity* ent, const GameEntity* target)
{
    return is_class(target, "func_areaportal") &&
           (is_class(ent, "func_door") || is_class(ent, "func_door_rotating"));
}

void use_as_link(GameEntity* target, GameEntity* ent, GameEntity* activator)
{
    if (chain.depth >= MAX_CHAIN_DEPTH) {
        gi.dprintf("G_UseTargets: target %s runs in a circle\n", target->targetname);
        chain.unwinding = true;
        return;
    }
    ++chain.depth;
    target->use(target, ent, activator ? activator : world());
    if (--chain.depth == 0)
        chain.unwinding = false;
}

void use_each_target(GameEntity* ent, GameEntity* activator)
{
    for (GameEntity* target : entities_named(ent->target)) {
        if (chain.unwinding)
            return;
        if (is_doors_portal(ent, target))
            continue;

        if (target == ent)
            gi.dprintf("WARNING: Entity used itself.\n");
        else if (target->use)
            use_as_link(target, ent, activator);

        if (!ent->inuse) {
            gi.dprintf("entity was removed while using targets\n");
            return;
        }
    }
}

} // namespace

GameEntity* G_PickTarget(const char* targetname)
{
    if (!targetname) {
        gi.dprintf("G_PickTarget called with NULL targetname\n");
        return nullptr;
    }

    GameEntity* choices[MAX_CHOICES];
    int count = 0;
    for (GameEntity* ent : entities_named(targetname)) {
        choices[count++] = ent;
        if (count == MAX_CHOICES)
            break;
    }
    if (count == 0) {
        gi.dprintf("G_PickTarget: target %s not found\n", targetname);
        return nullptr;
    }
    return choices[random_below(count)];
}

void G_UseTargets(GameEntity* ent, GameEntity* activator)
{
    if (ent->delay != 0) {
        use_targets_later(ent, activator);
        return;
    }
    show_message(ent, activator);
    if (remove_killtargets(ent))
        use_each_target(ent, activator);
}

void reset_target_chain()
{
    chain = {};
}
