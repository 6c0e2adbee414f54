#include "meta/ToastMessage.h"

#include "core/KeptAcrossLoads.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Phone.h"

namespace gw {

void ToastMessage::Methods(platform::MethodTable<ToastMessage>& table) {
    table.Add("ShowToastMessage", &ToastMessage::ShowToastMessage);
}

void ToastMessage::Awake() {
    // A newcomer brought by a later scene goes; the one kept across loads stays.
    duplicate_ = !KeepFirstAcrossLoads(*this, Instance.Get());
}

void ToastMessage::Start() {
    if (!duplicate_) Instance = this;
}

void ToastMessage::ShowToastMessage(const std::string& Message) {
    toastString = Message;
    platform::Phone& phone = platform::Engine::Current().phone();
    // The task carries its own copy: a later request cannot change a toast
    // that has not been shown yet.
    phone.RunOnUiThread([&phone, text = Message] { phone.ShowToast(text); });
}

void ToastMessage::Show(const std::string& message) {
    ToastMessage* toast = Instance.Get();
    if (toast == nullptr) {
        platform::Log::Warning("toast \"" + message + "\" not shown: no toast has started");
        return;
    }
    toast->ShowToastMessage(message);
}

}  // namespace gw
