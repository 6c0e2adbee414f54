#pragma once

#include <optional>
#include <string>

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/XmlDocument.h"

namespace gw {

class LanguageManager;

struct LanguageManagerStatics {
    std::string chosenLanguage = "_en";
    std::string AppName = "Tovik Plane";
    std::string FacebookInviteMsg = "Invite Your Friend";
    // The one kept across loads; the copy a later load brings removes itself.
    platform::Ref<LanguageManager> live{};
};

// Loads the language text for the chosen language when its object wakes, and
// keeps two texts of it for the interface. Its object survives scene loads.
class LanguageManager : public platform::Behaviour {
    inline static ProcessStatics<LanguageManagerStatics> statics_{"LanguageManager"};

public:
    static constexpr const char* kObjectName = "LanguageManager";
    static constexpr const char* kChosenLanguageKey = "choosenLanguage";
    static constexpr const char* kDocumentPath = "xmls/inGameText/Language";
    static constexpr const char* kFallbackLanguage = "_en";

    static constexpr std::string& chosenLanguage = statics_.values.chosenLanguage;
    static constexpr std::string& AppName = statics_.values.AppName;
    static constexpr std::string& FacebookInviteMsg = statics_.values.FacebookInviteMsg;
    static void ResetStatics() { statics_.Reset(); }

    void Awake() override;

    // Reloads the document of `chosenLanguage` and takes both texts from its
    // first element. A document that cannot be had (the path refuses the
    // suffix, no such file, bad XML, no element in it) gives way to the
    // English one; when that fails too the texts stay as they are.
    static void RefreshTexts();

    bool isDuplicate() const { return duplicate_; }

private:
    // The document of `suffix` with at least one element under its root, or
    // nothing, with a warning saying why.
    static std::optional<platform::XmlDocument> LoadDocument(const std::string& suffix);

    bool duplicate_ = false;
};

}  // namespace gw
