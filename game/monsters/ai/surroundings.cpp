/*
 * Works out what the ground and the liquids around a monster do to it. M_CatagorizePosition
 * samples the liquid into water_depth and water_contents, and breathing, burning, splashing and
 * the flies all go by those two fields, so they must be up to date after a move. M_WorldEffects
 * spaces out the harm with the times in air_until, next_pain_time and next_hurt_time. The glow is
 * worked out anew on each call, and the flies come and go as a chain of thinks.
 */
#include "game/monsters/ai/surroundings.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/motion.h"
#include "game/core/physics.h"
#include "game/core/random.h"
#include "game/core/sound.h"

#include <algorithm>

namespace {

constexpr float TAKE_OFF_SPEED = 100; // upwards; anything faster has left the ground
constexpr float GROUND_REACH = 0.25F;
constexpr float LONGEST_DROP = 256;
constexpr float FEET_TO_WAIST = 26;
constexpr float WAIST_TO_HEAD = 22;

constexpr float SWIMMER_BREATH = 9; // seconds on dry land
constexpr float FLOAT_WARNING = 3;  // seconds of air left at which it makes for the surface
constexpr int MAX_DROWNING_DAMAGE = 15;

constexpr float FLIES_STAY = 60; // seconds

struct Corrosive {
    std::uint32_t contents;
    float interval; // seconds
    int damage_per_depth;
    MeansOfDeath means;
};

constexpr Corrosive CORROSIVES[] = {{CONTENT_LAVA, 0.2F, 10, mod_lava}, {CONTENT_SLIME, 1, 4, mod_slime}};

// Hurts once a second, and harder the longer the air has been gone: 3.5 seconds without air cost 2
// + 2 * 3 = 8, and from 7 seconds on the sum of 16 or more is cut to 15.
void drown_if_out_of_air(GameEntity* self)
{
    if (self->air_until >= level.level_time || self->next_pain_time >= level.level_time)
        return;
    const int damage = truncated(2 + 2 * std::floor(level.level_time - self->air_until));
    T_Damage(self, {.point = self->s.origin,
                    .damage = std::min(damage, MAX_DROWNING_DAMAGE),
                    .flags = DMGFLAG_NO_ARMOR,
                    .means = mod_water});
    // The damage may have freed the monster, and a freed one must not be written to.
    if (self->inuse)
        self->next_pain_time = level.level_time + 1;
}

// Drops the speed it had while floating and lets gravity act at once, so that it falls back to the
// ground as a walker.
void stop_floating(GameEntity* self)
{
    self->movetype = MOVE_STEP;
    self->groundentity = nullptr;
    self->velocity = {};
    SV_AddGravity(self);
}

void breathe_air(GameEntity* self)
{
    // Shallower than the waist it breathes freely, and each call refills its air. From the waist
    // down into deeper liquid the air runs out: with 12 seconds of breath it starts to float after
    // 9 and to drown after 12.
    if (self->water_depth < DEPTH_WAIST) {
        self->air_until = level.level_time + MONSTER_BREATH;
        if (self->movetype == MOVE_FALLFLOAT)
            stop_floating(self);
        return;
    }
    if (self->air_until - level.level_time < FLOAT_WARNING)
        self->movetype = MOVE_FALLFLOAT;
    drown_if_out_of_air(self);
}

// The reverse of breathe_air: any liquid, even at the feet, refills the breath, and only dry land
// uses it up.
void breathe_water(GameEntity* self)
{
    if (self->water_depth > DEPTH_DRY)
        self->air_until = level.level_time + SWIMMER_BREATH;
    else
        drown_if_out_of_air(self);
}

// Both liquids share next_hurt_time, so a bite of lava, which comes first in the table, also holds
// off the slime. Damage grows with depth: a water_depth of 2 in lava costs 20 every 0.2 seconds.
void corrode(GameEntity* self)
{
    for (const Corrosive& liquid : CORROSIVES) {
        // All three masks must share a bit: the liquid it stands in, those that can harm it, and
        // this row of the table.
        const bool bites = self->water_contents & harmful_liquids(self) & liquid.contents;
        if (!bites || self->next_hurt_time >= level.level_time)
            continue;
        // Set ahead of T_Damage, which may free the monster.
        self->next_hurt_time = level.level_time + liquid.interval;
        T_Damage(self, {.point = self->s.origin,
                        .damage = liquid.damage_per_depth * self->water_depth,
                        .means = liquid.means});
    }
}

const char* splash_sound(std::uint32_t contents)
{
    // Anything but lava, slime included, splashes like water.
    if (!(contents & CONTENT_LAVA))
        return "player/watr_in.wav";
    return random_fraction() <= 0.5F ? "player/lava1.wav" : "player/lava2.wav";
}

void enter_liquid(GameEntity* self)
{
    // A corpse goes in without a sound, but is still marked as being in the liquid.
    if (!(self->svflags & SVFLAG_DEADMONSTER))
        play_sound(self, CHANNEL_BODY, splash_sound(self->water_contents));
    self->flags |= ENTFLAG_IN_WATER;
    // Lets the next call corrode at once, whatever was left of the last interval.
    self->next_hurt_time = 0;
}

void leave_liquid(GameEntity* self)
{
    play_sound(self, CHANNEL_BODY, "player/watr_out.wav");
    self->flags &= ~ENTFLAG_IN_WATER;
}

void add_shell(GameEntity* self, std::uint32_t colour)
{
    self->s.effects |= EFFECT_SHELL;
    self->s.renderfx |= colour;
}

// It blinks as it runs out.
void add_powerup_glow(GameEntity* self, float end_frame, std::uint32_t effect)
{
    constexpr int WARNING_FRAMES = 30;
    constexpr int BLINK_BIT = 4;
    // In the last 30 frames the bit of value 4 in the count switches the glow: on from 30 to 28,
    // off from 27 to 24, on from 23 to 20, and so on down to off for the last three.
    const int frames_left = truncated(end_frame - static_cast<float>(level.frame_number));
    if (still_running(end_frame) && (frames_left > WARNING_FRAMES || (frames_left & BLINK_BIT)))
        self->s.effects |= effect;
}

} // namespace

