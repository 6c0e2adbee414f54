#pragma once

#include <string>

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace gw {

class ToastMessage;

struct ToastMessageStatics {
    // The toast that started last; empty once its object is gone.
    platform::Ref<ToastMessage> Instance{};
};

// Shows a short text as the phone's toast. It uses nothing of its scene and
// sits on the object kept across scene loads, so requests keep working from
// any scene.
class ToastMessage : public platform::Behaviour {
    inline static ProcessStatics<ToastMessageStatics> statics_{"ToastMessage"};

public:
    static constexpr platform::Ref<ToastMessage>& Instance = statics_.values.Instance;
    static void ResetStatics() { statics_.Reset(); }

    // The text of the last request.
    std::string toastString;

    static void Methods(platform::MethodTable<ToastMessage>& table);

    void Awake() override;
    void Start() override;

    void ShowToastMessage(const std::string& Message);

    // Through the live toast; with none, nothing shows and a warning says so.
    static void Show(const std::string& message);

private:
    bool duplicate_ = false;
};

}  // namespace gw
