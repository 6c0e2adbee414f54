#pragma once

#include <string>
#include <string_view>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Text.h"

namespace gw {

// One speaker's line, typed letter by letter into its bubble's text: at the
// speaker's pace with the typing sound, or at kPressedLetterPause without it
// while the screen is held (read anew before every letter). After the last
// letter and `departAfter` seconds, the bubble's departure clip plays. Both
// bubbles type the same way.
struct DialogLine {
    platform::Ref<platform::Text> text;
    std::string message;
    float letterPause = 0.05f;
    float departAfter = 0.0f;
    std::string_view bubble;      // the bubble's clip holder, a scene path
    std::string_view departClip;
};

platform::Routine TypeDialogLine(DialogLine line);

// Plays `clip` on the Animation of the scene object at `path`, if both are there.
void PlayBubbleClip(std::string_view path, std::string_view clip);

}  // namespace gw
