#include "game/core/targets.h"

#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"

namespace {

constexpr int MAX_CHOICES = 8;

// The entities whose targets are being used, each from within the use of the one above it. A target that
// is already among them would run the chain in a circle for ever.
struct Firer {
    const GameEntity* ent;
    const Firer* above;
};

// No map needs a chain this deep; a deeper one would only run the stack out.
constexpr int MAX_CHAIN_DEPTH = 1024;
// Entities that all target one another hold no circle that is used twice, but the ways through them grow as
// the factorial of their number: one firing makes at most this many uses. Each use searches the whole map
// for its targets, so on a map of a thousand entities that is about a tenth of a second of work.
constexpr int MAX_CHAIN_USES = 16384;

struct {
    const Firer* innermost = nullptr;
    int depth = 0;
    int uses = 0;     // since the outermost firing began
    bool cut = false; // and said so
} chain;

// Holds the entity in the chain while its targets are used.
class FiringTargets {
public:
    explicit FiringTargets(const GameEntity* ent) : firer_{ent, chain.innermost}
    {
        chain.innermost = &firer_;
        ++chain.depth;
    }
    ~FiringTargets()
    {
        chain.innermost = firer_.above;
        if (--chain.depth == 0)
            chain = {};
    }
    FiringTargets(const FiringTargets&) = delete;
    FiringTargets& operator=(const FiringTargets&) = delete;

private:
    Firer firer_;
};

bool is_firing_targets(const GameEntity* ent)
{
    for (const Firer* firer = chain.innermost; firer; firer = firer->above) {
        if (firer->ent == ent)
            return true;
    }
    return false;
}

// Counts the use; past either limit the chain goes no further, and says so once.
bool chain_goes_on(const GameEntity* target)
{
    if (chain.depth < MAX_CHAIN_DEPTH && chain.uses < MAX_CHAIN_USES) {
        ++chain.uses;
        return true;
    }
    if (!chain.cut)
        gi.dprintf("G_UseTargets: the chain is cut short at target %s\n", target->targetname);
    chain.cut = true;
    return false;
}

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
    if (!is_real_activator(activator))
        gi.dprintf("Think_Delay with no activator\n");
    relay->message = ent->message;
    relay->target = ent->target;
    relay->killtarget = ent->killtarget;
}

void show_message(const GameEntity* ent, GameEntity* activator)
{
    if (!ent->message || !is_real_activator(activator) || is_monster(activator))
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

void use_each_target(GameEntity* ent, GameEntity* activator)
{
    const FiringTargets firing(ent);
    for (GameEntity* target : entities_named(ent->target)) {
        if (is_doors_portal(ent, target))
            continue;

        if (target == ent) {
            gi.dprintf("WARNING: Entity used itself.\n");
        } else if (is_firing_targets(target)) {
            gi.dprintf("G_UseTargets: target %s runs in a circle\n", target->targetname);
        } else if (target->use && chain_goes_on(target)) {
            target->use(target, ent, activator ? activator : world());
        }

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

bool is_real_activator(const GameEntity* activator)
{
    return activator && activator != world();
}

void reset_target_chain()
{
    chain = {};
}
