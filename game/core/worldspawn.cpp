/*
 * Turns the world entity and the map's own settings into the state that clients and the rest of
 * the game start from. SP_worldspawn makes the entity the solid world model, then publishes the
 * map's description and status bar as configuration strings and registers the common sounds,
 * models and images. The settings come from the entity itself and from st, and some are kept in
 * level for later use. Models, sounds and images each have a range of 256 configuration strings,
 * so every new name registered here leaves fewer for the map's own entities.
 */
#include "game/core/worldspawn.h"

#include "game/core/cvars.h"
#include "game/core/entities.h"
#include "game/core/sound.h"
#include "game/core/status_bars.h"
#include "game/items/table.h"
#include "game/player/body_queue.h"
#include "game/player/nightmare.h"

namespace {

bool has_text(const char* text)
{
    return text && *text != '\0';
}

void describe_map(const GameEntity* self)
{
    // Without a nextmap key, level.nextmap keeps what it already holds.
    if (st.nextmap)
        copy_text(level.nextmap, st.nextmap);

    // The title string is sent only when the map has a message, while the display name falls back
    // on the map's file name.
    if (has_text(self->message))
        gi.configstring(CONFIG_MAP_TITLE, self->message);
    copy_text(level.display_name, has_text(self->message) ? self->message : level.current_map);

    gi.configstring(CONFIG_SKY, has_text(st.sky) ? st.sky : "unit1_");
    // Each result of va is handed on before the next call reuses its buffer. A rotation of 2.5 is
    // sent as "2.500000".
    gi.configstring(CONFIG_SKY_ROTATE, va("%f", st.skyrotate));
    gi.configstring(CONFIG_SKY_AXIS, va("%f %f %f", st.skyaxis.x, st.skyaxis.y, st.skyaxis.z));
    // On the world entity, sounds holds the number of the CD track.
    gi.configstring(CONFIG_CD_TRACK, va("%i", self->sounds));
    gi.configstring(CONFIG_MAXCLIENTS, va("%i", maxclients.whole()));
}

void set_up_hud()
{
    // Deathmatch is tested first, so ctf has no effect on the bar unless deathmatch is on too.
    if (!deathmatch) {
        gi.configstring(CONFIG_STATUS_BAR, SINGLE_PLAYER_BAR);
    } else if (ctf) {
        gi.configstring(CONFIG_STATUS_BAR, CTF_BAR);
        precache_images({"ctfsb1", "ctfsb2", "i_ctf1", "i_ctf2", "i_ctf1d", "i_ctf2d", "i_ctf1t", "i_ctf2t",
                         "i_ctfj1", "i_ctfj2"});
    } else {
        gi.configstring(CONFIG_STATUS_BAR, DEATHMATCH_BAR);
    }
    // The index is not kept here: the call only registers the image.
    gi.imageindex("i_help");
    // An index holds for one map, so this one has to be fetched again at each map start.
    level.health_pic = gi.imageindex("i_health");
    precache_images({"help", "field_3"});
}

// What any map may need, whatever entities it holds.
void precache_common_assets()
{
    gi.soundindex("player/fry.wav");
    PrecacheItem(item_def(ITEMID_BLASTER));

    // Clients look a name with a leading * up among the sounds of the player's own model.
    precache_sounds({"player/lava1.wav", "player/lava2.wav",   "misc/pc_up.wav", "misc/talk1.wav",
                     "misc/udeath.wav",  "items/respawn1.wav", "*death1.wav",    "*death2.wav",
                     "*death3.wav",      "*death4.wav",        "*fall1.wav",     "*fall2.wav",
                     "*gurp1.wav",       "*gurp2.wav",         "*jump1.wav",     "*pain25_1.wav",
                     "*pain25_2.wav",    "*pain50_1.wav",      "*pain50_2.wav",  "*pain75_1.wav",
                     "*pain75_2.wav",    "*pain100_1.wav",     "*pain100_2.wav"});

    // The weapons on the player model: clients number them in this order, which is that of WeaponFamily.
    precache_models({"#w_blaster.md2", "#w_shotgun.md2", "#w_sshotgun.md2", "#w_machinegun.md2",
                     "#w_chaingun.md2", "#a_grenades.md2", "#w_glauncher.md2", "#w_rlauncher.md2",
                     "#w_hyperblaster.md2", "#w_railgun.md2", "#w_bfg.md2"});

    precache_sounds({"player/gasp1.wav", "player/gasp2.wav", "player/watr_in.wav", "player/watr_out.wav",
                     "player/watr_un.wav", "player/u_breath1.wav", "player/u_breath2.wav", "items/pkup.wav",
                     "world/land.wav", "misc/h2ohit1.wav", "items/damage.wav", "items/protect.wav",
                     "items/protect4.wav", "weapons/noammo.wav", "infantry/inflies1.wav"});

    precache_models({"models/objects/gibs/sm_meat/tris.md2", "models/objects/gibs/arm/tris.md2",
                     "models/objects/gibs/bone/tris.md2", "models/objects/gibs/bone2/tris.md2",
                     "models/objects/gibs/chest/tris.md2", "models/objects/gibs/skull/tris.md2",
                     "models/objects/gibs/head2/tris.md2"});

    // The markers of the ammunition panel.
    precache_images({"vorn1", "vorn2", "vorn3", "vorn4", "vorn5", "vorn6"});
}

} // namespace

// Runs once the map's keys have been read into the entity and st, since the steps below use both.
void SP_worldspawn(GameEntity* self)
{
    self->movetype = MOVE_PUSH;
    self->solid = SOLIDITY_BRUSH;
    self->inuse = true;
    // The world's model has a fixed index, so it is not looked up by name.
    self->s.modelindex = MODELINDEX_WORLD;

    InitBodyQue();
    SetItemNames();
    describe_map(self);
    set_up_hud();
    // Set on every map, so that one map's gravity does not carry over to the next. Only a null
    // falls back on 800, whereas the sky also falls back when its text is empty.
    gi.cvar_set("sv_gravity", st.gravity ? st.gravity : "800");
    precache_common_assets();
    nightmareModeToggle(NIGHTMARE_AT_MAP_START);

    // The scanner's background and dots.
    precache_images({"s", "a", "d", "g", "c", "f", "i", "b", "e", "h"});
}
