// How every piece of fire ends: as a small explosion, as smoke or as steam. None of them does harm.
#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/fire.h"

namespace {

// Seven frames, moved on by one at each think: the light goes out at 3, the model turns
// translucent at 7, and the think after that frees the entity.
constexpr int FRAME_EXPLOSION_FIRST = 1;
constexpr int FRAME_EXPLOSION_DIMMED = 3;
constexpr int FRAME_EXPLOSION_LAST = 7;
constexpr float EXPLOSION_VOLUME = 0.5F;

constexpr int FRAME_SMOKE = 39;
constexpr Vec3 SMOKE_VELOCITY{0, 0, 400};

void become_harmless(GameEntity* fire, const char* model, int frame, std::uint32_t effects)
{
    fire->s.modelindex = gi.modelindex(model);
    fire->s.frame = frame;
    fire->s.skinnum = 0;
    fire->s.effects = effects;
    fire->solid = SOLIDITY_NONE;
    fire->takes_damage = TAKEDMG_NO;
    fire->clipmask = 0;
    // Keeps the touch handlers of drops and fireballs from starting a second ending.
    fire->touch = nullptr;
}

void FYR_SmallExplodeThink(GameEntity* fire)
{
    if (++fire->s.frame > FRAME_EXPLOSION_LAST)
        return G_FreeEdict(fire);
    // Set to 0 at the start, the skin stays one behind the frame: frame 7 shows skin 6.
    ++fire->s.skinnum;
    if (fire->s.frame == FRAME_EXPLOSION_LAST)
        fire->s.renderfx |= RENDER_TRANSLUCENT;
    if (fire->s.frame == FRAME_EXPLOSION_DIMMED)
        fire->s.effects &= ~EFFECT_LIGHT;
    think_again(fire);
}

void FYR_StartSmallExplosion(GameEntity* fire)
{
    become_harmless(fire, "models/objects/r_explode/tris.md2", FRAME_EXPLOSION_FIRST, EFFECT_LIGHT);
    fire->s.renderfx = RENDER_FULL_BRIGHT;
    fire->s.angles = {0, static_cast<float>(random_below(360)), 0};
    fire->movetype = MOVE_NONE;
    fire->velocity = {};
    set_think(fire, saved<FYR_SmallExplodeThink, NEEDS_TO_BE_THINK | NEEDS_FREEABLE>);
    gi.linkentity(fire);
}

} // namespace

void FYR_BecomeSmallExplosion(GameEntity* fire)
{
    // Tested before the sound, so that a burst in liquid is heard and seen as steam only.
    if (point_in_liquid(fire->s.origin))
        return FYR_BecomeSteam(fire);
    play_sound(fire, CHANNEL_AUTO, "weapons/grenlx1a.wav", ATTENUATION_NORMAL, EXPLOSION_VOLUME);
    FYR_StartSmallExplosion(fire);
}

void FYR_BecomeSteam(GameEntity* fire)
{
    play_sound(fire, CHANNEL_AUTO, random_below(2) ? "world/steam1.wav" : "world/steam2.wav");
    FYR_BecomeSmoke(fire);
}

void FYR_BecomeSmoke(GameEntity* fire)
{
    become_harmless(fire, FIRE_MODEL, FRAME_SMOKE, EFFECT_GRENADE_TRAIL);
    fire->movetype = MOVE_FLY;
    fire->velocity = SMOKE_VELOCITY;
    // The entity lasts one more FRAME_TIME. The trail is drawn along its way, so it has to be
    // moving in that time, which is what the upward velocity is for.
    free_after(fire, FRAME_TIME);
    gi.linkentity(fire);
}
