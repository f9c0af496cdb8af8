// Fire that carries its own fuel: fireballs, the pieces of a flame cloud, and the drops that both throw.
#include "game/core/collision.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/items/fire.h"
#include "game/items/projectiles/impact.h"

#include <optional>

namespace {

constexpr float BURST_RADIUS = 80; // of a drop and of a piece of a cloud
constexpr float BURST_SETBACK = 8; // so that the explosion is not drawn inside the wall

constexpr float DROP_LIFE = 2; // seconds
constexpr float DROP_LIFE_SPREAD = 3;
constexpr FireDamage DROP_HEAT{.extra = 3, .ignite_chance = 5}; // at least once a second while it lasts
constexpr float DROP_HEAT_RADIUS = 50;
constexpr Vec3 LYING_MINS{-4, -4, 0};
constexpr Vec3 LYING_MAXS{4, 4, 24};
constexpr int FRAME_FLICKER_FIRST = 3;
constexpr int FRAME_FLICKER_LAST = 14;

// For each piece of a cloud. The last attempts make do with a spot in front of the wall.
constexpr int ATTEMPTS = 4;
// Counted per piece as well: a cloud of 5 pieces has 20 attempts, of which the first 15 refuse any
// spot inside something solid.
constexpr int CHOOSY_ATTEMPTS = 3;
constexpr float WALL_CLEARANCE = 10;

// False when the touch has ended the fire: it vanishes into the sky, and liquid turns it to steam.
bool outlasts_contact(GameEntity* fire, const Contact& contact)
{
    // After either ending the fire is freed or already smoke, so callers have to return on false
    // and leave it alone.
    if (contact.is_sky())
        G_FreeEdict(fire);
    else if (FYR_InWater(fire))
        FYR_BecomeSteam(fire);
    else
        return true;
    return false;
}

void burn_around(GameEntity* fire, const GameEntity* ignore)
{
    FYR_BurnRadius(fire, from_triple(fire->pos_end), ignore, fire->splash_radius);
}

void pull_back(GameEntity* fire)
{
    // Needs the velocity of the flight, so it has to come before the explosion, which sets that to
    // zero.
    fire->s.origin -= normalized(fire->velocity) * BURST_SETBACK;
}

void FYR_CheckFire(GameEntity* drop)
{
    // Both endings book their own removal, so the drop leaves here without asking for another
    // think. Water is tested first: a drop that is wet and burnt out ends as steam.
    if (FYR_InWater(drop))
        return FYR_BecomeSteam(drop);
    if (level.level_time > drop->burn_until)
        return FYR_BecomeSmoke(drop);

    drop->s.frame = drop->s.frame < FRAME_FLICKER_LAST ? drop->s.frame + 1 : FRAME_FLICKER_FIRST;
    think_again(drop);
    FYR_CheckMaster(drop);
    // A mark of 0 means no heat. Otherwise the drop burns its surroundings once the mark has
    // passed, and sets a new one: at 10.1 with a fraction of 0.4, the next is due after 10.5. No
    // one is named to be spared, the master included.
    if (drop->time_mark != 0 && drop->time_mark < level.level_time) {
        FYR_BurnRadius(drop, DROP_HEAT, nullptr, DROP_HEAT_RADIUS);
        drop->time_mark = level.level_time + random_fraction();
    }
}

void lie_down(GameEntity* drop)
{
    // The think stays, so a lying drop goes on flickering and heating until it burns out. The
    // engine learns of the new solidity and size through linkentity, which therefore comes last.
    drop->solid = SOLIDITY_NONE;
    drop->velocity = {};
    drop->mins = LYING_MINS;
    drop->maxs = LYING_MAXS;
    gi.linkentity(drop);
}

void FYR_FireDropTouch(GameEntity* drop, GameEntity* other, const Contact& contact)
{
    if (!outlasts_contact(drop, contact))
        return;
    // For a drop, dmg is the chance in a hundred of bursting on a brush: 0 lies down every time,
    // 100 bursts every time, 25 lies down in three cases of four. On anything else it bursts
    // without a roll.
    if (other->solid == SOLIDITY_BRUSH && random_below(100) >= drop->dmg)
        return lie_down(drop);

    if (other->takes_damage != TAKEDMG_NO && !(other->flags & ENTFLAG_LAVA_IMMUNE))
        FYR_BurnDamage(other, drop, drop->s.origin, from_triple(drop->pos_start), 0, mod_fireball);
    burn_around(drop, other);
    pull_back(drop);
    FYR_BecomeSmallExplosion(drop);
}

void FYR_FireDrop(GameEntity* master, Vec3 origin, const Fuel& fuel)
{
    GameEntity* drop = spawn_fire(master, origin);
    drop->owner = drop; // it falls on its master as on anybody
    drop->s.modelindex = gi.modelindex(FIRE_MODEL);
    drop->s.renderfx = RENDER_FULL_BRIGHT;
    drop->movetype = MOVE_TOSS;
    drop->solid = SOLIDITY_BOX;
    drop->clipmask = CLIPMASK_SHOT;
    drop->flags = ENTFLAG_DECOY;
    load_fuel(drop, fuel, BURST_RADIUS);
    drop->time_mark = level.level_time;
    drop->burn_until = level.level_time + DROP_LIFE + DROP_LIFE_SPREAD * random_fraction();
    drop->touch = saved<FYR_FireDropTouch>;
    set_think(drop, saved<FYR_CheckFire>);
    gi.linkentity(drop);
}

void FYR_EasyFireDrop(const GameEntity* source)
{
    FYR_FireDrop(if_present(source->owner), source->s.origin,
                 {.direct = from_triple(source->pos_start),
                  .around = from_triple(source->pos_end),
                  .burst_chance = source->dmg});
}

void drip_by_chance(const GameEntity* source)
{
    if (random_below(100) < source->count)
        FYR_EasyFireDrop(source);
}

void FYR_CloudBurst(GameEntity* piece)
{
    drip_by_chance(piece);
    FYR_BecomeSmallExplosion(piece);
}

void FYR_CloudBurstDamage(GameEntity* piece)
{
    burn_around(piece, nullptr);
    FYR_CloudBurst(piece);
}

bool is_clear(Vec3 spot)
{
    return !(point_contents(spot) & CLIPMASK_SOLID);
}

std::optional<Vec3> spot_in_cloud(Vec3 centre, const FlameCloud& cloud, bool is_choosy)
{
    const Vec3 share = random_fractions() - Vec3{0.5F, 0.5F, 0.5F};
    const Vec3 wanted = centre + Vec3{share.x * cloud.width, share.y * cloud.width, share.z * cloud.height};
    if (is_clear(wanted))
        return wanted;
    if (is_choosy)
        return {};
    // The wanted spot is inside something, so go from the centre to the first surface on the way
    // and step back: with a wall 60 units off, the fire sits at 50. In a tight place that can be
    // solid too, hence the second test.
    const Vec3 wall = trace_line(centre, wanted, nullptr, CLIPMASK_SHOT).endpos;
    const Vec3 spot = wall + normalized(centre - wall) * WALL_CLEARANCE;
    return is_clear(spot) ? std::optional(spot) : std::nullopt;
}

void spawn_piece(GameEntity* master, Vec3 spot, const FlameCloud& cloud)
{
    GameEntity* piece = spawn_fire(master, spot);
    load_fuel(piece, cloud.fuel, BURST_RADIUS);
    set_think(piece, cloud.burning ? saved<FYR_CloudBurstDamage> : saved<FYR_CloudBurst>,
              cloud.delay + random_fraction() * cloud.random_delay);
    gi.linkentity(piece);
    // Has to follow set_think, or the planned burst would replace the end that steam books for
    // itself.
    if (FYR_InWater(piece))
        FYR_BecomeSteam(piece);
}

} // namespace

