#include "bosses/DialogTyping.h"

#include <string>

#include "bosses/DialogRules.h"
#include "bosses/DialogTovik.h"
#include "core/sound/SoundManager.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace gw {

platform::Routine TypeDialogLine(DialogLine line) {
    if (platform::Text* text = line.text.Get()) text->text.clear();
    for (const char letter : line.message) {
        platform::Text* text = line.text.Get();
        if (text == nullptr) co_return;  // the bubble is gone with its scene
        if (DialogTovik::dialogPressed) {
            text->text += letter;
            co_await platform::Seconds{kPressedLetterPause};
            continue;
        }
        if (SoundManager* sound = SoundManager::Instance()) {
            const platform::AudioSource* typing = sound->dialogTextTyping.Get();
            if (typing == nullptr || !typing->isPlaying()) sound->Play_DialogTextTyping();
        }
        text->text += letter;
        co_await platform::Seconds{line.letterPause};
    }
    co_await platform::Seconds{line.departAfter};
    PlayBubbleClip(line.bubble, line.departClip);
}

void PlayBubbleClip(std::string_view path, std::string_view clip) {
    platform::GameObject* holder = platform::GameObject::Find(path);
    auto* clips = holder != nullptr ? holder->GetComponent<platform::Animation>() : nullptr;
    if (clips == nullptr) {
        platform::Log::Warning("no \"" + std::string(path) + "\" to play \"" + std::string(clip) + "\" on");
        return;
    }
    clips->Play(platform::Name(clip));
}

}  // namespace gw
