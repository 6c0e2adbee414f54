#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

// Clip events that switch objects off: the animated object itself, or its parent.
class AnimEvents : public platform::Behaviour {
public:
    static constexpr const char* kDisableObject = "DisableObject";
    static constexpr const char* kDisableParentObject = "DisableParentObject";

    static void Methods(platform::MethodTable<AnimEvents>& table);

    void DisableObject();
    // Nothing happens on an object at the scene's root.
    void DisableParentObject();
};

}  // namespace gw
