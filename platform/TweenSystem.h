#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Ease.h"
#include "platform/MessageArg.h"
#include "platform/Name.h"
#include "platform/ObjectId.h"
#include "platform/Ref.h"
#include "platform/TweenArgs.h"
#include "platform/Vector3.h"

namespace platform {

class GameObject;

// Runs the tweens of the running game, once a frame in scaled game time.
//
// A tween launched during a frame starts counting on the next one. Its start
// values are taken when its delay is over; a "from" tween instead puts the
// object on the given value at once and then tweens back to where it was. A
// tween that begins replaces a running one of the same kind (move, rotate or
// scale) on the object, unless the running one is the same tween, which then
// goes on alone. A tween stands still while its object is inactive and dies
// with it. Entries are kept in one reserved vector in launch order, so a
// steady frame allocates nothing.
class TweenSystem {
public:
    enum class Kind : std::uint8_t { Move, Rotate, Scale };
    enum class Mode : std::uint8_t { To, From, By };

    TweenSystem() { tweens_.reserve(64); }

    void Launch(GameObject& target, Kind kind, Mode mode, const TweenArgs& args, std::uint64_t frame);
    // Ends every tween of the object where it stands, without its oncomplete.
    void Stop(const GameObject& target);
    int Count(const GameObject& target) const;
    std::size_t size() const;

    // `frame` is the frame being run: tweens launched in it wait for the next.
    void Advance(float scaledDelta, std::uint64_t frame);

private:
    struct Entry {
        ObjectId target;
        Kind kind;
        Mode mode;        // To or By; a From has become a To when it was launched
        std::uint8_t axes;  // bit 0 x, bit 1 y, bit 2 z
        bool isLocal;
        Vector3 value;      // the end (To) or the amount (By) on the given axes
        float time;
        float delay;
        EaseType ease;
        LoopType loop;
        Name oncomplete;
        Ref<GameObject> oncompleteTarget;
        MessageArg oncompleteParams;
        std::uint64_t launchFrame;
        double elapsed = 0.0;  // counted game seconds since launch, delay included
        Vector3 from{};
        Vector3 to{};
        std::int64_t roundsDone = 0;
        bool started = false;
        bool dead = false;
    };

    // Takes the start values and settles conflicts; false if the tween gave way.
    bool Begin(std::size_t index, GameObject& object);
    static bool SameTween(const Entry& a, const Entry& b);

    std::vector<Entry> tweens_;
};

}  // namespace platform
