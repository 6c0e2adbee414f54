/*
 * Steps the launched tweens and writes their values to the objects' transforms. Launch appends an
 * entry; Advance counts its time, has Begin fix its start and end values once the delay is over,
 * writes the eased value and sends the completion message. All of them share one vector, and a
 * message's receiver can call back into Launch or Stop while Advance is still walking it. For that
 * reason entries are merely marked dead along the way, and the end of Advance is the one place
 * that removes them.
 */
#include "platform/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/ObjectRegistry.h"
#include "platform/Transform.h"

namespace platform {

namespace {

float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
// Tests one bit of the mask: axes 5 (binary 101) gives true for x and z, false for y.
bool Given(std::uint8_t axes, int axis) { return (axes >> axis & 1u) != 0; }

Vector3 Read(const Transform& t, TweenSystem::Kind kind, bool isLocal) {
    switch (kind) {
        case TweenSystem::Kind::Move: return isLocal ? t.localPosition() : t.position();
        case TweenSystem::Kind::Rotate: return isLocal ? t.localEulerAngles() : t.eulerAngles();
        case TweenSystem::Kind::Scale: return t.localScale();
    }
    return {};
}

void Write(Transform& t, TweenSystem::Kind kind, bool isLocal, const Vector3& value) {
    switch (kind) {
        case TweenSystem::Kind::Move:
            if (isLocal) {
                t.SetLocalPosition(value);
            } else {
                t.SetPosition(value);
            }
            return;
        case TweenSystem::Kind::Rotate:
            if (isLocal) {
                t.SetLocalEulerAngles(value);
            } else {
                t.SetEulerAngles(value);
            }
            return;
        case TweenSystem::Kind::Scale: t.SetLocalScale(value); return;
    }
}

// The signed turn in (-180, 180] that takes angle `from` to `to`.
float ShortTurn(float from, float to) {
    // fmod keeps the sign of its first argument, so the turn lies between -360 and 360 and one
    // correction is enough. From 350 to 10: -340 becomes 20. From 10 to 350: 340 becomes -20. A
    // half turn either way ends as 180.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn <= -180.0f) turn += 360.0f;
    return turn;
}

}  // namespace

void TweenSystem::Launch(GameObject& target, Kind kind, Mode mode, const TweenArgs& args, std::uint64_t frame) {
    // A From is stored as a To, since its jump is done below. isLocal is cleared for scale, which
    // has no world form here, so that SameTween does not tell two equal scale tweens apart by it.
    Entry entry{
        .target = target.id(),
        .kind = kind,
        .mode = mode == Mode::By ? Mode::By : Mode::To,
        .axes = static_cast<std::uint8_t>((args.x ? 1u : 0u) | (args.y ? 2u : 0u) | (args.z ? 4u : 0u)),
        .isLocal = args.isLocal && kind != Kind::Scale,
        .value = {args.x.value_or(0.0f), args.y.value_or(0.0f), args.z.value_or(0.0f)},
        .time = args.time,
        .delay = args.delay > 0.0f ? args.delay : 0.0f,
        .ease = args.easeType,
        .loop = args.loopType,
        .oncomplete = args.oncomplete,
        .oncompleteTarget = args.oncompleteTarget,
        .oncompleteParams = args.oncompleteParams,
        .launchFrame = frame,
    };
    if (mode == Mode::From) {
        // The jump happens now, delay or not; the tween then heads back to
        // where the object was on the given axes.
        Transform& t = target.transform();
        const Vector3 original = Read(t, kind, entry.isLocal);
        Vector3 start = original;
        for (int a = 0; a < 3; ++a) {
            if (Given(entry.axes, a)) Axis(start, a) = Axis(entry.value, a);
        }
        Write(t, kind, entry.isLocal, start);
        // Holds all three axes of the original, but the mask still limits Begin to the given ones.
        entry.value = original;
    }
    tweens_.push_back(std::move(entry));
}

// Marks without erasing, because a receiver may call this from inside Advance, whose indexes must
// stay valid.
void TweenSystem::Stop(const GameObject& target) {
    for (Entry& entry : tweens_) {
        if (entry.target == target.id()) entry.dead = true;
    }
}

int TweenSystem::Count(const GameObject& target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const Entry& entry) {
        return !entry.dead && entry.target == target.id();
    }));
}

std::size_t TweenSystem::size() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Entry& entry) { return !entry.dead; }));
}

bool TweenSystem::SameTween(const Entry& a, const Entry& b) {
    if (a.kind != b.kind || a.mode != b.mode || a.axes != b.axes || a.isLocal != b.isLocal || a.time != b.time ||
        a.delay != b.delay || a.ease != b.ease || a.loop != b.loop || a.oncomplete != b.oncomplete) {
        return false;
    }
    // Axes that were not given are skipped: their stored value has no effect on the tween, and
    // after a From it is whatever the object had there.
    for (int axis = 0; axis < 3; ++axis) {
        if (Given(a.axes, axis) && Axis(a.value, axis) != Axis(b.value, axis)) return false;
    }
    return true;
}

