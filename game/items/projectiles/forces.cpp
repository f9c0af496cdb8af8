// All three look for what they can move, lift it off the ground, and add to its velocity: the more the
// nearer and the lighter it is.
#include "game/items/projectiles/forces.h"

#include "game/core/collision.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/maths.h"
#include "game/core/messages.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/projectiles/bfg_ball.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"
#include "game/monsters/ai/senses.h"

#include <algorithm>

namespace {

// One push or pull, built by the weapon for each use and handed to seize, nearness and accelerate.
// The reach must be above 0, because nearness divides by it.
struct Force {
    GameEntity* source = nullptr;
    // Distances are measured from here, but the tests of aim and sight are made from the source.
    Vec3 centre;
    float reach = 0;
    float strength = 0;    // negative pulls
    // Anything of a smaller mass gets LIGHT_RESPONSE, whatever its mass.
    int light_below = 0;   // a mass
    bool is_aimed = false; // only at what lies in front of the source
};

constexpr std::string_view UNMOVED_CLASSES[] = {"bolt", "item_flag_team1", "item_flag_team2"};
constexpr float HORN_COSINE = 0.8F; // about 37 degrees to either side
constexpr float CORPSE_LIFT = 10;
constexpr float LIGHT_RESPONSE = 8;
// At a mass of 100 this gives 800 / 100 = 8, the same as LIGHT_RESPONSE, so for the two that pull
// there is no jump at the limit. A mass of 200 gives 4.
constexpr float RESPONSE_TIMES_MASS = 800; // for all that is not light
constexpr int LIGHT_BELOW = 100;           // for the two that pull

constexpr float VORTEX_DELAY = 2;       // seconds from the shot
constexpr float VORTEX_DURATION = 3.2F; // seconds
constexpr float VORTEX_REACH = 760;
constexpr float VORTEX_PULL = 110;
constexpr float VORTEX_CORE = 32;
constexpr float VORTEX_LEAST_RISE = 50;
constexpr Hit VORTEX_CRUSH{.damage = 200, .means = mod_vortex};
constexpr float VORTEX_BLAST_DAMAGE = 200;
constexpr float VORTEX_BLAST_RADIUS = 100;
constexpr Vec3 VORTEX_MINS{-16, -16, 0};
constexpr Vec3 VORTEX_MAXS{16, 16, 32};
constexpr float LEVELLING_STEP = 20; // degrees a frame

constexpr float VACUUM_REACH = 350;
constexpr float VACUUM_PULL = 100;
constexpr float VACUUM_MOUTH = 48;
constexpr int VACUUM_DAMAGE = 50;

constexpr float AIRFIST_LEAST_RISE = 100;
constexpr float WALL_RANGE = 64; // within which a wall adds to the recoil
constexpr float WALL_RECOIL = 3; // times the recoil are added at point-blank range
constexpr int STREAKS = 45;
constexpr float STREAK_LENGTH = 170;
constexpr float STREAK_SPREAD = 35;

bool horn_infront(const GameEntity* self, const GameEntity* other)
{
    return DotProduct(normalized(other->s.origin - self->s.origin), forward_of(self->s.angles)) > HORN_COSINE;
}

bool lies_still(const GameEntity* ent)
{
    // The flag alone would not do, since blaster bolts carry it too; a settled corpse also has
    // MOVE_NONE.
    return (ent->svflags & SVFLAG_DEADMONSTER) && ent->movetype == MOVE_NONE;
}

bool is_movable(const GameEntity* ent)
{
    const auto is_its_class = [&](std::string_view classname) { return is_class(ent, classname); };
    // Leans on the order of the MOVE_ values: whatever stands at or after MOVE_WALK can be moved,
    // so the place of a new value among them matters.
    return (ent->movetype >= MOVE_WALK || lies_still(ent)) &&
           std::ranges::none_of(UNMOVED_CLASSES, is_its_class);
}

// Whether the force gets hold of the entity. A corpse that it does is shaken loose.
bool seize(GameEntity* ent, const Force& force)
{
    if (ent == force.source || distance_between(force.centre, box_centre(ent)) > force.reach ||
        !is_movable(ent))
        return false;
    if ((force.is_aimed && !horn_infront(force.source, ent)) || !visible(force.source, ent))
        return false;
    // Done only after every test has passed, so a corpse out of reach or sight stays as it lies.
    // With MOVE_NONE it would ignore the velocity it is about to get.
    if (lies_still(ent)) {
        ent->s.origin.z += CORPSE_LIFT;
        ent->movetype = MOVE_TOSS;
    }
    return true;
}

// False when it was in the air already.
bool lift_off(GameEntity* ent)
{
    if (!ent->groundentity)
        return false;
    // While an entity counts as standing on something, an upward push may be lost to the ground.
    // The one unit of height gets it clear of the floor.
    ent->groundentity = nullptr;
    ent->s.origin.z += 1;
    return true;
}

// A heading that takes something off the ground instead of along or into it.
Vec3 tilted_up(Vec3 heading, float least_rise)
{
    // With a least rise of 50, {100, 0, -40} becomes {100, 0, 20}, then {70, 0, 14}, and at last
    // {70, 0, 50}.
    if (heading.z < 0)
        heading.z *= -0.5F;
    heading *= 0.7F;
    heading.z = std::max(heading.z, least_rise);
    return heading;
}

// 1 at the centre and 0 at the end of the reach.
float nearness(Vec3 offset, const Force& force)
{
    // With a reach of 760, an offset of 190 gives 570 / 760 = 0.75.
    return (force.reach - VectorLength(offset)) / force.reach;
}

// Only the direction of outwards counts, as the distance is already in share. For the vortex, a
// mass of 200 at a share of 0.75 gains 0.75 * -110 * 4 = -330, which is 330 towards the centre in
// one frame.
void accelerate(GameEntity* ent, const Force& force, Vec3 outwards, float share)
{
    const float response =
        ent->mass < force.light_below ? LIGHT_RESPONSE : RESPONSE_TIMES_MASS / static_cast<float>(ent->mass);
    ent->velocity += normalized(outwards) * (share * force.strength * response);
}

// Runs both as the open vortex's touch and straight from draw_in, which has no contact to give.
// The blow is credited to whoever fired the vortex, and a strike that does nothing makes no noise.
void energyvortex_active_touch(GameEntity* vortex, GameEntity* other, const Contact& contact)
{
    if (!begin_touch(vortex, other, contact) ||
        !strike_for(vortex->enemy, vortex, other, contact, VORTEX_CRUSH))
        return;
    make_impact_noise(vortex->enemy, vortex->s.origin);
    play_sound(vortex, CHANNEL_VOICE, BFG_BLAST_SOUND);
}

void draw_in(GameEntity* vortex)
{
    const Force force{.source = vortex,
                      .centre = vortex->s.origin,
                      .reach = VORTEX_REACH,
                      .strength = -VORTEX_PULL,
                      .light_below = LIGHT_BELOW};
    for (GameEntity* ent : all_entities()) {
        if (!seize(ent, force))
            continue;
        const Vec3 offset = ent->s.origin - force.centre;
        if (VectorLength(offset) <= VORTEX_CORE)
            energyvortex_active_touch(vortex, ent, {});
        // The crush may have freed the entity, which must not be moved after that.
        if (!ent->inuse)
            continue;
        // lift_off stands first so that players leave the ground too; they are only spared the
        // tilt.
        const bool is_tilted = lift_off(ent) && !is_player(ent);
        // tilted_up wants the way the entity will go, which is -offset, while accelerate wants the
        // way outwards and turns it round by the negative strength. Hence the two minus signs.
        accelerate(ent, force, is_tilted ? -tilted_up(-offset, VORTEX_LEAST_RISE) : offset,
                   nearness(offset, force));
    }
}

void energyvortex_explode(GameEntity* vortex)
{
    T_RadiusDamage(vortex, if_present(vortex->enemy), VORTEX_BLAST_DAMAGE, nullptr, VORTEX_BLAST_RADIUS,
                   mod_vortex);
    show_effect(TEMP_ROCKET_EXPLOSION, vortex->s.origin, those_hearing(vortex->s.origin));
    G_FreeEdict(vortex);
}

void settle(GameEntity* vortex)
{
    if (!vortex->groundentity) {
        // The model stands upright on its base, so its pitch is a quarter turn from the heading.
        vortex->s.angles = vectoangles(vortex->velocity) - Vec3{90, 0, 0};
        return;
    }
    for (const int axis : {PITCH, ROLL}) {
        const float angle = std::fmod(vortex->s.angles[axis], 360.0F);
        // A tilt of 50 goes to 30, 10 and then 0, as the clamp never takes off more than is left.
        // fmod drops whole turns first, so 370 counts as 10.
        vortex->s.angles[axis] = angle - std::clamp(angle, -LEVELLING_STEP, LEVELLING_STEP);
    }
}

void activate(GameEntity* vortex)
{
    // An entity does not collide with its owner, so without one the open vortex can touch its
    // shooter as well.
    vortex->owner = nullptr;
    // EFFECT_VORTEX is also the state that energyvortex_think goes by: once it is set, the vortex
    // draws in instead of settling.
    vortex->s.effects = EFFECT_VORTEX | EFFECT_ROTATE;
    vortex->touch = saved<energyvortex_active_touch>;
    vortex->time_mark = level.level_time + VORTEX_DURATION;
    vortex->mins = VORTEX_MINS;
    vortex->maxs = VORTEX_MAXS;
    vortex->movetype = MOVE_NONE;
    // The new box and movetype are in place before the link, which works out the bounds from them.
    gi.linkentity(vortex);
    play_sound(vortex, CHANNEL_AUTO, "grav_new.wav");
}

// Its enemy is who fired it, and its time_mark is when it opens and then when it ends.
void energyvortex_think(GameEntity* vortex)
{
    vortex->enemy = if_present(vortex->enemy);
    think_again(vortex);
    const bool is_due = level.level_time > vortex->time_mark;
    if (vortex->s.effects & EFFECT_VORTEX) {
        // On its last frame the vortex draws in once more before it explodes. The explosion frees
        // it, so nothing may use it afterwards.
        draw_in(vortex);
        if (is_due)
            energyvortex_explode(vortex);
    } else {
        settle(vortex);
        if (is_due)
            activate(vortex);
    }
}

// Until it opens, the vortex hurts nothing it touches and only the sky ends it.
void energyvortex_touch(GameEntity* vortex, GameEntity*, const Contact& contact)
{
    if (contact.is_sky())
        G_FreeEdict(vortex);
}

constexpr ProjectileKind VORTEX{
    .classname = "vortex blast",
    .model = "models/items/keys/pyramid/tris.md2",
    .movetype = MOVE_TOSS,
    .effects = EFFECT_BLASTER_TRAIL,
    .touch = saved<energyvortex_touch>,
};

// The touch is how items are picked up. One that waits to come back is not solid.
void swallow(GameEntity* ent, GameEntity* shooter, Vec3 mouth, Vec3 dir)
{
    T_Damage(ent, {.inflictor = shooter,
                   .attacker = shooter,
                   .dir = shooter->velocity,
                   .point = mouth,
                   .normal = dir,
                   .damage = VACUUM_DAMAGE,
                   .means = mod_vacuum});
    if (ent->solid != SOLIDITY_NONE)
        touch_entity(ent, shooter);
}

void blow_away(GameEntity* ent, const Force& force, int damage)
{
    const Vec3 offset = ent->s.origin - force.centre;
    const Vec3 heading = lift_off(ent) ? tilted_up(offset, AIRFIST_LEAST_RISE) : offset;
    // A missile is only turned, not hurt: one flying at 650 leaves at 650 along the new heading.
    if (ent->movetype == MOVE_FLYMISSILE) {
        ent->velocity = normalized(heading) * VectorLength(ent->velocity);
        return;
    }

    const float share = nearness(offset, force);
    accelerate(ent, force, heading, share);
    const int points = truncated(static_cast<float>(damage) * share);
    // These are still pushed, since accelerate has run already. So is anything far out, where a
    // damage of 10 at a share of 0.05 truncates to 0 points.
    if (points <= 0 || (ent->flags & ENTFLAG_FROZEN) || is_class(ent, "misc_explobox"))
        return;
    // Without knockback, because accelerate has already given the push.
    T_Damage(ent, {.inflictor = force.source,
                   .attacker = force.source,
                   .point = ent->s.origin,
                   .damage = points,
                   .flags = DMGFLAG_NO_KNOCKBACK,
                   .means = mod_airfist});
}

void throw_back(GameEntity* player, Vec3 forward, float recoil)
{
    const Vec3 eye = player->s.origin + player->client->ps.viewoffset;
    const TraceResult wall = trace_line(eye, eye + forward * WALL_RANGE, player, CLIPMASK_SOLID);
    lift_off(player);
    // With no wall in range the fraction is 1 and the recoil is plain. A wall at 32 of the 64
    // units makes it 2.5 times as strong, and one at the eye 4 times.
    player->velocity -= forward * (recoil + (1 - wall.fraction) * recoil * WALL_RECOIL);
}

void show_streaks(Vec3 start, const Axes& axes)
{
    for (int streak = 0; streak < STREAKS; ++streak) {
        Vec3 end = start + axes.forward * STREAK_LENGTH + axes.right * (random_signed() * STREAK_SPREAD);
        end += axes.up * (random_signed() * STREAK_SPREAD);
        show_trail(TEMP_BUBBLE_TRAIL, start, end, those_hearing(start));
    }
}

} // namespace

