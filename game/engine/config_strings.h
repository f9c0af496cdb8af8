// The indexes of the configuration strings: texts that the engine keeps up to date on every client.
#pragma once

constexpr int CONFIG_MAP_TITLE = 0;
constexpr int CONFIG_CD_TRACK = 1;
constexpr int CONFIG_SKY = 2;
constexpr int CONFIG_SKY_AXIS = 3;
constexpr int CONFIG_SKY_ROTATE = 4;
constexpr int CONFIG_STATUS_BAR = 5;
constexpr int CONFIG_MAXCLIENTS = 30;

// Each of these starts a range of CONFIG_RANGE strings.
constexpr int CONFIG_RANGE = 256;
constexpr int CONFIG_MODELS = 32;
constexpr int CONFIG_SOUNDS = 288;
constexpr int CONFIG_IMAGES = 544;
constexpr int CONFIG_LIGHT_STYLES = 800;
constexpr int CONFIG_ITEM_NAMES = 1056;
constexpr int CONFIG_PLAYER_SKINS = 1312;
constexpr int CONFIG_GENERAL = 1568;

constexpr int CONFIG_COUNT = CONFIG_GENERAL + 2 * CONFIG_RANGE;
