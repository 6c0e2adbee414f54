#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace content {

// Records the finished demo run in the preference store and saves it.
class DemoFinish : public platform::Behaviour {
public:
    static void Methods(platform::MethodTable<DemoFinish>& table);

    void Awake() override;
    void Finish();
};

}  // namespace content
