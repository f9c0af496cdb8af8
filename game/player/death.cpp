/*
 * Turns a living player into a corpse, and a corpse that is hurt enough into gibs. player_die
 * handles the fatal blow and those after it: end_life holds what may happen once per life, while
 * the rest is repeated or chosen by health. dead_state tells the two cases apart, so it is read at
 * the start and set near the end. The drops are made from the inventory and the quad's remaining
 * time, so both are cleared only afterwards.
 */
#include "game/player/death.h"

#include "game/core/cvars.h"
#include "game/core/damage.h"
#include "game/core/entities.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/items/jetpack.h"
#include "game/items/placement.h"
#include "game/items/table.h"
#include "game/player/animation.h"
#include "game/player/attachments.h"
#include "game/player/ctf/bonuses.h"
#include "game/player/ctf/flags.h"
#include "game/player/ctf/grapple.h"
#include "game/player/ctf/techs.h"
#include "game/player/flashlight.h"
#include "game/player/obituary.h"
#include "game/player/scanner.h"
#include "game/player/scoreboard.h"
#include "game/world/gibs.h"
#include "game/world/turret.h"

namespace {

constexpr float RESPAWN_DELAY = 1;   // seconds
constexpr float CORPSE_TOP = -8;     // units above the origin
constexpr float TOSS_SPREAD = 22.5F; // degrees to either side, when both the weapon and the quad drop
constexpr int SELF_KILL_DAMAGE = 100000;
constexpr int MEAT_PIECES = 4;
constexpr int DEATH_CRIES = 4;

// Turns the aim for the length of the Drop_Item call and then puts it back, so that two items
// dropped in one death can part ways.
GameEntity* toss(GameEntity* player, const ItemDef* item, float turn)
{
    float& yaw = player->client->aimangles[YAW];
    const float aimed = yaw;
    yaw += turn;
    GameEntity* dropped = Drop_Item(player, item);
    yaw = aimed;
    return dropped;
}

void TossClientWeapon(GameEntity* player)
{
    if (!deathmatch)
        return;

    const ClientRecord* client = player->client;
    // quadend is a frame number, so this is the count of frames left, negative once the quad has
    // run out. Only more than a second's worth is dropped.
    const float quad_frames = client->quadend - static_cast<float>(level.frame_number);
    const bool drops_quad = dmflag(DMFLAG_QUAD_DROP) && quad_frames > FRAMES_PER_SECOND;
    const bool drops_weapon =
        dropitems && client->pers.weapon && client->pers.inventory[client->ammoslot] != 0;
    // With both, the weapon goes 22.5 degrees to one side and the quad as far to the other. A
    // single item goes straight ahead.
    const float spread = drops_weapon && drops_quad ? TOSS_SPREAD : 0;

    if (drops_weapon)
        toss(player, client->pers.weapon, -spread)->spawnflags = ITEMSPAWN_DROPPED_BY_PLAYER;
    if (drops_quad) {
        GameEntity* quad = toss(player, item_def(ITEMID_QUAD_DAMAGE), spread);
        quad->spawnflags |= ITEMSPAWN_DROPPED_BY_PLAYER;
        quad->touch = saved<Touch_Item>;
        // The dropped quad lies there for as long as it would still have served the player.
        free_after(quad, quad_frames * FRAME_TIME);
    }
}

void LookAtKiller(GameEntity* self, const GameEntity* inflictor, const GameEntity* attacker)
{
    // The attacker comes before the inflictor, so the body faces whoever fired rather than the
    // rocket. The world and the player itself are passed over; if nobody else is left, the body
    // keeps its own yaw.
    for (const GameEntity* killer : {attacker, inflictor}) {
        if (killer && killer != world() && killer != self) {
            self->client->deathyaw = vectoangles2(killer->s.origin - self->s.origin)[YAW];
            return;
        }
    }
    self->client->deathyaw = self->s.angles[YAW];
}

void empty_inventory(ClientRecord* client)
{
    for (int index = 0; index < game.item_count; ++index) {
        const ItemDef* item = GetItemByIndex(index);
        // In coop the keys have to be copied before their slots are emptied.
        if (coop && item && (item->item_flags & ITEMFLAG_KEY))
            client->resp.coopkept.inventory[index] = client->pers.inventory[index];
        client->pers.inventory[index] = 0;
    }
}

void end_life(GameEntity* self, GameEntity* inflictor, GameEntity* attacker)
{
    ClientRecord* client = self->client;
    RemoveAttackingPainDaemons(self);
    release_remote_views(self);
    nightmarePlayerResetFlashlight(self);

    client->respawnstamp = level.level_time + RESPAWN_DELAY;
    LookAtKiller(self, inflictor, attacker);
    client->ps.pmove.pm_type = PMTYPE_DEAD;

    ClientObituary(self, attacker);
    CTFFragBonuses(self, attacker);
    // Has to run before empty_inventory, and before end_powerups in player_die, because it reads
    // the ammunition and quadend.
    TossClientWeapon(self);
    CTFPlayerResetGrapple(self);
    CTFDeadDropFlag(self);
    CTFDeadDropTech(self);
    if (deathmatch)
        Cmd_Help_f(self);
    empty_inventory(client);
}

void become_corpse(GameEntity* self)
{
    // A corpse can still be hurt, which is how player_die comes to run again.
    self->takes_damage = TAKEDMG_YES;
    self->movetype = MOVE_TOSS;
    self->svflags |= SVFLAG_DEADMONSTER;
    self->maxs.z = CORPSE_TOP;
    self->angular_velocity = {};
    // Yaw is kept because LookAtKiller, which runs later, may fall back on it.
    self->s.angles = {0, self->s.angles[YAW], 0};
    self->s.modelindex2 = 0;
    self->s.modelindex3 = 0;
    self->s.sound = 0;
    self->client->weaponhum = 0;
}

void end_powerups(GameEntity* self)
{
    ClientRecord* client = self->client;
    client->quadend = client->invulend = client->breatherend = client->enviroend = 0;
    client->gogglesend = client->cloakend = client->beansend = 0;
    self->flags &= ~(ENTFLAG_POWER_SHIELD | ENTFLAG_POWER_SCREEN);
}

void fall_dead(GameEntity* self)
{
    start_death_animation(self);
    play_sound(self, CHANNEL_VOICE, va("*death%i.wav", 1 + random_below(DEATH_CRIES)));
    self->client->aimangles[PITCH] = 0;
}

} // namespace