Vec3 feet_at(const GameEntity* self, Vec3 origin)
{
    // One unit up keeps the point inside the box: for a bottom at -24 it lies 23 below the origin.
    return origin + Vec3{0, 0, self->mins.z + 1};
}

std::uint32_t harmful_liquids(const GameEntity* self)
{
    return (self->flags & ENTFLAG_LAVA_IMMUNE ? 0 : CONTENT_LAVA) |
           (self->flags & ENTFLAG_SLIME_IMMUNE ? 0 : CONTENT_SLIME);
}

void M_CheckGround(GameEntity* self)
{
    if (self->flags & (ENTFLAG_FLY | ENTFLAG_SWIM))
        return;
    // Without this the short trace below could still find the floor and cancel a jump in its first
    // frame.
    if (self->velocity.z > TAKE_OFF_SPEED) {
        self->groundentity = nullptr;
        return;
    }

    const Vec3 below = self->s.origin - Vec3{0, 0, GROUND_REACH};
    const TraceResult ground = trace_entity(self, self->s.origin, below, CLIPMASK_MONSTER);
    // Three outcomes: no floor or too steep a slope clears the ground entity; a proper floor takes
    // the monster, snaps it down and stops its fall; a trace that starts in something solid
    // changes nothing.
    if (ground.plane.normal.z < FLOOR_NORMAL && !ground.startsolid) {
        self->groundentity = nullptr;
    } else if (!ground.startsolid && !ground.allsolid) {
        self->s.origin = ground.endpos;
        set_ground(self, ground.ent);
        self->velocity.z = 0;
    }
}

void M_droptofloor(GameEntity* self)
{
    // Lifted a unit so that a box resting exactly on the floor does not start its trace inside it.
    self->s.origin.z += 1;
    const Vec3 below = self->s.origin - Vec3{0, 0, LONGEST_DROP};
    const TraceResult floor = trace_entity(self, self->s.origin, below, CLIPMASK_MONSTER);
    // With no floor within 256 units, or when stuck, it gives up before the monster is linked or
    // its surroundings are looked at.
    if (!floor.hit() || floor.allsolid)
        return;
    self->s.origin = floor.endpos;
    // Linked only once the origin is final; ground and liquid are then read from the new place.
    gi.linkentity(self);
    M_CheckGround(self);
    M_CatagorizePosition(self);
}

