// The record of one player slot, which lives for the whole game. Its field order is also that of game files.
// Times are level times in seconds; the fields called ...end hold frame numbers.
#pragma once

#include "game/engine/player_state.h"
#include "game/records/item.h"

#include <type_traits>

struct MenuHandle;

enum Handedness : std::int32_t { HAND_RIGHT, HAND_LEFT, HAND_CENTRE };
enum HudMode : std::int32_t { HUDMODE_AMMOPANEL, HUDMODE_COMPACT, HUDMODE_MINIMAL };
enum ScannerMode : std::int32_t { SCANNERMODE_LIFE, SCANNERMODE_ITEMS, SCANNERMODE_CTF };
enum Team : std::int32_t { TEAM_UNSET = -1, TEAM_NONE, TEAM_RED, TEAM_BLUE };
enum WeaponState : std::int32_t {
    WEAPSTATE_READY,
    WEAPSTATE_ACTIVATING,
    WEAPSTATE_DROPPING,
    WEAPSTATE_FIRING
};
enum TurretState : std::int32_t { TURRET_NONE = 0, TURRET_MOUNTED = 1, TURRET_LEAVING = 3 };
enum GrappleState : std::int32_t { GRAPPLE_FLYING, GRAPPLE_PULLING, GRAPPLE_HANGING };

// An animation of the player model gives way only to one of a higher priority.
enum AnimPriority : std::int32_t {
    ANIMPRIORITY_BASIC,
    ANIMPRIORITY_WAVE,
    ANIMPRIORITY_JUMP,
    ANIMPRIORITY_PAIN,
    ANIMPRIORITY_ATTACK,
    ANIMPRIORITY_DEATH,
    ANIMPRIORITY_REVERSE, // plays backwards
};

constexpr std::uint32_t SCANNERFLAG_ON = 0x1;
constexpr std::uint32_t SCANNERFLAG_REDRAW = 0x2;

// ClientPersistent::selecteditem with nothing to select. Never an index.
constexpr int NO_SELECTION = -1;

// The slots of PlayerState::stats, as the status bars draw them.
enum StatSlot : std::int32_t {
    STAT_HEALTHPIC,
    STAT_HEALTHVALUE,
    STAT_WEAPONPIC,
    STAT_WEAPONNAME,
    STAT_ARMORPIC,
    STAT_ARMORVALUE,
    STAT_ITEMPIC,
    STAT_PICKUPPIC,
    STAT_PICKUPNAME,
    STAT_TIMERPIC,
    STAT_TIMERVALUE,
    STAT_HELPPIC,
    STAT_ITEMINDEX,
    STAT_LAYOUTFLAGS,
    STAT_SCORE,
    STAT_HITFLASH,
    STAT_CHASENAME,
    STAT_SPECTATING,
    STAT_TECHPIC = 26,
    STAT_COMPACTHUD = 30,
    STAT_AMMOPANEL = 31,

    // With HUDMODE_AMMOPANEL.
    STAT_ROCKETS = 18,
    STAT_SLUGS = 19,
    STAT_CELLS = 23,
    STAT_AMMOMARK = 24,
    STAT_AMMO2MARK = 25,
    STAT_SHELLS = 27,
    STAT_BULLETS = 28,
    STAT_GRENADES = 29,

    // The same slots with HUDMODE_COMPACT.
    STAT_REDCAPS = 18,
    STAT_BLUEFLAGPIC = 19,
    STAT_BLUECAPS = 20,
    STAT_CARRIEDFLAGPIC = 21,
    STAT_OWNTEAMPIC = 22,
    STAT_SHOTSLEFT = 24,
    STAT_AMMOPIC = 25,
    STAT_IDVIEW = 27,
    STAT_REDFLAGPIC = 28,
    STAT_AMMO2PIC = 29,
};

// What a player carries from level to level.
struct ClientPersistent {
    char userinfo[MAX_INFO_STRING];
    char playername[16];
    Handedness handedness;
    Bool32 isconnected;

    // The entity's own values, while there is no entity to hold them.
    std::int32_t kepthealth;
    std::int32_t keptmaxhealth;
    std::uint32_t keptflags;

    std::int32_t selecteditem;
    std::array<std::int32_t, MAX_ITEMS> inventory; // by ItemId
    std::int32_t max_bullets;
    std::int32_t max_shells;
    std::int32_t max_rockets;
    std::int32_t max_grenades;
    std::int32_t max_cells;
    std::int32_t max_slugs;
    const ItemDef* weapon;
    const ItemDef* lastweapon;

    std::uint32_t cubemask; // the power cubes collected in coop
    std::int32_t keptscore;
    std::int32_t helpstamp; // GameRecord::help_changes as last seen
    std::int32_t helpbeeps;
    Bool32 wantspectator;
    HudMode hudmode;
    std::uint32_t scannerflags; // SCANNERFLAG_
    ScannerMode scannermode;
    std::int32_t scannerdrain; // counts down to the next cell spent
};

