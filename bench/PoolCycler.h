#pragma once

#include <cstddef>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace gwbench {

// Recycles a pool of objects the way the game recycles shots: every frame it
// switches `perFrame` of them off and as many others on. The first half of the
// pool starts active, the second half inactive, and the halves rotate.
class PoolCycler : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> pool;
    int perFrame = 8;

    void Update() override {
        const std::size_t size = pool.size();
        if (size < 2) return;
        for (int i = 0; i < perFrame; ++i) {
            if (platform::GameObject* leaving = pool[next_].Get()) leaving->SetActive(false);
            if (platform::GameObject* coming = pool[(next_ + size / 2) % size].Get()) coming->SetActive(true);
            next_ = (next_ + 1) % size;
        }
    }

private:
    std::size_t next_ = 0;
};

}  // namespace gwbench
