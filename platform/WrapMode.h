#pragma once

namespace platform {

// What a clip does at its ends. Once stops there (and rewinds for the next
// play), Loop starts over, PingPong turns back, ClampForever holds the end and
// stays playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

}  // namespace platform
