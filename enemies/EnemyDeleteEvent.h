#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

// Lets a template's clip remove the object it plays on, at the frame it chooses.
class EnemyDeleteEvent : public platform::Behaviour {
public:
    static constexpr const char* kDeleteThisObject = "DeleteThisObject";

    static void Methods(platform::MethodTable<EnemyDeleteEvent>& table);

    void DeleteThisObject();
};

}  // namespace gw