void M_CatagorizePosition(GameEntity* self)
{
    const Vec3 feet = feet_at(self, self->s.origin);
    const std::uint32_t contents = point_contents(feet);
    if (!(contents & CLIPMASK_LIQUID)) {
        self->water_depth = DEPTH_DRY;
        self->water_contents = 0;
        return;
    }

    self->water_contents = contents;
    // Samples from the bottom up and stops at the first dry point. For a box bottom at -24 the
    // feet are at -23, the waist at 3 and the head at 25, relative to the origin. The distances
    // are fixed, so they do not grow with a larger box.
    const Vec3 waist = feet + Vec3{0, 0, FEET_TO_WAIST};
    if (!point_in_liquid(waist))
        self->water_depth = DEPTH_FEET;
    else
        self->water_depth = point_in_liquid(waist + Vec3{0, 0, WAIST_TO_HEAD}) ? DEPTH_HEAD : DEPTH_WAIST;
}

void M_WorldEffects(GameEntity* self)
{
    // The dead neither drown nor float, yet liquids below go on corroding them.
    if (self->health > 0)
        (self->flags & ENTFLAG_SWIM ? breathe_water : breathe_air)(self);

    if (self->water_depth == DEPTH_DRY) {
        // The flag remembers the last state, so each sound plays once per crossing and not on
        // every call.
        if (self->flags & ENTFLAG_IN_WATER)
            leave_liquid(self);
        return;
    }
    corrode(self);
    // Corroding may have freed the monster, hence the test before its flags are read.
    if (self->inuse && !(self->flags & ENTFLAG_IN_WATER))
        enter_liquid(self);
}

void M_SetEffects(GameEntity* self)
{
    const MonsterInfo& monster = self->monster;
    // Cleared first, so that an effect not added again below goes out by itself.
    self->s.effects &=
        ~(EFFECT_SHELL | EFFECT_POWER_SCREEN | EFFECT_QUAD | EFFECT_INVULNERABLE | EFFECT_DOUBLE_DAMAGE);
    self->s.renderfx &= ~(RENDER_SHELL_WHITE | RENDER_SHELL_DOUBLE_DAMAGE);

    // Comes before the test of health, because a monster being revived may still be dead; a corpse
    // shows this shell and no other.
    if (monster.ai_flags & AIFLAG_BEING_REVIVED)
        add_shell(self, RENDER_SHELL_RED);
    if (self->health <= 0)
        return;

    if (self->armor_flash_until > level.level_time) {
        if (monster.power_armor_kind == POWERARMOR_SCREEN)
            self->s.effects |= EFFECT_POWER_SCREEN;
        else if (monster.power_armor_kind == POWERARMOR_SHIELD)
            add_shell(self, RENDER_SHELL_GREEN);
    }
    add_powerup_glow(self, monster.quad_until_frame, EFFECT_QUAD);
    add_powerup_glow(self, monster.double_until_frame, EFFECT_DOUBLE_DAMAGE);
    add_powerup_glow(self, monster.invulnerable_until_frame, EFFECT_INVULNERABLE);
    if (self->flags & ENTFLAG_FROZEN)
        add_shell(self, RENDER_SHELL_WHITE);
}

void M_FlyCheck(GameEntity* self)
{
    // The flies arrive after 5 to 15 seconds.
    if (self->water_depth == DEPTH_DRY && random_fraction() <= 0.5F)
        set_think(self, saved<M_FliesOn>, 5 + 10 * random_fraction());
}

void M_FliesOn(GameEntity* self)
{
    // Asked again, since the corpse may have got wet during the wait. In that case no further
    // think is set and the chain ends here.
    if (self->water_depth != DEPTH_DRY)
        return;
    self->s.effects |= EFFECT_FLIES;
    self->s.sound = gi.soundindex("infantry/inflies1.wav");
    set_think(self, saved<M_FliesOff>, FLIES_STAY);
}

void M_FliesOff(GameEntity* self)
{
    self->s.effects &= ~EFFECT_FLIES;
    self->s.sound = 0;
}
