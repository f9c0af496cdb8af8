// Scenery: the Ruvuva standing about until a trigger teleports it away. It is no monster and takes no damage.
#include "game/monsters/boss_statue.h"

#include "game/core/entities.h"
#include "game/core/messages.h"
#include "game/core/sound.h"
#include "game/monsters/ai/spawning.h"
#include "game/monsters/ruvuva.h"
#include "game/world/setup.h"

namespace {

constexpr int FRAME_STAND_FIRST = 414;
constexpr int FRAME_STAND_LAST = 473;

void Think_Boss3Stand(GameEntity* self)
{
    self->s.frame = self->s.frame < FRAME_STAND_LAST ? self->s.frame + 1 : FRAME_STAND_FIRST;
    think_again(self);
}

void Use_Boss3(GameEntity* self, GameEntity*, GameEntity*)
{
    show_effect(TEMP_BOSS_TELEPORT, self->s.origin, those_seeing(self->s.origin));
    G_FreeEdict(self);
}

} // namespace

void SP_monster_boss3_stand(GameEntity* self)
{
    if (freed_in_deathmatch(self))
        return;
    self->movetype = MOVE_STEP;
    self->solid = SOLIDITY_BOX;
    self->model = RUVUVA_MODEL;
    self->s.modelindex = gi.modelindex(self->model);
    self->s.frame = FRAME_STAND_FIRST;
    precache_sounds({"misc/bigtele.wav"}); // clients play it with the effect
    set_box(self, {{-32, -32, 0}, {32, 32, 90}});
    self->use = saved<Use_Boss3>;
    set_think(self, saved<Think_Boss3Stand>);
    gi.linkentity(self);
}