// What outlives a death in deathmatch and coop.
struct ClientRespawn {
    ClientPersistent coopkept; // what a coop player starts over with
    std::int32_t joinframe;
    std::int32_t fragscore;
    Vec3 lastcmdangles;
    Bool32 isspectator;

    Team teamnum;
    std::int32_t teamspawned;
    float carrierhurttime;
    float flagreturntime;
    float flagpickuptime;
    float carrierfragtime;
    Bool32 idenabled;

    std::int32_t classindex; // may lie beyond the classes of this map: read it through class_of
    std::int32_t classcursor;
    std::int32_t classinvpage;
    Bool32 hasjoined;
    std::int32_t keybindcount; // living frames before the class's keys are bound
};

struct ClientRecord : ClientHead {
    ClientPersistent pers;
    ClientRespawn resp;

    // All from here on is cleared at every spawn.
    PlayerMoveState prevpmove;

    Bool32 scoresopen;
    Bool32 menuopen;
    MenuHandle* menuhandle;
    Bool32 inventoryopen;
    Bool32 helpopen;
    std::int32_t reserved;

    std::int32_t ammoslot; // the inventory index of the weapon's ammunition; 0 spends none
    std::int32_t ammo2slot;
    std::uint32_t heldbuttons;
    std::uint32_t prevbuttons;
    std::uint32_t pressedbuttons; // since they were last acted on
    Bool32 weaponthought;         // the weapon has had its step of this frame
    const ItemDef* newweapon;

    // The damage of this frame, for the view.
    std::int32_t dmgarmor;
    std::int32_t dmgpowerarmor;
    std::int32_t dmgblood;
    std::int32_t dmgknockback;
    Vec3 dmgorigin;

    float deathyaw;
    WeaponState weapstate;
    Vec3 viewkickangles; // the kick of this frame's shots
    Vec3 viewkickorigin;
    float dmgroll;
    float dmgpitch;
    float dmgkicktime;
    float landkicktime;
    float landkickvalue;
    float dmgalpha;
    float pickupalpha;
    Vec3 dmgcolor;
    Vec3 aimangles;
    float bobphase;
    Vec3 prevviewangles;
    Vec3 prevvelocity;

    float drowntime;
    std::int32_t prevwaterlevel;
    Bool32 breathtoggle;
    std::int32_t burstcount; // every weapon counts something of its own in it

    std::int32_t animlast;
    AnimPriority animpriority;
    Bool32 animducked;
    Bool32 animrunning;

    float quadend;
    float invulend;
    float breatherend;
    float enviroend;

    Bool32 grenadeexploded; // in the hand
    float grenadetimer;
    std::int32_t silencedshots;
    std::int32_t weaponhum; // a looping sound's index
    float pickupshowuntil;

    float chatlockeduntil;
    std::array<float, 10> chattimes; // a ring
    std::int32_t chathead;

    float respawnstamp;
    GameEntity* chasedplayer; // whom a spectator follows
    Bool32 chaserefresh;

    float steroidsend;
    float cloakend;
    float beansend;

    GameEntity* guidedmissile;
    Bool32 chasecamon;
    GameEntity* chasecament;
    GameEntity* chasecambody; // the double drawn in the player's place, for the camera or the missile

    float gogglesend;
    float paindaemonend;

    // From the class.
    float speedfactor;
    float powerfactor;
    float resistfactor;
    float jumpfactor;
    float knockbackfactor;

    GameEntity* iceblock;
    GameEntity* flashlight;
    std::int32_t flashlightmode;
    TurretState turretstate;
    GameEntity* turret;
    GameEntity* grapple;
    GrappleState grapplestate;
    float grapplereleasetime;

    float regentime;
    float techsoundtime;
    float techmsgtime;

    float jetfuelend;    // 0 is off
    float jetnextthrust; // a frame number
    std::int32_t chasecammaxdist;
    float flashalpha; // the white of a nuke
    float flashfade;  // taken off it every frame
};

static_assert(std::is_trivially_copyable_v<ClientRecord>);
PIN_OFFSET(ClientPersistent, inventory, 552);
PIN_OFFSET(ClientPersistent, weapon, 1600);
PIN_SIZE(ClientPersistent, 1644);
PIN_SIZE(ClientRespawn, 1716);
PIN_OFFSET(ClientRecord, pers, 188);
PIN_OFFSET(ClientRecord, resp, 1832);
PIN_OFFSET(ClientRecord, prevpmove, 3548);
PIN_OFFSET(ClientRecord, newweapon, 3624);
PIN_OFFSET(ClientRecord, aimangles, 3728);
PIN_OFFSET(ClientRecord, quadend, 3800);
PIN_OFFSET(ClientRecord, chasedplayer, 3888);
PIN_OFFSET(ClientRecord, iceblock, 3952);
PIN_SIZE(ClientRecord, 4016);
