#pragma once

// The boss arena with a stand-in for the player's plane, for the turrets and
// laser guns to aim at: the plane's controller alone, riding with the camera
// rig. It has no body, so nothing the boss fires can hit it.

#include <vector>

#include "core/plane/PlaneManager.h"
#include "core/stage/GameManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"
#include "tests/bosses/BossArena.h"

namespace boss_arena {

class BossGunArenaTest : public BossArenaTest {
protected:
    // The plane's stand-in at `at` from the camera, which it rides with.
    platform::GameObject& AddPlane(platform::Vector3 at) {
        platform::Transform* rig = platform::Camera::main()->transform().parent();
        platform::GameObject& plane = h.world().Create("TovikPlaneGameplayHOLDER", rig);
        plane.transform().SetLocalPosition(at);
        plane.AddComponent<gw::PlaneManager>();
        return plane;
    }

    // The part of `Part` at `index` of the grade's list of the stage's boss.
    template <class Boss, class Part>
    static Part& PartAt(std::size_t index) {
        return *boss<Boss>().GradeList()[index]->template GetComponent<Part>();
    }

    // Every object of the scene that carries `T`, switched off or not.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (platform::GameObject* root : h.world().roots()) root->GetComponentsInChildren(found, true);
        return found;
    }

    // Runs frame by frame for `seconds` of game time, calling `each` after every frame.
    template <class Each>
    void RunWatching(float seconds, Each&& each) {
        const float until = platform::Time::time() + seconds - 1e-4f;
        while (platform::Time::time() < until) {
            h.RunFrames(1);
            each();
        }
    }
};

}  // namespace boss_arena
