#pragma once

#include <vector>

namespace platform {
class RandomSource;
}

namespace gw {

// The shuffle bag of stage scene build indices drawn at every stage change.
// It starts out unfilled; the first draw fills it with 2..7 whatever scene is
// being left, and every later refill puts back 1..7 less the scene being left,
// so a refill never replays the stage just played. Each draw takes one entry
// at a uniformly random position out of the bag.
class StageBag {
public:
    static constexpr int kFirstIndex = 1;
    static constexpr int kLastIndex = 7;
    static constexpr int kFirstFillFrom = 2;

    // Draws the next scene index. `leaving` is the build index of the scene
    // loaded now. `pick(count)` returns a position in [0, count).
    template <class Pick>
    int Draw(int leaving, Pick&& pick) {
        RefillIfNeeded(leaving);
        const int position = ClampPosition(pick(static_cast<int>(entries_.size())));
        const int drawn = entries_[static_cast<std::size_t>(position)];
        entries_.erase(entries_.begin() + position);
        return drawn;
    }
    int Draw(int leaving, platform::RandomSource& random);

    bool filled() const { return filled_; }
    const std::vector<int>& entries() const { return entries_; }
    // The lowest index put in at the last filling (2 for the first, 1 after).
    int minimalLevel() const { return minimalLevel_; }

private:
    void RefillIfNeeded(int leaving);
    int ClampPosition(int position) const;

    std::vector<int> entries_;
    bool filled_ = false;
    int minimalLevel_ = kFirstFillFrom;
};

}  // namespace gw