void load_fuel(GameEntity* fire, const Fuel& fuel, float radius)
{
    // The fire carries its fuel in general fields: the two triples are damage, not places, and dmg
    // is a chance. The touch handlers and FYR_EasyFireDrop read them back by this arrangement.
    fire->pos_start = as_triple(fuel.direct);
    fire->pos_end = as_triple(fuel.around);
    fire->count = fuel.drop_chance;
    fire->dmg = fuel.burst_chance;
    fire->splash_radius = radius;
}

void FYR_FireballTouch(GameEntity* ball, GameEntity* other, const Contact& contact)
{
    if (!outlasts_contact(ball, contact))
        return;
    burn_around(ball, other);
    pull_back(ball);
    gi.linkentity(ball);

    // Only a hit on something that takes no damage can leave a drop, which then starts from the
    // origin set back above.
    if (other->takes_damage == TAKEDMG_NO) {
        drip_by_chance(ball);
    } else {
        const FireDamage full = from_triple(ball->pos_start);
        // A victim immune to lava still takes the base part here, while the touch of a drop spares
        // it the direct hit altogether.
        const FireDamage hit = other->flags & ENTFLAG_LAVA_IMMUNE ? FireDamage{.base = full.base} : full;
        FYR_BurnDamage(other, ball, ball->s.origin, hit, 0, mod_fireball);
    }
    FYR_BecomeSmallExplosion(ball);
}

void FYR_FlameCloud(GameEntity* master, Vec3 point, const FlameCloud& cloud)
{
    int placed = 0;
    for (int attempt = 0; attempt < ATTEMPTS * cloud.pieces && placed < cloud.pieces; ++attempt) {
        if (const auto spot = spot_in_cloud(point, cloud, attempt < CHOOSY_ATTEMPTS * cloud.pieces)) {
            spawn_piece(master, *spot, cloud);
            ++placed;
        }
    }
}