void player_die(GameEntity* self, GameEntity* inflictor, GameEntity* attacker, int damage, Vec3)
{
    const bool was_alive = self->dead_state == DEADSTATE_ALIVE;
    ClearScanner(self->client);
    release_turret(self);
    become_corpse(self);
    if (was_alive)
        end_life(self, inflictor, attacker);
    end_powerups(self);

    // end_powerups leaves jetfuelend alone, so a jetpack in use is still noticed here. It is
    // tested before the health, so its explosion takes the place of the gibs.
    if (Jet_Active(self)) {
        Jet_BecomeExplosion(self, damage);
        self->client->jetfuelend = 0;
    } else if (self->health <= PLAYER_GIB_LIMIT) {
        throw_player_gibs(self, damage);
        ThrowClientHead(self, damage);
        // become_corpse switches damage on at every blow, so this must come after it.
        self->takes_damage = TAKEDMG_NO;
    } else if (was_alive) {
        // Only the fatal blow starts the fall; later ones do not play it again.
        fall_dead(self);
    }
    self->dead_state = DEADSTATE_DEAD;
    gi.linkentity(self);
}

// Calls player_die directly, without going through armor or powerups. The given health picks the
// ending: -41 or less bursts the body, more leaves it whole, unless a jetpack is running.
void kill_self(GameEntity* player, int health)
{
    player->flags &= ~ENTFLAG_GODMODE;
    player->health = health;
    meansOfDeath = mod_selfkill;
    player_die(player, player, player, SELF_KILL_DAMAGE, {});
}

void throw_player_gibs(GameEntity* body, int damage)
{
    play_sound(body, CHANNEL_BODY, "misc/udeath.wav");
    for (int piece = 0; piece < MEAT_PIECES; ++piece)
        ThrowGib(body, GIB_MEAT, damage, GIBKIND_ORGANIC);
}
