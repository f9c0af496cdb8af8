/*
 * Builds a table from flash number to gun position at compile time, and turns its entries into
 * world points for a monster's present origin and angles. Evenly spaced rows come from SWEEPS and
 * the soldiers' scattered numbers from a list of poses; lay_out_muzzles() merges both. At run time
 * muzzle_point() takes the offset from muzzle_offset() and hands it to point_on().
 */
#include "game/monsters/ai/muzzles.h"

#include "game/core/maths.h"
#include "game/records/entity.h"

namespace {

constexpr int FLASH_COUNT = 212;

// A gun that moves evenly from one place to another over a row of flash numbers.
struct Sweep {
    int flash;
    Vec3 first;
    int count = 1;
    // Must stay declared after first, which it copies when an entry leaves it out; the gun then
    // keeps one place for the whole row.
    Vec3 last = first;
};

// The four numbers from MUZZLE_BOSS2_ROCKET take two rows because 16, 8, -8 and -16 are not evenly
// spaced: a single row would give 16, 5.3, -5.3 and -16.
constexpr Sweep SWEEPS[] = {
    {MUZZLE_TANK_BLASTER, {20.7F, -18.5F, 28.7F}, 3},
    {MUZZLE_TANK_MACHINEGUN, {24, 16, 28}, 19},
    {MUZZLE_TANK_ROCKET, {10, 18, 52}, 3, {10, 12, 52}},
    {MUZZLE_INFANTRY_MACHINEGUN, {20, 8, 12}},
    {MUZZLE_INFANTRY_DEATH_SPRAY, {16, 8, 16}, 12, {-8, 12, 4}},
    {MUZZLE_GUNNER_CHAINGUN, {24, 6, 18}, 8},
    {MUZZLE_GUNNER_GRENADE, {8, -14, 10}, 4},
    {MUZZLE_CHICK_ROCKET, {24.8F, -9, 39}},
    {MUZZLE_FLYER_LEFT, {12, -14, -8}},
    {MUZZLE_FLYER_RIGHT, {12, 14, -8}},
    {MUZZLE_MEDIC_BLASTER, {28, 8, 14}},
    {MUZZLE_GLADIATOR_RAILGUN, {32, 16, 32}},
    {MUZZLE_HOVER_BLASTER, {26, 0, 8}},
    {MUZZLE_ACTOR_MACHINEGUN, {18.4F, 7.4F, 9.6F}},
    {MUZZLE_SUPERTANK_CHAINGUN, {40, 32, 84}, 6},
    {MUZZLE_SUPERTANK_ROCKET, {20, -20, 92}, 3, {20, -36, 92}},
    {MUZZLE_BOSS2_LEFT_GUN, {32, -40, 70}},
    {MUZZLE_BOSS2_ROCKET, {22, 16, 10}, 2, {22, 8, 10}},
    {MUZZLE_BOSS2_ROCKET + 2, {22, -8, 10}, 2, {22, -16, 10}},
    {MUZZLE_FLOATER_BLASTER, {26, 0, 10}},
    {MUZZLE_RUVUVA_BFG, {17, -19.5F, 62.9F}},
    {MUZZLE_RUVUVA_HYPERBLASTER, {-3.6F, -24.1F, 59.5F}, 17, {-1.8F, -25.5F, 59.5F}},
    {MUZZLE_RUVUVA_RAILGUN, {-17.3F, 7.8F, 72.4F}},
    {MUZZLE_RUZA_LEFT_GUN, {78.5F, -47.1F, 96}},
    {MUZZLE_RUZA_RIGHT_GUN, {78.5F, 46.7F, 96}},
    {MUZZLE_RUZA_BFG, {6.3F, -9, 111.2F}},
    {MUZZLE_BOSS2_RIGHT_GUN, {32, 40, 70}},
};

// From the hip, from the shoulder, kneeling, in a burst, a spare pose, twice while falling, and on the run.
constexpr Vec3 SOLDIER_MUZZLES[SOLDIER_POSES] = {{14, 8, 8},  {16, 6, 18}, {16, 6, -4},  {14, 6, 10},
                                                 {14, 6, 10}, {16, 4, -8}, {16, 4, -12}, {16, 6, 10}};

constexpr std::array<Vec3, FLASH_COUNT> lay_out_muzzles()
{
    std::array<Vec3, FLASH_COUNT> offsets{};
    for (const Sweep& sweep : SWEEPS) {
        offsets[sweep.flash] = sweep.first;
        for (int step = 1; step < sweep.count; ++step) {
            // Dividing by count - 1 puts the final number exactly on last: the tank's three
            // rockets start 18, 15 and 12 to the right. A count of 1 skips this loop, so the
            // divisor is never zero.
            const float part = static_cast<float>(step) / static_cast<float>(sweep.count - 1);
            offsets[sweep.flash + step] = sweep.first + (sweep.last - sweep.first) * part;
        }
    }
    for (int pose = 0; pose < SOLDIER_POSES; ++pose) {
        for (const int* weapon :
             {MUZZLES_SOLDIER_BLASTER, MUZZLES_SOLDIER_SHOTGUN, MUZZLES_SOLDIER_MACHINEGUN})
            offsets[weapon[pose]] = SOLDIER_MUZZLES[pose];
    }
    return offsets;
}

// Forward, right and up from the origin. The numbers that no monster uses are zero.
constexpr std::array<Vec3, FLASH_COUNT> monster_flash_offset = lay_out_muzzles();

} // namespace

Vec3 point_on(const GameEntity* self, Vec3 offset)
{
    return G_ProjectSource(self->s.origin, offset, AngleVectors(self->s.angles));
}

Vec3 muzzle_offset(int flash)
{
    // The range is tested first because operator[] of std::array does not check its index.
    return flash >= 0 && flash < FLASH_COUNT ? monster_flash_offset[flash] : Vec3{};
}

Vec3 muzzle_point(const GameEntity* self, int flash)
{
    return point_on(self, muzzle_offset(flash));
}