// Leaves at most one live started entry for each object and kind. Entries still waiting out their
// delay are not touched; they settle the matter when they begin themselves.
bool TweenSystem::Begin(std::size_t index, GameObject& object) {
    Entry& entry = tweens_[index];
    for (std::size_t j = 0; j < tweens_.size(); ++j) {
        const Entry& other = tweens_[j];
        if (j == index || other.dead || !other.started || other.target != entry.target || other.kind != entry.kind) {
            continue;
        }
        // The same tween asked for again (say, every frame) must not restart it.
        if (SameTween(entry, other)) {
            entry.dead = true;
            return false;
        }
    }
    for (Entry& other : tweens_) {
        if (&other != &entry && !other.dead && other.started && other.target == entry.target &&
            other.kind == entry.kind) {
            other.dead = true;
        }
    }
    entry.started = true;
    // Read after the delay, so movement during the wait is taken into account. Axes not given keep
    // an end equal to their start.
    entry.from = Read(object.transform(), entry.kind, entry.isLocal);
    entry.to = entry.from;
    for (int a = 0; a < 3; ++a) {
        if (!Given(entry.axes, a)) continue;
        const float from = Axis(entry.from, a);
        const float value = Axis(entry.value, a);
        float& to = Axis(entry.to, a);
        if (entry.mode == Mode::By) {
            // From 2 with an amount of 3, a move ends at 5 and a scale at 6.
            to = entry.kind == Kind::Scale ? from * value : from + value;
        } else {
            // The end angle may leave the 0 to 360 range on purpose: from 350 to 10 gives 370, so
            // the values climb by 20 instead of falling by 340.
            to = entry.kind == Kind::Rotate ? from + ShortTurn(from, value) : value;
        }
    }
    return true;
}

void TweenSystem::Advance(float scaledDelta, std::uint64_t frame) {
    ObjectRegistry* registry = ObjectRegistry::Current();
    // Tweens launched by an oncomplete below join at the end and wait for the next frame.
    const std::size_t count = tweens_.size();
    // Indexed rather than iterated, as a Launch from a receiver can reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        if (tweens_[i].dead || tweens_[i].launchFrame == frame) continue;
        auto* object = registry != nullptr ? static_cast<GameObject*>(registry->Resolve(tweens_[i].target)) : nullptr;
        if (object == nullptr) {
            tweens_[i].dead = true;
            continue;
        }
        // Skipped before any time is added, so the delay stands still as well while the object is
        // inactive.
        if (!object->activeInHierarchy()) continue;
        tweens_[i].elapsed += scaledDelta;
        if (tweens_[i].elapsed < tweens_[i].delay) continue;
        if (!tweens_[i].started && !Begin(i, *object)) continue;

        Entry& entry = tweens_[i];
        // Time past the delay is not lost: with a delay of 0.5 and 0.75 elapsed, the first step
        // already runs at 0.25.
        const double run = entry.elapsed - entry.delay;
        const double time = entry.time;
        float progress = 1.0f;
        bool finished = false;
        bool roundEnded = false;
        // Written as a negation so that a NaN time also ends here instead of reaching the
        // divisions below.
        if (!(entry.time > 0.0f)) {
            // Nothing to repeat in a tween of no length, loop or not.
            finished = true;
        } else if (entry.loop == LoopType::None) {
            finished = run >= time;
            progress = finished ? 1.0f : static_cast<float>(run / time);
        } else {
            // Each round after the first waits the delay again, holding the
            // value it is about to start from.
            const double period = time + entry.delay;
            // With time 1, delay 0.5 and run 2.75, the period is 1.5, round is 1 and within is
            // 1.25. That is past the moving part, so round becomes 2 with phase 0, the start of
            // the next round. For PingPong an even round runs forwards, so the object waits at its
            // start value.
            auto round = static_cast<std::int64_t>(std::floor(run / period));
            const double within = run - static_cast<double>(round) * period;
            double phase = 0.0;
            if (within < time) {
                phase = within / time;
            } else {
                ++round;
            }
            const bool backwards = entry.loop == LoopType::PingPong && round % 2 != 0;
            progress = static_cast<float>(backwards ? 1.0 - phase : phase);
            // Rounds end at time, then once every period: with the numbers above at 1, 2.5 and 4,
            // so a run of 2.75 gives 2. A long step that passes several ends still sends one
            // message.
            const std::int64_t roundsDone = run >= time ? static_cast<std::int64_t>(std::floor((run - time) / period)) + 1 : 0;
            roundEnded = roundsDone > entry.roundsDone;
            entry.roundsDone = roundsDone;
        }

        Vector3 value = entry.to;
        if (!finished) {
            // All three axes are written, so an axis that was not given is held at its starting
            // value while the tween runs.
            for (int a = 0; a < 3; ++a) Axis(value, a) = Evaluate(entry.ease, Axis(entry.from, a), Axis(entry.to, a), progress);
        }
        Write(object->transform(), entry.kind, entry.isLocal, value);

        // Marked before the message goes out: the receiver no longer counts this tween, and the
        // reference may dangle afterwards.
        if (finished) entry.dead = true;
        if ((finished || roundEnded) && !entry.oncomplete.empty()) {
            // Copied out: the receiver may launch tweens, which moves the entries.
            const Name method = entry.oncomplete;
            const MessageArg arg = entry.oncompleteParams;
            // The tweened object stands in when no target was set. A target that was set but no
            // longer resolves gets no message, and neither does the object.
            GameObject* receiver = entry.oncompleteTarget.id() ? entry.oncompleteTarget.Get() : object;
            if (receiver != nullptr) receiver->SendMessage(method, arg);
        }
    }
    // Erasing keeps the remaining entries in launch order.
    std::erase_if(tweens_, [](const Entry& entry) { return entry.dead; });
}

}  // namespace platform
