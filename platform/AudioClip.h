#pragma once

#include <memory>
#include <string>
#include <utility>

namespace platform {

// A sound asset: its name and how long it plays. Clips are shared between the
// sources that play them (and the copies of those sources), never copied.
class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length > 0.0f ? length : 0.0f) {}

    static std::shared_ptr<const AudioClip> Create(std::string name, float length) {
        return std::make_shared<const AudioClip>(std::move(name), length);
    }

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace platform
