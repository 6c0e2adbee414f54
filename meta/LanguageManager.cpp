/*
 * Picks the interface language and takes its texts from an XML document. The first object to wake
 * registers itself, survives scene loads, reads the stored language suffix and calls RefreshTexts,
 * which asks LoadDocument for the chosen document and, failing that, for the fallback. The results
 * land in statics, so they are read without the object.
 */
#include "meta/LanguageManager.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"

namespace gw {

void LanguageManager::Awake() {
    if (LanguageManager* live = statics_.values.live.Get(); live != nullptr && live != this) {
        // The scene that holds it loaded again: the first one stays.
        duplicate_ = true;
        platform::Destroy(gameObject());
        return;
    }
    statics_.values.live = this;
    gameObject().name = kObjectName;
    platform::DontDestroyOnLoad(gameObject());

    platform::Preferences& prefs = platform::Engine::Current().preferences();
    // Without the key the static keeps its value, "_en" at first. This has to precede
    // RefreshTexts, which builds the path from it.
    if (prefs.HasKey(kChosenLanguageKey)) chosenLanguage = prefs.GetString(kChosenLanguageKey);
    RefreshTexts();
}

std::optional<platform::XmlDocument> LanguageManager::LoadDocument(const std::string& suffix) {
    // The suffix is joined straight on: "_en" gives "xmls/inGameText/Language_en".
    const std::string path = std::string(kDocumentPath) + suffix;
    const std::optional<std::string> text = platform::Resources::LoadText(path);
    if (!text) {
        platform::Log::Warning("LanguageManager: no language text \"" + path + "\"");
        return std::nullopt;
    }
    platform::XmlParseResult parsed = platform::XmlDocument::Parse(*text);
    if (!parsed) {
        platform::Log::Warning("LanguageManager: \"" + path + "\" is not XML: " + parsed.error.message);
        return std::nullopt;
    }
    // RefreshTexts takes the first child without asking again, so an empty root has to be turned
    // away here.
    if (parsed.document->Root().Children().empty()) {
        platform::Log::Warning("LanguageManager: \"" + path + "\" has no element under its root");
        return std::nullopt;
    }
    return std::move(parsed.document);
}

void LanguageManager::RefreshTexts() {
    std::optional<platform::XmlDocument> document = LoadDocument(chosenLanguage);
    // When the chosen suffix is already the fallback, a second try would only read the same path.
    if (!document && chosenLanguage != kFallbackLanguage) {
        platform::Log::Warning("LanguageManager: using the \"" + std::string(kFallbackLanguage) + "\" text instead");
        document = LoadDocument(kFallbackLanguage);
    }
    if (!document) return;
    // Both from the first element: nothing reads the second text yet, and the
    // document says nothing of where it would be.
    const platform::XmlElement& first = document->Root().Children().front();
    AppName = first.Text();
    FacebookInviteMsg = first.Text();
}

}  // namespace gw
