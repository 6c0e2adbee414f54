#include "bosses/DialogTyping.h"

#include <cstddef>
#include <string>

#include "bosses/DialogRules.h"
#include "bosses/DialogTovik.h"
#include "core/sound/SoundManager.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace gw {

namespace {

// The typing sound runs on while it plays; it starts again when it has ended.
void PlayTypingSound() {
    SoundManager* sound = SoundManager::Instance();
    if (sound == nullptr) return;
    const platform::AudioSource* typing = sound->dialogTextTyping.Get();
    if (typing == nullptr || !typing->isPlaying()) sound->Play_DialogTextTyping();
}

}  // namespace

platform::Routine TypeDialogLine(DialogLine line) {
    if (platform::Text* text = line.text.Get()) {
        text->text.clear();
        text->text.reserve(line.message.size());  // typed letter by letter without growing
    }
    // Each letter is due a pause after the one before, counted in game time
    // from the first: a frame that overshoots a pause types the letters that
    // fell due in it, so a line takes its letters times their pauses at any
    // frame rate.
    float due = platform::Time::time();
    std::size_t typed = 0;
    while (typed < line.message.size()) {
        platform::Text* text = line.text.Get();
        if (text == nullptr) co_return;  // the bubble is gone with its scene
        while (typed < line.message.size() && platform::Time::time() >= due) {
            const bool pressed = DialogTovik::dialogPressed;
            if (!pressed) PlayTypingSound();
            text->text += line.message[typed++];
            due += pressed ? kPressedLetterPause : line.letterPause;
        }
        if (typed < line.message.size()) co_await platform::NextFrame{};
    }
    const float departAt = due + line.departAfter;
    co_await platform::Until{[departAt] { return platform::Time::time() >= departAt; }};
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