void fire_energyvortex(GameEntity* shooter, Vec3 start, Vec3 dir, int damage, int speed, float damage_radius)
{
    GameEntity* vortex = spawn_missile(shooter, start, dir, speed, VORTEX);
    vortex->enemy = shooter;
    vortex->splash_dmg = damage;
    vortex->splash_radius = damage_radius;
    vortex->time_mark = level.level_time + VORTEX_DELAY;
    vortex->think = saved<energyvortex_think, NEEDS_TO_BE_THINK>;
    // The first think runs at once to schedule the next and set the angles before launch. It needs
    // time_mark set already, or the vortex could open immediately.
    energyvortex_think(vortex);
    launch_missile(vortex);
}

void fire_vacuummaker(GameEntity* shooter, Vec3 start, Vec3 dir)
{
    const Force force{.source = shooter,
                      .centre = start,
                      .reach = VACUUM_REACH,
                      .strength = -VACUUM_PULL,
                      .light_below = LIGHT_BELOW,
                      .is_aimed = true};
    for (GameEntity* ent : all_entities()) {
        if (!seize(ent, force))
            continue;
        const Vec3 offset = ent->s.origin - start;
        if (VectorLength(offset) <= VACUUM_MOUTH)
            swallow(ent, shooter, start, dir);
        // Being swallowed can free the entity, by the damage or by the pickup.
        if (!ent->inuse)
            continue;
        // Unlike the vortex, this pulls straight towards the muzzle, with no tilt for what stood
        // on the ground.
        lift_off(ent);
        accelerate(ent, force, offset, nearness(offset, force));
    }
    show_impact(TEMP_SPARKS, start, dir);
}

void fire_airfist(GameEntity* shooter, Vec3 start, Vec3 angles, int damage, int kick, float radius,
                  float recoil)
{
    const Force force{.source = shooter,
                      .centre = start,
                      .reach = radius,
                      .strength = static_cast<float>(kick),
                      .light_below = 1,
                      .is_aimed = true};
    for (GameEntity* ent : all_entities()) {
        if (seize(ent, force))
            blow_away(ent, force, damage);
    }

    // These angles steer the recoil and the streaks; who is caught depends on the shooter's own
    // s.angles.
    const Axes axes = AngleVectors(angles);
    throw_back(shooter, axes.forward, recoil);
    play_sound(shooter, CHANNEL_WEAPON | CHANNEL_RELIABLE, "chick/chkatck2.wav");
    show_streaks(start, axes);
}
