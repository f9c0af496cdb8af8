// The way of a shot that arrives at once: past the muzzle, astray by its spread, and on through water.
//
//     const BulletPath path = trace_bullet(shooter, start, dir, shot.spread, PLAIN_BULLET);
//     if (path.has_struck())
//         ...
//     leave_bubbles(path);
#pragma once

#include "game/engine/presentation.h"
#include "game/engine/trace.h"
#include "game/records/shot.h"

#include <optional>

struct BulletKind {
    bool clears_turret = false; // fired from a map's turret, it is not stopped on its way to the muzzle
    int water_splash = 0;       // SPLASH_
    int brown_water_splash = 0;
};

constexpr BulletKind PLAIN_BULLET{
    .clears_turret = true, .water_splash = SPLASH_BLUE_WATER, .brown_water_splash = SPLASH_BROWN_WATER};

// The explosive bullet and the antimatter shot, whose two colours are the other way round.
constexpr BulletKind CHARGED_BULLET{.water_splash = SPLASH_BROWN_WATER,
                                    .brown_water_splash = SPLASH_BLUE_WATER};

struct BulletPath {
    TraceResult end;
    std::optional<Vec3> water_entry;

    bool has_struck() const { return end.hit() && !end.hit_sky(); }
};

// Shows the splash where the shot enters a liquid.
BulletPath trace_bullet(const GameEntity* shooter, Vec3 start, Vec3 aim, Spread spread,
                        const BulletKind& kind);

// The shot's blow at what it struck, dealt by and credited to the shooter.
Blow bullet_blow(GameEntity* shooter, Vec3 aim, const BulletPath& path, const BulletShot& shot);

// The trail along the part of the path that lay in liquid, if any did.
void leave_bubbles(const BulletPath& path);
