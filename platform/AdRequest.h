#pragma once

namespace platform {

// What the game tells the first ad network about a load. The game asks for
// nothing in particular, so a request is built empty.
class AdRequest {
public:
    class Builder {
    public:
        AdRequest Build() const { return AdRequest(); }
    };

private:
    AdRequest() = default;
};

}  // namespace platform
