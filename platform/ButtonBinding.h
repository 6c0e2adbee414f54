#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/MessageArg.h"
#include "platform/Name.h"
#include "platform/Ref.h"

namespace platform {

// One call a button makes when it is clicked, as a scene wires it: a method by
// name on a target object, with an optional argument. `component` names the
// class whose method is meant ("MenuManager"); left empty, every component of
// the target that has the method is called.
struct ButtonBinding {
    Ref<GameObject> target;
    std::string component;
    Name method;
    MessageArg argument;
};

}  // namespace platform
