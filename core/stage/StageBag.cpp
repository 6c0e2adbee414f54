#include "core/stage/StageBag.h"

#include <algorithm>

#include "platform/RandomSource.h"

namespace gw {

int StageBag::Draw(int leaving, platform::RandomSource& random) {
    return Draw(leaving, [&random](int count) { return random.Range(0, count); });
}

void StageBag::RefillIfNeeded(int leaving) {
    if (!filled_) {
        // The first stage change of the process: 2..7, whichever scene is left,
        // so the woods scene of a new run is not drawn straight away.
        filled_ = true;
        minimalLevel_ = kFirstFillFrom;
        for (int index = kFirstFillFrom; index <= kLastIndex; ++index) entries_.push_back(index);
        return;
    }
    if (!entries_.empty()) return;
    minimalLevel_ = kFirstIndex;
    for (int index = kFirstIndex; index <= kLastIndex; ++index) {
        if (index != leaving) entries_.push_back(index);
    }
}

int StageBag::ClampPosition(int position) const {
    return std::clamp(position, 0, static_cast<int>(entries_.size()) - 1);
}

}  // namespace gw
