#pragma once

#include <string>
#include <string_view>

#include "content/bosses/BossGunTable.h"
#include "content/bosses/BossTemplate.h"
#include "core/stage/StageRules.h"

namespace platform {
class GameObject;
}

namespace content::boss_guns {

// The steps every turret and laser gun assembly shares (BossGunTable.h draws
// the assembly). Used by TurretParts.cpp and LaserGunParts.cpp.

struct Assembly {
    platform::GameObject* whole = nullptr;      // "<name>Holder"
    platform::GameObject* shot = nullptr;       // "<name>Shot"
    platform::GameObject* mount = nullptr;      // "<name>Mount", the part's parent
    platform::GameObject* part = nullptr;       // "<name>"
    platform::GameObject* wreck = nullptr;      // "<name>Damaged"
    platform::GameObject* explosion = nullptr;  // "<name>Explosion"
};

struct AssemblyShape {
    std::string_view sprite;
    float size;
    bool barrel = false;  // a level between the shot object and the mount (the cannon)
};

// The assembly of `name` at (x, y) in the holder `holderPath` below `root`.
Assembly BuildAssembly(platform::GameObject& root, std::string_view holderPath, std::string_view name, float x,
                       float y, const AssemblyShape& shape);

// A hit flash on the part, drawn off.
platform::GameObject& AddFlash(platform::GameObject& part, std::string_view name, float size);

// One of the boss's own looks that a part changes; a missing one is logged as
// an error of the template.
platform::GameObject* BossLook(platform::GameObject& root, const std::string& path);

// "{S}" in `pattern` written as the side: "Left" or "Right".
std::string Sided(std::string_view pattern, PartSide side);

}  // namespace content::boss_guns
