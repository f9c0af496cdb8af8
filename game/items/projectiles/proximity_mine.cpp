// A mine flies, lands on a wall or a floor, opens, and then watches a trigger field around itself.
// Its teammaster is who fired it, and its teamchain is the field, whose owner it is.
#include "game/items/projectiles/proximity_mine.h"

#include "game/core/collision.h"
#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/items/projectiles/impact.h"
#include "game/items/projectiles/launch.h"
#include "game/monsters/ai/senses.h"

#include <algorithm>

namespace {

constexpr const char* MINE_CLASS = "prox";
constexpr int MINE_DAMAGE = 90; // times the multiplier
constexpr int MINE_HEALTH = 20;
constexpr float BLAST_RADIUS = 192;
constexpr Vec3 FIELD_REACH{96, 96, 96};
constexpr float OPENING_CHECK_RADIUS = 202;
constexpr float LIQUID_PROBE_DEPTH = 10; // behind the surface that it lands on

// Seconds.
constexpr float OPENING_TIME = 1;
constexpr float FIRST_SEEK_DELAY = 0.2F;
constexpr float TRIGGER_DELAY = 0.5F;

constexpr std::uint32_t CORROSIVE = CONTENT_SLIME | CONTENT_LAVA;

// In deathmatch no mine may lie in wait where players appear.
constexpr std::string_view ARRIVAL_CLASSES[] = {"info_player_deathmatch", "info_player_start",
                                                "info_player_coop", "misc_teleporter_dest"};

// Seconds: the stronger the mine, the sooner it goes off by itself.
float life_of(const GameEntity* mine)
{
    // The division gets back the multiplier that the mine was fired with: 360 / 90 = 4 gives 15
    // seconds. Multipliers without a case of their own get the usual 45.
    switch (mine->dmg / MINE_DAMAGE) {
    case 2:
        return 30;
    case 4:
        return 15;
    case 8:
        return 10;
    default:
        return 45;
    }
}

bool are_paired(const GameEntity* mine, const GameEntity* field)
{
    // Both links must agree, so an entity slot that was freed and given to something else does not
    // pass for the partner.
    return exists(mine) && exists(field) && mine->teamchain == field && field->owner == mine;
}

bool is_alive(const GameEntity* ent)
{
    return is_creature(ent) && ent->health > 0 && ent->solid != SOLIDITY_NONE;
}

void Prox_Explode(GameEntity* mine)
{
    // The field goes first, so that it does not outlive its mine. A mine that is still in flight
    // has none.
    if (are_paired(mine, mine->teamchain))
        G_FreeEdict(mine->teamchain);
    make_impact_noise(mine->teammaster, mine->s.origin);
    if (mine->dmg > MINE_DAMAGE)
        play_sound(mine, CHANNEL_ITEM, "items/damage3.wav");

    // Cleared before the blast, so that damage coming back from it cannot lead here again through
    // prox_die.
    mine->takes_damage = TAKEDMG_NO;
    // If whoever fired it has gone, the mine stands as its own attacker.
    GameEntity* attacker = exists(mine->teammaster) ? mine->teammaster : mine;
    T_RadiusDamage(mine, attacker, static_cast<float>(mine->dmg), mine, BLAST_RADIUS, mod_proxgrenades);
    end_in_explosion(mine, DEVICE_EXPLOSION);
}

void prox_die(GameEntity* mine, GameEntity* inflictor, GameEntity*, int, Vec3)
{
    mine->takes_damage = TAKEDMG_NO;
    // A mine set off by another waits for its own think, so a row of mines goes off one after
    // another and not nested inside the first one's blast.
    if (is_class(inflictor, MINE_CLASS))
        set_think(mine, saved<Prox_Explode>);
    else
        Prox_Explode(mine);
}

void Prox_Field_Think(GameEntity* field)
{
    // A field that has lost its mine removes itself here.
    if (!are_paired(field->owner, field))
        return G_FreeEdict(field);
    // The mine may be stuck to something that moves, so the field follows it, and is linked again
    // for the engine to know its new place.
    field->s.origin = field->owner->s.origin;
    gi.linkentity(field);
    think_again(field);
}

void Prox_Field_Touch(GameEntity* field, GameEntity* other, const Contact&)
{
    GameEntity* mine = field->owner;
    if (!is_alive(other))
        return;
    // The pairing is tested before the mine's think is read. Once the countdown runs, further
    // touches leave it alone, so a crowd in the field cannot put off the explosion.
    if (!are_paired(mine, field))
        G_FreeEdict(field);
    else if (mine->think != Prox_Explode)
        set_think(mine, saved<Prox_Explode>, TRIGGER_DELAY);
}

void prox_seek(GameEntity* mine)
{
    // wait holds the time at which the mine goes off by itself. Until then this only keeps
    // checking the clock.
    if (level.level_time > mine->wait)
        Prox_Explode(mine);
    else
        think_again(mine);
}

bool sets_off_opening_mine(const GameEntity* ent, const GameEntity* mine)
{
    // The cheap distance test comes first and spares most of the level's entities the sight check.
    if (distance_between(box_centre(ent), mine->s.origin) > OPENING_CHECK_RADIUS)
        return false;
    const auto is_its_class = [&](std::string_view classname) { return is_class(ent, classname); };
    const bool is_arrival = deathmatch && std::ranges::any_of(ARRIVAL_CLASSES, is_its_class);
    return (is_alive(ent) || is_arrival) && visible(ent, mine);
}

void prox_open(GameEntity* mine)
{
    mine->s.sound = 0;
    // The owner's tie is dropped, so the mine no longer passes through who fired it. The credit
    // stays with teammaster.
    mine->owner = nullptr;
    // The field has had no touch handler until now, so nobody could trip the mine while it opened.
    if (are_paired(mine, mine->teamchain))
        mine->teamchain->touch = saved<Prox_Field_Touch>;

    // Whatever is already close and in sight sets the mine off at once, before it starts to wait.
    for (const GameEntity* ent : all_entities()) {
        if (sets_off_opening_mine(ent, mine))
            return Prox_Explode(mine);
    }
    // The life is counted afresh from the opening: time spent in flight or landing is not taken
    // off.
    mine->wait = level.level_time + life_of(mine);
    set_think(mine, saved<prox_seek>, FIRST_SEEK_DELAY);
}

GameEntity* spawn_field(GameEntity* mine)
{
    GameEntity* field = G_Spawn();
    field->classname = "prox_field";
    field->s.origin = mine->s.origin;
    field->solid = SOLIDITY_TRIGGER;
    field->mins = -FIELD_REACH;
    field->maxs = FIELD_REACH;
    field->owner = mine;
    field->teammaster = mine;
    set_think(field, saved<Prox_Field_Think>);
    gi.linkentity(field);
    return field;
}

void arm(GameEntity* mine, GameEntity* host, Vec3 normal)
{
    // This completes the pair, as the field already points back. It must be done before the field
    // first thinks, or the field would free itself.
    mine->teamchain = spawn_field(mine);
    mine->s.angles = angles_on_surface(normal);
    // From here on the mine can be shot, so its health and its die handler are set along with
    // this.
    mine->takes_damage = TAKEDMG_AIM;
    mine->health = MINE_HEALTH;
    mine->die = saved<prox_die>;
    // It has landed for good: another landing would give it a second field.
    mine->touch = nullptr;
    // This takes the place of the timer that was to explode the mine in flight.
    set_think(mine, saved<prox_open, NEEDS_TO_BE_THINK>, OPENING_TIME);
    Stick(mine, host);
    gi.linkentity(mine);
}

void prox_land(GameEntity* mine, GameEntity* other, const Contact& contact)
{
    if (!begin_touch(mine, other, contact))
        return;
    const Vec3 origin = mine->s.origin;
    // At the surface of slime or lava the mine's origin may still be outside the liquid, so a
    // point beyond the surface is probed as well.
    const Vec3 behind = origin - contact.normal * LIQUID_PROBE_DEPTH;
    const bool corrodes = (point_contents(origin) | point_contents(behind)) & CORROSIVE;
    // Only plain, undamageable surfaces are left to stick to.
    if (corrodes || is_creature(other) || other->takes_damage != TAKEDMG_NO)
        Prox_Explode(mine);
    else
        arm(mine, other, contact.normal);
}

constexpr ProjectileKind MINE{
    .classname = MINE_CLASS,
    .model = HAND_GRENADE_MODEL,
    .movetype = MOVE_BOUNCE,
    .effects = EFFECT_GRENADE_TRAIL,
    .renderfx = RENDER_INFRARED,
    .touch = saved<prox_land>,
};

} // namespace

void fire_proxgrenade(GameEntity* shooter, Vec3 start, Vec3 dir, int damage_multiplier, int speed)
{
    GameEntity* mine = spawn_projectile(shooter, start, lob_velocity(dir, speed), MINE);
    mine->s.angles = vectoangles2(dir) - Vec3{90, 0, 0};
    // Slime and lava stop the mine like a wall, so prox_land is called at their surface and
    // explodes it there.
    mine->clipmask |= CORROSIVE;
    mine->teammaster = shooter;
    mine->dmg = MINE_DAMAGE * damage_multiplier;
    // Needs dmg to be set already, as life_of reads it. A mine that never lands still goes off by
    // this timer.
    set_think(mine, saved<Prox_Explode>, life_of(mine));
    gi.linkentity(mine);
}
