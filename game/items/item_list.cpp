// The rows of the item table. A row states what is its own; the function around it adds what its kind shares.
#include "game/core/text.h"
#include "game/engine/presentation.h"
#include "game/items/ammo.h"
#include "game/items/armor.h"
#include "game/items/health.h"
#include "game/items/jetpack.h"
#include "game/items/keys.h"
#include "game/items/placement.h"
#include "game/items/powerups.h"
#include "game/items/table.h"
#include "game/items/weapons/bfg.h"
#include "game/items/weapons/blaster.h"
#include "game/items/weapons/chaingun.h"
#include "game/items/weapons/grenade_launcher.h"
#include "game/items/weapons/hyperblaster.h"
#include "game/items/weapons/machinegun.h"
#include "game/items/weapons/railgun.h"
#include "game/items/weapons/rocket_launcher.h"
#include "game/items/weapons/shotgun.h"
#include "game/items/weapons/super_shotgun.h"
#include "game/items/weapons/switching.h"
#include "game/items/weapons/thrown.h"
#include "game/player/ctf/flags.h"
#include "game/player/ctf/techs.h"
#include "game/player/flashlight.h"

#include <algorithm>

namespace {

// Macros, so that a row can join them with assets of its own.
#define BLASTER_SOUNDS "weapons/blastf1a.wav misc/lasfly.wav"
// The names in a list are parted by spaces, and the compiler joins neighbouring literals without
// adding any. A row that puts something before this macro has to end its own literal with a space,
// as the Shotgun does, and one that adds something after it has to begin with one, as the Blood
// Drainer does.
#define SHOTGUN_SOUNDS "weapons/shotgf1b.wav weapons/shotgr1b.wav"
// The space at the end of the first literal is all that parts the fourth sound from the fifth.
#define MACHINEGUN_SOUNDS                                                                                    \
    "weapons/machgf1b.wav weapons/machgf2b.wav weapons/machgf3b.wav weapons/machgf4b.wav "                   \
    "weapons/machgf5b.wav"
// Shares weapons/machgf3b.wav with the machinegun, so renaming that file means a change in both
// macros.
#define CHAINGUN_SOUNDS "weapons/chngnu1a.wav weapons/chngnl1a.wav weapons/machgf3b.wav weapons/chngnd1a.wav"
// Leaves out misc/lasfly.wav: the family's list and the rows of the Freezegun and the Plasma Gun
// add it themselves. Another row that joins this macro has to do the same if it needs that sound.
#define HYPERBLASTER_SOUNDS                                                                                  \
    "weapons/hyprbu1a.wav weapons/hyprbl1a.wav weapons/hyprbf1a.wav weapons/hyprbd1a.wav"
// Not for the Quad Damage alone: the Auto Sentry and the Jetpack name these sounds too, so taking
// one out affects three rows.
#define QUAD_SOUNDS "items/damage.wav items/damage2.wav items/damage3.wav"
// All four together, because health_sound picks the file by points, and the small, normal and
// large boxes share the one Health row, which cannot tell which of them will be placed.
#define HEALTH_SOUNDS "items/s_health.wav items/n_health.wav items/l_health.wav items/m_health.wav"

// The weapons of a family look alike.
struct Family {
    // Copied into the row by of_family, which is how weapons as different as the Blaster and the
    // Flaregun come to share one number.
    WeaponFamily number;
    // The model in the hands of the player himself, while the next one is for the weapon lying in
    // the world.
    const char* view_model_file;
    const char* world_model_file;
    // Turning is the default, and GRENADES_FAMILY is the one family that overrides it. Designated
    // initializers have to keep the order of the members, so there it stands between the world
    // model and the icon.
    std::uint32_t world_effects = EFFECT_ROTATE;
    const char* icon_image;
    const char* precache_list; // of the rows that have none of their own
};

// Shared by the Blaster, Pistol, Flaregun and BuckyBall Gun. The first three fall back on the list
// here; the BuckyBall Gun has its own and so has to repeat BLASTER_SOUNDS in it.
constexpr Family BLASTER_FAMILY{
    .number = WEAPFAMILY_BLASTER,
    .view_model_file = "models/weapons/v_blast/tris.md2",
    .world_model_file = "models/weapons/g_blast/tris.md2",
    .icon_image = "w_blaster",
    .precache_list = BLASTER_SOUNDS,
};

// Of its three rows only the Airfist takes the list from here. The Shotgun and the Blood Drainer
// state longer ones built on the same macro, so a change to SHOTGUN_SOUNDS reaches them as well,
// but a name added only here does not.
constexpr Family SHOTGUN_FAMILY{
    .number = WEAPFAMILY_SHOTGUN,
    .view_model_file = "models/weapons/v_shotg/tris.md2",
    .world_model_file = "models/weapons/g_shotg/tris.md2",
    .icon_image = "w_shotgun",
    .precache_list = SHOTGUN_SOUNDS,
};

// The Double Impact and the Flak Cannon use this list. The Super Shotgun replaces it to add the
// shell model and names the sound a second time, so a renamed file has to be changed in both
// places.
constexpr Family SUPERSHOTGUN_FAMILY{
    .number = WEAPFAMILY_SUPERSHOTGUN,
    .view_model_file = "models/weapons/v_shotg2/tris.md2",
    .world_model_file = "models/weapons/g_shotg2/tris.md2",
    .icon_image = "w_sshotgun",
    .precache_list = "weapons/sshotf1b.wav",
};

// The Machinegun and the Explosive Machinegun use the list as it is; the Pulse Rifle and the
// Nailgun put the nail model in front of the same sounds.
constexpr Family MACHINEGUN_FAMILY{
    .number = WEAPFAMILY_MACHINEGUN,
    .view_model_file = "models/weapons/v_machn/tris.md2",
    .world_model_file = "models/weapons/g_machn/tris.md2",
    .icon_image = "w_machinegun",
    .precache_list = MACHINEGUN_SOUNDS,
};

// Lends its looks to the FlameThrower, Street Sweeper and Super Nailgun. The last two carry their
// own lists, with the shell and the nail model in front of CHAINGUN_SOUNDS.
constexpr Family CHAINGUN_FAMILY{
    .number = WEAPFAMILY_CHAINGUN,
    .view_model_file = "models/weapons/v_chain/tris.md2",
    .world_model_file = "models/weapons/g_chain/tris.md2",
    .icon_image = "w_chaingun",
    .precache_list = CHAINGUN_SOUNDS,
};

// Grenades do not turn, hence the explicit 0. That works because of_family copies the effects as
// they are; gear would take a 0 for a missing value and set the item turning. The list serves the
// two kinds of tripbomb, as the Grenades row has its own.
constexpr Family GRENADES_FAMILY{
    .number = WEAPFAMILY_GRENADES,
    .view_model_file = "models/weapons/v_handgr/tris.md2",
    .world_model_file = "models/items/ammo/grenades/medium/tris.md2",
    .world_effects = 0,
    .icon_image = "a_grenades",
    .precache_list = "lsrbmb.wav lsrbmbpt.wav",
};

// All seven launcher rows lack a list of their own and take this one. An asset added here is named
// for each of them, while one that a single launcher needs calls for a full list in its row, since
// the two are not joined.
constexpr Family GRENADELAUNCHER_FAMILY{
    .number = WEAPFAMILY_GRENADELAUNCHER,
    .view_model_file = "models/weapons/v_launch/tris.md2",
    .world_model_file = "models/weapons/g_launch/tris.md2",
    .icon_image = "w_glauncher",
    .precache_list = "models/objects/grenade/tris.md2 weapons/grenlf1a.wav weapons/grenlr1b.wav "
                     "weapons/grenlb1b.wav",
};

// Serves five rows, none with a list of its own, so all of them name the rocket model and its
// sounds however their missiles differ.
constexpr Family ROCKETLAUNCHER_FAMILY{
    .number = WEAPFAMILY_ROCKETLAUNCHER,
    .view_model_file = "models/weapons/v_rocket/tris.md2",
    .world_model_file = "models/weapons/g_rocket/tris.md2",
    .icon_image = "w_rlauncher",
    .precache_list = "models/objects/rocket/tris.md2 weapons/rockfly.wav weapons/rocklf1a.wav "
                     "weapons/rocklr1b.wav models/objects/debris2/tris.md2",
};

// The HyperBlaster and the Disruptor use this list. The space before misc/lasfly.wav parts it from
// the last sound of the macro.
constexpr Family HYPERBLASTER_FAMILY{
    .number = WEAPFAMILY_HYPERBLASTER,
    .view_model_file = "models/weapons/v_hyperb/tris.md2",
    .world_model_file = "models/weapons/g_hyperb/tris.md2",
    .icon_image = "w_hyperblaster",
    .precache_list = HYPERBLASTER_SOUNDS " misc/lasfly.wav",
};

// The Lightning Gun states other sounds, and since a row's list replaces this one whole, it does
// not name the hum. The Railgun, the Antimatter Cannon and the Positron Beam do.
constexpr Family RAILGUN_FAMILY{
    .number = WEAPFAMILY_RAILGUN,
    .view_model_file = "models/weapons/v_rail/tris.md2",
    .world_model_file = "models/weapons/g_rail/tris.md2",
    .icon_image = "w_railgun",
    .precache_list = "weapons/rg_hum.wav",
};

// The BFG10K and the Nuke use this list. The Energy Vortex borrows the looks but swaps the sprites
// and sounds for a pyramid model and a sound of its own.
constexpr Family BFG_FAMILY{
    .number = WEAPFAMILY_BFG,
    .view_model_file = "models/weapons/v_bfg/tris.md2",
    .world_model_file = "models/weapons/g_bfg/tris.md2",
    .icon_image = "w_bfg",
    .precache_list = "sprites/s_bfg1.sp2 sprites/s_bfg2.sp2 sprites/s_bfg3.sp2 weapons/bfg__f1y.wav "
                     "weapons/bfg__l1a.wav weapons/bfg__x1b.wav weapons/bfg_hum.wav",
};

// Takes the row by value, fills in the copy and returns it; since ROWS is constexpr, this runs
// while compiling. The Pistol, which states no model or icon, leaves here with those of the
// Blaster.
constexpr ItemDef of_family(const Family& family, ItemDef row)
{
    // This field and the four after it are overwritten without a look at the row, so a model, icon
    // or effect written in a family's row would be lost. A weapon that should look different needs
    // a family of its own.
    row.vwep_family = family.number;
    row.view_model_file = family.view_model_file;
    row.world_model_file = family.world_model_file;
    row.world_effects = family.world_effects;
    row.icon_image = family.icon_image;
    // The one field where the row wins. The test is for a missing pointer, and the choice is
    // between whole lists: the Nailgun keeps its own with the nail model, while the Machinegun,
    // which has none, gets MACHINEGUN_SOUNDS.
    if (!row.precache_list)
        row.precache_list = family.precache_list;
    return row;
}

// Completes a row that states only what is special about a weapon: names, frame function and
// ammunition. The three handlers are set for every weapon alike, so a row cannot bring its own;
// what makes one behave unlike another in the hand is on_weapon_frame.
constexpr ItemDef weapon(const Family& family, ItemDef row)
{
    row.on_pickup = Pickup_Weapon;
    row.on_use = Use_Weapon;
    row.on_drop = Drop_Weapon;
    row.pickup_sound_file = "misc/w_pkup.wav";
    // Or-ed in, so flags that a row states would survive. No weapon row states any, which leaves
    // these two.
    row.item_flags |= ITEMFLAG_WEAPON | ITEMFLAG_STAY_COOP;
    // Sets other fields than the lines above, so the order of the two steps does not matter.
    return of_family(family, row);
}

// Sets no on_use, so plain kinds such as Shells end up without one. The Grenades are ammunition
// and weapon at once: their row brings on_use, on_weapon_frame and ITEMFLAG_WEAPON, gets its looks
// from of_family and only then comes here.
constexpr ItemDef ammunition(ItemDef row)
{
    row.on_pickup = Pickup_Ammo;
    row.on_drop = Drop_Ammo;
    // Holds for the Grenades too, which sound like ammunition and not like a weapon when taken, as
    // they do not pass through weapon.
    row.pickup_sound_file = "misc/am_pkup.wav";
    row.count_digits = 3;
    // Adds to what the row has: the Grenades end with ITEMFLAG_WEAPON and ITEMFLAG_AMMO together,
    // but without the ITEMFLAG_STAY_COOP that weapon gives.
    row.item_flags |= ITEMFLAG_AMMO;
    return row;
}

// For armor that gets neither a use nor a drop handler. The Power Screen and the Power Shield have
// both and are written out in full, with ITEMFLAG_ARMOR set by hand, so a change here does not
// reach them.
constexpr ItemDef armor(ItemDef row)
{
    row.on_pickup = Pickup_Armor;
    // The Armor Shard brings misc/ar2_pkup.wav and keeps it; the Body, Combat and Jacket Armor
    // state no sound and get this one.
    if (!row.pickup_sound_file)
        row.pickup_sound_file = "misc/ar1_pkup.wav";
    // Assigned outright and not as a default: unlike in gear, effects stated by an armor row would
    // be lost.
    row.world_effects = EFFECT_ROTATE;
    row.count_digits = 3;
    row.item_flags |= ITEMFLAG_ARMOR;
    return row;
}

// Anything that turns on the spot, unless it has effects of its own, and is taken with the usual sound.
constexpr ItemDef gear(ItemDef row)
{
    // Overwrites whatever the row states, so an item with another sound cannot go through here.
    // The MediPak and the Flashlight, which have one, are written out in full.
    row.pickup_sound_file = "items/pkup.wav";
    // Effects of 0 count as none. The Quad Damage states rotation and a blue glow and keeps both;
    // the Commander's Head states only its gib trail, so it keeps that and does not turn. A row
    // that should lie quite still cannot say so with a 0.
    if (!row.world_effects)
        row.world_effects = EFFECT_ROTATE;
    // Also assigned outright, so powerups, keys and techs, which all end here, get two digits
    // whatever their rows say.
    row.count_digits = 2;
    return row;
}

// Leaves on_use to the row, since that is where powerups differ. The Auto Sentry, the Jetpack and
// the Scanner have pickup handlers of their own, which this would overwrite, so they go to gear
// directly and state ITEMFLAG_POWERUP themselves.
constexpr ItemDef powerup(ItemDef row)
{
    row.on_pickup = Pickup_Powerup;
    row.on_drop = Drop_General;
    // Keeps what the row states: the Rebreather and the Environment Suit bring ITEMFLAG_STAY_COOP
    // and end with both flags.
    row.item_flags |= ITEMFLAG_POWERUP;
    return gear(row);
}

// Keys get no on_use. The Flashlight shares Pickup_Key and ITEMFLAG_KEY but can be used and lacks
// ITEMFLAG_STAY_COOP, so it does not come through here and does not follow changes made here.
constexpr ItemDef key(ItemDef row)
{
    row.on_pickup = Pickup_Key;
    row.on_drop = Drop_General;
    row.item_flags |= ITEMFLAG_KEY | ITEMFLAG_STAY_COOP;
    return gear(row);
}

// The four tech rows state no effects, so gear sets each of them turning, and no on_use, so that
// stays at its default.
constexpr ItemDef tech(ItemDef row)
{
    row.on_pickup = CTFPickup_Tech;
    row.on_drop = CTFDrop_Tech;
    row.item_flags |= ITEMFLAG_TECH;
    return gear(row);
}

// Keeps the id beside its item for the work done while compiling: rows_follow_their_ids checks it
// against the position, and rows_named_by uses it as an index. The finished itemlist drops it, so
// from there on only the place tells which item a row is.
struct Row {
    ItemId id;
    // Rows use designated initializers, which C++ accepts only in the order in which ItemDef
    // declares its members, so a new field goes where the declaration has it and not simply at the
    // end. Members that a row leaves out keep their defaults, which is how the functions above can
    // tell that a sound or a list is missing.
    ItemDef item;
};

// clang-format off
constexpr Row ROWS[] = {
    {ITEMID_NONE, {}},
    {ITEMID_NULL, {
        .spawn_classname = "item_null", .pickup_sound_file = "", .world_model_file = "",
        .icon_image = "i_fixme", .display_name = "NO item", .count_digits = 3, .precache_list = ""}},

    {ITEMID_BODY_ARMOR, armor({
        .spawn_classname = "item_armor_body", .world_model_file = "models/items/armor/body/tris.md2",
        .icon_image = "i_bodyarmor", .display_name = "Body Armor", .armor_info = &bodyarmor_info,
        .kind_tag = ARMORKIND_BODY})},
    {ITEMID_COMBAT_ARMOR, armor({
        .spawn_classname = "item_armor_combat", .world_model_file = "models/items/armor/combat/tris.md2",
        .icon_image = "i_combatarmor", .display_name = "Combat Armor", .armor_info = &combatarmor_info,
        .kind_tag = ARMORKIND_COMBAT})},
    {ITEMID_JACKET_ARMOR, armor({
        .spawn_classname = "item_armor_jacket", .world_model_file = "models/items/armor/jacket/tris.md2",
        .icon_image = "i_jacketarmor", .display_name = "Jacket Armor", .armor_info = &jacketarmor_info,
        .kind_tag = ARMORKIND_JACKET})},
    {ITEMID_ARMOR_SHARD, armor({
        .spawn_classname = "item_armor_shard", .pickup_sound_file = "misc/ar2_pkup.wav",
        .world_model_file = "models/items/armor/shard/tris.md2", .icon_image = "i_jacketarmor",
        .display_name = "Armor Shard", .kind_tag = ARMORKIND_SHARD})},
    {ITEMID_POWER_SCREEN, {
        .spawn_classname = "item_power_screen", .on_pickup = Pickup_PowerScreen, .on_use = Use_PowerScreen,
        .on_drop = Drop_PowerScreen, .pickup_sound_file = "misc/ar3_pkup.wav",
        .world_model_file = "models/items/armor/screen/tris.md2", .world_effects = EFFECT_ROTATE,
        .icon_image = "i_powerscreen", .display_name = "Power Screen", .amount = 60,
        .item_flags = ITEMFLAG_ARMOR}},
    {ITEMID_POWER_SHIELD, {
        .spawn_classname = "item_power_shield", .on_pickup = Pickup_PowerArmor, .on_use = Use_PowerArmor,
        .on_drop = Drop_PowerArmor, .pickup_sound_file = "misc/ar3_pkup.wav",
        .world_model_file = "models/items/armor/shield/tris.md2", .world_effects = EFFECT_ROTATE,
        .icon_image = "i_powershield", .display_name = "Power Shield", .amount = 60,
        .item_flags = ITEMFLAG_ARMOR, .precache_list = "misc/power2.wav misc/power1.wav"}},

    {ITEMID_BLASTER, weapon(BLASTER_FAMILY, {
        .spawn_classname = "weapon_blaster", .on_weapon_frame = Weapon_Blaster, .display_name = "Blaster",
        .amount = 1, .ammo_name = "Cells"})},
    {ITEMID_PISTOL, weapon(BLASTER_FAMILY, {
        .spawn_classname = "weapon_pistol", .on_weapon_frame = Weapon_Pistol, .display_name = "Pistol",
        .amount = 1, .ammo_name = "Bullets"})},
    {ITEMID_FLAREGUN, weapon(BLASTER_FAMILY, {
        .spawn_classname = "weapon_flaregun", .on_weapon_frame = Weapon_Flaregun, .display_name = "Flaregun",
        .amount = 1, .ammo_name = "Shells"})},
    {ITEMID_BUCKYBALL_GUN, weapon(BLASTER_FAMILY, {
        .spawn_classname = "weapon_bucky", .on_weapon_frame = Weapon_Bucky, .display_name = "BuckyBall Gun",
        .amount = 3, .ammo_name = "Grenades", .precache_list = "bucky.wav " BLASTER_SOUNDS})},

    {ITEMID_SHOTGUN, weapon(SHOTGUN_FAMILY, {
        .spawn_classname = "weapon_shotgun", .on_weapon_frame = Weapon_Shotgun, .display_name = "Shotgun",
        .amount = 1, .ammo_name = "Shells", .precache_list = "models/shell/tris.md2 " SHOTGUN_SOUNDS})},
    {ITEMID_AIRFIST, weapon(SHOTGUN_FAMILY, {
        .spawn_classname = "weapon_airfist", .on_weapon_frame = Weapon_Airfist, .display_name = "Airfist"})},
    {ITEMID_BLOOD_DRAINER, weapon(SHOTGUN_FAMILY, {
        .spawn_classname = "weapon_blooddrainer", .on_weapon_frame = Weapon_BloodDrainer,
        .display_name = "Blood Drainer", .amount = 1, .ammo_name = "Shells",
        .precache_list = SHOTGUN_SOUNDS " drainer/drain.wav", .amount2 = 1, .ammo2_name = "Slugs"})},

    {ITEMID_SUPER_SHOTGUN, weapon(SUPERSHOTGUN_FAMILY, {
        .spawn_classname = "weapon_supershotgun", .on_weapon_frame = Weapon_SuperShotgun,
        .display_name = "Super Shotgun", .amount = 2, .ammo_name = "Shells",
        .precache_list = "models/shell/tris.md2 weapons/sshotf1b.wav"})},
    {ITEMID_DOUBLE_IMPACT, weapon(SUPERSHOTGUN_FAMILY, {
        .spawn_classname = "weapon_doubleimpact", .on_weapon_frame = Weapon_DGSuperShotgun,
        .display_name = "Double Impact", .amount = 2, .ammo_name = "Grenades"})},
    {ITEMID_FLAK_CANNON, weapon(SUPERSHOTGUN_FAMILY, {
        .spawn_classname = "weapon_flakcannon", .on_weapon_frame = Weapon_FlakCannon,
        .display_name = "Flak Cannon", .amount = 1, .ammo_name = "Shells", .amount2 = 5,
        .ammo2_name = "Bullets"})},

    {ITEMID_MACHINEGUN, weapon(MACHINEGUN_FAMILY, {
        .spawn_classname = "weapon_machinegun", .on_weapon_frame = Weapon_Machinegun,
        .display_name = "Machinegun", .amount = 1, .ammo_name = "Bullets"})},
    {ITEMID_EXPLOSIVE_MACHINEGUN, weapon(MACHINEGUN_FAMILY, {
        .spawn_classname = "weapon_explosive_machinegun", .on_weapon_frame = Weapon_ExplosiveMachinegun,
        .display_name = "Explosive Machinegun", .amount = 1, .ammo_name = "Bullets", .amount2 = 1,
        .ammo2_name = "Rockets"})},
    {ITEMID_PULSE_RIFLE, weapon(MACHINEGUN_FAMILY, {
        .spawn_classname = "weapon_pulserifle", .on_weapon_frame = Weapon_PulseRifle,
        .display_name = "Pulse Rifle", .amount = 3, .ammo_name = "Bullets",
        .precache_list = "models/nail/tris.md2 " MACHINEGUN_SOUNDS " weapons/pulse1.wav"})},
    {ITEMID_NAILGUN, weapon(MACHINEGUN_FAMILY, {
        .spawn_classname = "weapon_nailgun", .on_weapon_frame = Weapon_Nailgun, .display_name = "Nailgun",
        .amount = 2, .ammo_name = "Bullets", .precache_list = "models/nail/tris.md2 " MACHINEGUN_SOUNDS})},

    {ITEMID_CHAINGUN, weapon(CHAINGUN_FAMILY, {
        .spawn_classname = "weapon_chaingun", .on_weapon_frame = Weapon_Chaingun, .display_name = "Chaingun",
        .amount = 1, .ammo_name = "Bullets"})},
    {ITEMID_FLAMETHROWER, weapon(CHAINGUN_FAMILY, {
        .spawn_classname = "weapon_flamethrower", .on_weapon_frame = Weapon_Flamethrower,
        .display_name = "FlameThrower", .amount = 1, .ammo_name = "Rockets"})},
    {ITEMID_STREET_SWEEPER, weapon(CHAINGUN_FAMILY, {
        .spawn_classname = "weapon_streetsweeper", .on_weapon_frame = Weapon_StreetSweeper,
        .display_name = "Street Sweeper", .amount = 1, .ammo_name = "Shells",
        .precache_list = "models/shell/tris.md2 " CHAINGUN_SOUNDS})},
    {ITEMID_SUPER_NAILGUN, weapon(CHAINGUN_FAMILY, {
        .spawn_classname = "weapon_supernailgun", .on_weapon_frame = Weapon_SuperNailgun,
        .display_name = "Super Nailgun", .amount = 2, .ammo_name = "Bullets",
        .precache_list = "models/nail/tris.md2 " CHAINGUN_SOUNDS})},

    {ITEMID_GRENADES, ammunition(of_family(GRENADES_FAMILY, {
        .spawn_classname = "ammo_grenades", .on_use = Use_Weapon, .on_weapon_frame = Weapon_Grenade,
        .display_name = "Grenades", .amount = 5, .ammo_name = "grenades", .item_flags = ITEMFLAG_WEAPON,
        .kind_tag = AMMOKIND_GRENADES,
        .precache_list = "weapons/hgrent1a.wav weapons/hgrena1b.wav weapons/hgrenc1b.wav "
                         "weapons/hgrenb1a.wav weapons/hgrenb2a.wav"}))},
    {ITEMID_TRIPBOMBS, weapon(GRENADES_FAMILY, {
        .spawn_classname = "weapon_tripbomb", .on_weapon_frame = Weapon_Tripbomb, .display_name = "Tripbombs",
        .amount = 2, .ammo_name = "Grenades", .kind_tag = AMMOKIND_GRENADES, .amount2 = 2,
        .ammo2_name = "Cells"})},
    {ITEMID_LASER_TRIPBOMBS, weapon(GRENADES_FAMILY, {
        .spawn_classname = "weapon_lasertripbomb", .on_weapon_frame = Weapon_LaserTripbomb,
        .display_name = "Laser Tripbombs", .amount = 1, .ammo_name = "Grenades",
        .kind_tag = AMMOKIND_GRENADES, .amount2 = 5, .ammo2_name = "Cells"})},

    {ITEMID_GRENADE_LAUNCHER, weapon(GRENADELAUNCHER_FAMILY, {
        .spawn_classname = "weapon_grenadelauncher", .on_weapon_frame = Weapon_GrenadeLauncher,
        .display_name = "Grenade Launcher", .amount = 1, .ammo_name = "Grenades"})},
    {ITEMID_CLUSTER_GRENADES, weapon(GRENADELAUNCHER_FAMILY, {
        .spawn_classname = "weapon_clustergrenadelauncher", .on_weapon_frame = Weapon_ClusterGrenadeLauncher,
        .display_name = "Cluster Grenades", .amount = 3, .ammo_name = "Grenades"})},
    {ITEMID_BFG_GRENADES, weapon(GRENADELAUNCHER_FAMILY, {
        .spawn_classname = "weapon_bfgrenadelauncher", .on_weapon_frame = Weapon_BFGrenadeLauncher,
        .display_name = "BFG Grenades", .amount = 1, .ammo_name = "Grenades", .amount2 = 20,
        .ammo2_name = "Cells"})},
    {ITEMID_PROXIMITY_GRENADES, weapon(GRENADELAUNCHER_FAMILY, {
        .spawn_classname = "weapon_proxgrenadelauncher", .on_weapon_frame = Weapon_ProxGrenadeLauncher,
        .display_name = "Proximity Grenades", .amount = 1, .ammo_name = "Grenades", .amount2 = 2,
        .ammo2_name = "Cells"})},
    {ITEMID_RAIL_GRENADES, weapon(GRENADELAUNCHER_FAMILY, {
        .spawn_classname = "weapon_railgrenadelauncher", .on_weapon_frame = Weapon_RailGrenadeLauncher,
        .display_name = "Rail Grenades", .amount = 1, .ammo_name = "Grenades", .amount2 = 2,
        .ammo2_name = "Slugs"})},
    {ITEMID_STICKING_GRENADES, weapon(GRENADELAUNCHER_FAMILY, {
        .spawn_classname = "weapon_stickinggrenadelauncher",
        .on_weapon_frame = Weapon_StickingGrenadeLauncher, .display_name = "Sticking Grenades", .amount = 1,
        .ammo_name = "Grenades"})},
    {ITEMID_NAPALM_GRENADES, weapon(GRENADELAUNCHER_FAMILY, {
        .spawn_classname = "weapon_napalmgrenadelauncher", .on_weapon_frame = Weapon_NapalmGrenadeLauncher,
        .display_name = "Napalm Grenades", .amount = 2, .ammo_name = "Grenades"})},

    {ITEMID_ROCKET_LAUNCHER, weapon(ROCKETLAUNCHER_FAMILY, {
        .spawn_classname = "weapon_rocketlauncher", .on_weapon_frame = Weapon_RocketLauncher,
        .display_name = "Rocket Launcher", .amount = 1, .ammo_name = "Rockets"})},
    {ITEMID_NAPALM_ROCKETS, weapon(ROCKETLAUNCHER_FAMILY, {
        .spawn_classname = "weapon_napalmrockets", .on_weapon_frame = Weapon_NapalmRockets,
        .display_name = "Napalm Rockets", .amount = 2, .ammo_name = "Rockets"})},
    {ITEMID_GUIDED_MISSILES, weapon(ROCKETLAUNCHER_FAMILY, {
        .spawn_classname = "weapon_guided", .on_weapon_frame = Weapon_GuidedMisiles,
        .display_name = "Guided Misiles", .amount = 1, .ammo_name = "Rockets", .amount2 = 3,
        .ammo2_name = "Cells"})},
    {ITEMID_HOMING_ROCKETS, weapon(ROCKETLAUNCHER_FAMILY, {
        .spawn_classname = "weapon_homing", .on_weapon_frame = Weapon_Homing,
        .display_name = "Homing Rockets", .amount = 1, .ammo_name = "Rockets", .amount2 = 3,
        .ammo2_name = "Cells"})},
    {ITEMID_PERFORATING_ROCKETS, weapon(ROCKETLAUNCHER_FAMILY, {
        .spawn_classname = "weapon_perforator", .on_weapon_frame = Weapon_Perforator,
        .display_name = "Perforating Rockets", .amount = 1, .ammo_name = "Rockets", .amount2 = 1,
        .ammo2_name = "Slugs"})},

    {ITEMID_HYPERBLASTER, weapon(HYPERBLASTER_FAMILY, {
        .spawn_classname = "weapon_hyperblaster", .on_weapon_frame = Weapon_HyperBlaster,
        .display_name = "HyperBlaster", .amount = 1, .ammo_name = "Cells"})},
    {ITEMID_FREEZEGUN, weapon(HYPERBLASTER_FAMILY, {
        .spawn_classname = "weapon_freezegun", .on_weapon_frame = Weapon_Freezegun,
        .display_name = "Freezegun", .amount = 1, .ammo_name = "Cells",
        .precache_list = HYPERBLASTER_SOUNDS " misc/lasfly.wav weapons/frozen.wav"})},
    {ITEMID_DISRUPTOR, weapon(HYPERBLASTER_FAMILY, {
        .spawn_classname = "weapon_disintegrator", .on_weapon_frame = Weapon_Disintegrator,
        .display_name = "Disruptor", .amount = 1, .ammo_name = "Slugs"})},
    {ITEMID_PLASMA_GUN, weapon(HYPERBLASTER_FAMILY, {
        .spawn_classname = "weapon_plasmagun", .on_weapon_frame = Weapon_PlasmaGun,
        .display_name = "Plasma Gun", .amount = 1, .ammo_name = "Cells",
        .precache_list = HYPERBLASTER_SOUNDS " weapons/plasexpl.wav weapons/plasma.wav models/objects/pbullet/tris.md2"})},

    {ITEMID_RAILGUN, weapon(RAILGUN_FAMILY, {
        .spawn_classname = "weapon_railgun", .on_weapon_frame = Weapon_Railgun, .display_name = "Railgun",
        .amount = 1, .ammo_name = "Slugs"})},
    {ITEMID_ANTIMATTER_CANNON, weapon(RAILGUN_FAMILY, {
        .spawn_classname = "weapon_asha", .on_weapon_frame = Weapon_AntimatterCannon,
        .display_name = "Antimatter Cannon", .amount = 3, .ammo_name = "Slugs"})},
    {ITEMID_POSITRON_BEAM, weapon(RAILGUN_FAMILY, {
        .spawn_classname = "weapon_positron", .on_weapon_frame = Weapon_PositronBeam,
        .display_name = "Positron Beam", .amount = 2, .ammo_name = "Slugs", .amount2 = 10,
        .ammo2_name = "Cells"})},
    {ITEMID_LIGHTNING_GUN, weapon(RAILGUN_FAMILY, {
        .spawn_classname = "weapon_lightninggun", .on_weapon_frame = Weapon_LightningGun,
        .display_name = "Lightning Gun", .amount = 1, .ammo_name = "Cells",
        .precache_list = "light/lhit.wav light/lstart.wav"})},

    {ITEMID_BFG, weapon(BFG_FAMILY, {
        .spawn_classname = "weapon_bfg", .on_weapon_frame = Weapon_BFG, .display_name = "BFG10K",
        .amount = 50, .ammo_name = "Cells"})},
    {ITEMID_NUKE, weapon(BFG_FAMILY, {
        .spawn_classname = "weapon_nuke", .on_weapon_frame = Weapon_Nuke, .display_name = "Nuke", .amount = 3,
        .ammo_name = "Rockets", .amount2 = 3, .ammo2_name = "Slugs"})},
    {ITEMID_ENERGY_VORTEX, weapon(BFG_FAMILY, {
        .spawn_classname = "weapon_energyvortex", .on_weapon_frame = Weapon_EnergyVortex,
        .display_name = "Energy Vortex", .amount = 100, .ammo_name = "Cells",
        .precache_list = "models/items/keys/pyramid/tris.md2 grav_new.wav"})},
    {ITEMID_VACUUM_MAKER, weapon(BFG_FAMILY, {
        .spawn_classname = "weapon_vacuummaker", .on_weapon_frame = Weapon_VacuumMaker,
        .display_name = "Vacuum Maker", .amount = 1, .ammo_name = "Cells", .precache_list = ""})},

    {ITEMID_AUTO_SENTRY, gear({
        .spawn_classname = "item_sentry", .on_pickup = Pickup_Sentry, .on_use = Use_Sentry,
        .on_drop = Drop_General, .world_model_file = "models/items/lturret/tris.md2",
        .icon_image = "p_sentry", .display_name = "Auto Sentry", .amount = 60, .item_flags = ITEMFLAG_POWERUP,
        .precache_list = "hover/hovidle1.wav " QUAD_SOUNDS})},

    {ITEMID_SHELLS, ammunition({
        .spawn_classname = "ammo_shells", .world_model_file = "models/items/ammo/shells/medium/tris.md2",
        .icon_image = "a_shells", .display_name = "Shells", .amount = 10, .kind_tag = AMMOKIND_SHELLS})},
    {ITEMID_BULLETS, ammunition({
        .spawn_classname = "ammo_bullets", .world_model_file = "models/items/ammo/bullets/medium/tris.md2",
        .icon_image = "a_bullets", .display_name = "Bullets", .amount = 50, .kind_tag = AMMOKIND_BULLETS})},
    {ITEMID_CELLS, ammunition({
        .spawn_classname = "ammo_cells", .world_model_file = "models/items/ammo/cells/medium/tris.md2",
        .icon_image = "a_cells", .display_name = "Cells", .amount = 50, .kind_tag = AMMOKIND_CELLS})},
    {ITEMID_ROCKETS, ammunition({
        .spawn_classname = "ammo_rockets", .world_model_file = "models/items/ammo/rockets/medium/tris.md2",
        .icon_image = "a_rockets", .display_name = "Rockets", .amount = 5, .kind_tag = AMMOKIND_ROCKETS})},
    {ITEMID_SLUGS, ammunition({
        .spawn_classname = "ammo_slugs", .world_model_file = "models/items/ammo/slugs/medium/tris.md2",
        .icon_image = "a_slugs", .display_name = "Slugs", .amount = 10, .kind_tag = AMMOKIND_SLUGS})},

    {ITEMID_QUAD_DAMAGE, powerup({
        .spawn_classname = "item_quad", .on_use = Use_Quad,
        .world_model_file = "models/items/quaddama/tris.md2",
        .world_effects = EFFECT_ROTATE | EFFECT_BLUE_GLOW, .icon_image = "p_quad",
        .display_name = "Quad Damage", .amount = 60, .precache_list = QUAD_SOUNDS})},
    {ITEMID_INVULNERABILITY, powerup({
        .spawn_classname = "item_invulnerability", .on_use = Use_Invulnerability,
        .world_model_file = "models/items/invulner/tris.md2",
        .world_effects = EFFECT_ROTATE | EFFECT_RED_GLOW, .icon_image = "p_invulnerability",
        .display_name = "Invulnerability", .amount = 300,
        .precache_list = "items/protect.wav items/protect2.wav items/protect4.wav"})},
    {ITEMID_SILENCER, powerup({
        .spawn_classname = "item_silencer", .on_use = Use_Silencer,
        .world_model_file = "models/items/silencer/tris.md2", .icon_image = "p_silencer",
        .display_name = "Silencer", .amount = 60})},
    {ITEMID_REBREATHER, powerup({
        .spawn_classname = "item_breather", .on_use = Use_Breather,
        .world_model_file = "models/items/breather/tris.md2", .icon_image = "p_rebreather",
        .display_name = "Rebreather", .amount = 60, .item_flags = ITEMFLAG_STAY_COOP,
        .precache_list = "items/airout.wav"})},
    {ITEMID_ENVIRONMENT_SUIT, powerup({
        .spawn_classname = "item_enviro", .on_use = Use_Envirosuit,
        .world_model_file = "models/items/enviro/tris.md2", .icon_image = "p_envirosuit",
        .display_name = "Environment Suit", .amount = 60, .item_flags = ITEMFLAG_STAY_COOP,
        .precache_list = "items/airout.wav"})},
    {ITEMID_ANCIENT_HEAD, gear({
        .spawn_classname = "item_ancient_head", .on_pickup = Pickup_AncientHead,
        .world_model_file = "models/items/c_head/tris.md2", .icon_image = "i_fixme",
        .display_name = "Ancient Head", .amount = 60})},
    {ITEMID_ADRENALINE, gear({
        .spawn_classname = "item_adrenaline", .on_pickup = Pickup_Adrenaline,
        .world_model_file = "models/items/adrenal/tris.md2", .icon_image = "p_adrenaline",
        .display_name = "Adrenaline", .amount = 60})},
    {ITEMID_BANDOLIER, gear({
        .spawn_classname = "item_bandolier", .on_pickup = Pickup_Bandolier,
        .world_model_file = "models/items/band/tris.md2", .icon_image = "p_bandolier",
        .display_name = "Bandolier", .amount = 60})},
    {ITEMID_AMMO_PACK, gear({
        .spawn_classname = "item_pack", .on_pickup = Pickup_Pack,
        .world_model_file = "models/items/pack/tris.md2", .icon_image = "i_pack", .display_name = "Ammo Pack",
        .amount = 180})},
    {ITEMID_MEDIPAK, {
        .spawn_classname = "item_medipak", .on_pickup = Pickup_MediPak, .on_use = Use_MediPak,
        .on_drop = Drop_MediPak, .pickup_sound_file = "items/l_health.wav",
        .world_model_file = "models/items/mega_h/tris.md2", .world_effects = EFFECT_ROTATE,
        .icon_image = "p_megahealth", .display_name = "MediPak", .count_digits = 2, .amount = 100,
        .item_flags = ITEMFLAG_AMMO, .kind_tag = AMMOKIND_BULLETS}},
    {ITEMID_FLASHLIGHT, {
        .spawn_classname = "item_flashlight", .on_pickup = Pickup_Key, .on_use = Use_Flashlight,
        .on_drop = Drop_General, .pickup_sound_file = "misc/w_pkup.wav",
        .world_model_file = "models/items/silencer/tris.md2", .world_effects = EFFECT_ROTATE,
        .icon_image = "a_blaster", .display_name = "Flashlight", .item_flags = ITEMFLAG_KEY}},
    {ITEMID_IR_GOGGLES, powerup({
        .spawn_classname = "item_ir_goggles", .on_use = Use_IR,
        .world_model_file = "models/items/breather/tris.md2", .icon_image = "p_goggles",
        .display_name = "IR Goggles", .amount = 60})},
    {ITEMID_JETPACK, gear({
        .spawn_classname = "item_jet", .on_pickup = Pickup_Jetpak, .on_use = Use_Jet, .on_drop = Drop_Jetpak,
        .world_model_file = "models/items/jet/tris.md2", .icon_image = "p_jetpack", .display_name = "Jetpack",
        .amount = 60, .item_flags = ITEMFLAG_STAY_COOP | ITEMFLAG_POWERUP,
        .precache_list = "hover/hovidle1.wav " QUAD_SOUNDS})},
    {ITEMID_STEROIDS, powerup({
        .spawn_classname = "item_steroids", .on_use = Use_Steroids,
        .world_model_file = "models/items/adrenal/tris.md2", .icon_image = "p_adrenaline",
        .display_name = "Steroids", .amount = 60})},
    {ITEMID_CLOAKER, powerup({
        .spawn_classname = "item_cloaker", .on_use = Use_Cloak,
        .world_model_file = "models/items/cloak/tris.md2", .icon_image = "p_cloak", .display_name = "Cloaker",
        .amount = 60, .precache_list = "cloak/activate.wav cloak/off.wav cloak/running.wav"})},
    {ITEMID_SCANNER, gear({
        .spawn_classname = "item_scanner", .on_pickup = Pickup_Scanner, .on_use = Use_Scanner,
        .on_drop = Drop_Scanner, .world_model_file = "models/scanner/radar.md2", .icon_image = "p_scanner",
        .display_name = "Scanner", .amount = 60, .item_flags = ITEMFLAG_POWERUP})},
    {ITEMID_BEANS, powerup({
        .spawn_classname = "item_beans", .on_use = Use_Beans, .world_model_file = "models/nubl/beans.md2",
        .icon_image = "p_nubl", .display_name = "Beans", .amount = 100,
        .precache_list = "nubl/nubl_1.wav nubl/nubl_2.wav nubl/nubl_3.wav nubl/nubl_4.wav nubl/nubl_5.wav"})},

    {ITEMID_DATA_CD, key({
        .spawn_classname = "key_data_cd", .world_model_file = "models/items/keys/data_cd/tris.md2",
        .icon_image = "k_datacd", .display_name = "Data CD"})},
    {ITEMID_POWER_CUBE, key({
        .spawn_classname = "key_power_cube", .world_model_file = "models/items/keys/power/tris.md2",
        .icon_image = "k_powercube", .display_name = "Power Cube"})},
    {ITEMID_PYRAMID_KEY, key({
        .spawn_classname = "key_pyramid", .world_model_file = "models/items/keys/pyramid/tris.md2",
        .icon_image = "k_pyramid", .display_name = "Pyramid Key"})},
    {ITEMID_DATA_SPINNER, key({
        .spawn_classname = "key_data_spinner", .world_model_file = "models/items/keys/spinner/tris.md2",
        .icon_image = "k_dataspin", .display_name = "Data Spinner"})},
    {ITEMID_SECURITY_PASS, key({
        .spawn_classname = "key_pass", .world_model_file = "models/items/keys/pass/tris.md2",
        .icon_image = "k_security", .display_name = "Security Pass"})},
    {ITEMID_BLUE_KEY, key({
        .spawn_classname = "key_blue_key", .world_model_file = "models/items/keys/key/tris.md2",
        .icon_image = "k_bluekey", .display_name = "Blue Key"})},
    {ITEMID_RED_KEY, key({
        .spawn_classname = "key_red_key", .world_model_file = "models/items/keys/red_key/tris.md2",
        .icon_image = "k_redkey", .display_name = "Red Key"})},
    {ITEMID_COMMANDERS_HEAD, key({
        .spawn_classname = "key_commander_head", .world_model_file = "models/monsters/commandr/head/tris.md2",
        .world_effects = EFFECT_GIB_TRAIL, .icon_image = "k_comhead", .display_name = "Commander's Head"})},
    {ITEMID_AIRSTRIKE_MARKER, key({
        .spawn_classname = "key_airstrike_target", .world_model_file = "models/items/keys/target/tris.md2",
        .icon_image = "i_airstrike", .display_name = "Airstrike Marker"})},

    {ITEMID_MEGA_HEALTH, {
        .spawn_classname = "item_health_mega", .on_pickup = Pickup_Health,
        .pickup_sound_file = "items/pkup.wav", .world_model_file = "models/items/mega_h/tris.md2",
        .icon_image = "p_megahealth", .display_name = "MegaHealth", .count_digits = 3, .amount = 100,
        .precache_list = HEALTH_SOUNDS}},
    {ITEMID_HEALTH, {
        .on_pickup = Pickup_Health, .pickup_sound_file = "items/pkup.wav", .icon_image = "i_health",
        .display_name = "Health", .count_digits = 3, .precache_list = HEALTH_SOUNDS}},

    {ITEMID_RED_FLAG, {
        .spawn_classname = "item_flag_team1", .on_pickup = CTFPickup_Flag, .on_drop = CTFDrop_Flag,
        .pickup_sound_file = "ctf/flagtk.wav", .world_model_file = "players/male/flag1.md2",
        .world_effects = EFFECT_RED_GLOW, .icon_image = "i_ctf1", .display_name = "Red Flag",
        .count_digits = 2, .precache_list = "ctf/flagcap.wav"}},
    {ITEMID_BLUE_FLAG, {
        .spawn_classname = "item_flag_team2", .on_pickup = CTFPickup_Flag, .on_drop = CTFDrop_Flag,
        .pickup_sound_file = "ctf/flagtk.wav", .world_model_file = "players/male/flag2.md2",
        .world_effects = EFFECT_BLUE_GLOW, .icon_image = "i_ctf2", .display_name = "Blue Flag",
        .count_digits = 2, .precache_list = "ctf/flagcap.wav"}},
    {ITEMID_DISRUPTOR_SHIELD, tech({
        .spawn_classname = "item_tech1", .world_model_file = "models/ctf/resistance/tris.md2",
        .icon_image = "tech1", .display_name = "Disruptor Shield", .precache_list = "ctf/tech1.wav"})},
    {ITEMID_POWER_AMPLIFIER, tech({
        .spawn_classname = "item_tech2", .world_model_file = "models/ctf/strength/tris.md2",
        .icon_image = "tech2", .display_name = "Power Amplifier",
        .precache_list = "ctf/tech2.wav ctf/tech2x.wav"})},
    {ITEMID_TIME_ACCEL, tech({
        .spawn_classname = "item_tech3", .world_model_file = "models/ctf/haste/tris.md2",
        .icon_image = "tech3", .display_name = "Time Accel", .precache_list = "ctf/tech3.wav"})},
    {ITEMID_AUTODOC, tech({
        .spawn_classname = "item_tech4", .world_model_file = "models/ctf/regeneration/tris.md2",
        .icon_image = "tech4", .display_name = "AutoDoc", .precache_list = "ctf/tech4.wav"})},
};
// clang-format on

constexpr bool rows_follow_their_ids()
{
    // Counts the rows while comparing them. If two are swapped, all_of stops at the first
    // mismatch; if the last is missing, every comparison passes but next ends one short of
    // ITEM_COUNT. The left side of && is finished before next is read on the right, so the two
    // tests cannot change places.
    int next = 0;
    return std::ranges::all_of(ROWS, [&](const Row& row) { return row.id == next++; }) && next == ITEM_COUNT;
}

// What follows looks items up by id and by place as if they were the same, so a new item needs its
// enumerator and its row at the same position. Without this check, a row out of place could give
// one item the handlers or the ammunition of another.
static_assert(rows_follow_their_ids(), "every ItemId needs one row, in the order of the enumeration");

// For each row, the row that one of its fields names. A misspelt name runs off the table and does not
// compile.
constexpr std::array<ItemId, ITEM_COUNT> rows_named_by(const char* ItemDef::*field)
{
    // Starts with each entry at 0, which is ITEMID_NONE, as the check above proves for the first
    // row. Items that name nothing keep that value.
    std::array<ItemId, ITEM_COUNT> named{};
    for (const auto& [id, item] : ROWS) {
        // Skips rows whose field is null: the Airfist names no ammunition at all, and the Railgun
        // has no second kind.
        if (const char* name = item.*field) {
            const Row* row = ROWS;
            // Looks for the display name, not the class name, and stops at the first match. The
            // comparison has to overlook the case of letters, since the Grenades row writes its
            // ammunition as grenades. For the Blood Drainer the search ends at Shells for the
            // first kind and at Slugs for the second.
            while (!same_name(row->item.display_name, name))
                ++row;
            // Indexed by the id of the row that does the naming: the entry for ITEMID_RAILGUN
            // becomes ITEMID_SLUGS.
            named[id] = row->id;
        }
    }
    return named;
}

// Being constexpr, both tables are worked out while compiling. That is what turns a misspelt name
// into a failed build, and it spares ammo_of any comparison of names during play.
constexpr auto FIRST_AMMO = rows_named_by(&ItemDef::ammo_name);
// ITEMID_NONE except for the weapons that state ammo2_name, such as the Homing Rockets, whose
// entry here is ITEMID_CELLS.
constexpr auto SECOND_AMMO = rows_named_by(&ItemDef::ammo2_name);

} // namespace

// The finished table, built by a function that is called on the spot. Place i holds the item whose
// id is i, which the assertion above vouches for.
constexpr ItemList itemlist = [] {
    ItemList list{};
    // Takes the item out of each row and leaves the id behind. The destination is not checked for
    // room, but in a constant expression a write past its end is an error of compilation.
    std::ranges::transform(ROWS, list.begin(), &Row::item);
    return list;
}();

// Expects an item of this table: its index goes unchecked into an array of ITEM_COUNT entries. An
// item without ammunition leads to the entry for ITEMID_NONE.
const ItemDef* ammo_of(const ItemDef* item)
{
    return GetItemByIndex(FIRST_AMMO[index_of(item)]);
}

// The same lookup for the second kind of ammunition, with the same precondition: the Nuke, which
// has Rockets as its first kind, leads to Slugs here, and the Rocket Launcher to the entry for
// ITEMID_NONE.
const ItemDef* ammo2_of(const ItemDef* item)
{
    return GetItemByIndex(SECOND_AMMO[index_of(item)]);
}
