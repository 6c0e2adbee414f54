#include "platform/BodySimulation.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/Rigidbody2D.h"

namespace platform {

namespace {

// A long stall (a debugger, a slow device) would otherwise owe a burst of steps.
constexpr int kMostStepsPerFrame = 8;

}  // namespace

void BodySimulation::Add(Rigidbody& body) { bodies3D_.Add(body); }
void BodySimulation::Remove(Rigidbody& body) { bodies3D_.Remove(body); }
void BodySimulation::Add(Rigidbody2D& body) { bodies2D_.Add(body); }
void BodySimulation::Remove(Rigidbody2D& body) { bodies2D_.Remove(body); }

void BodySimulation::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Log::Warning("a physics step of 0 or less is ignored");
        return;
    }
    fixedDeltaTime_ = seconds;
}

int BodySimulation::DueSteps(float scaledDelta) {
    if (scaledDelta > 0.0f) gathered_ += scaledDelta;
    int steps = 0;
    // A hair of tolerance, so 0.02 s made of frames of 0.01 s is one step, not one step late.
    while (gathered_ + 1e-7 >= fixedDeltaTime_ && steps < kMostStepsPerFrame) {
        gathered_ -= fixedDeltaTime_;
        ++steps;
    }
    if (steps == kMostStepsPerFrame && gathered_ >= fixedDeltaTime_) gathered_ = 0.0;
    if (gathered_ < 0.0) gathered_ = 0.0;
    return steps;
}

void BodySimulation::Step() {
    for (std::size_t i = 0; i < bodies3D_.size(); ++i) {
        Rigidbody& body = bodies3D_[i];
        if (body.gameObject().activeInHierarchy()) body.Step(fixedDeltaTime_);
    }
    for (std::size_t i = 0; i < bodies2D_.size(); ++i) {
        Rigidbody2D& body = bodies2D_[i];
        if (body.gameObject().activeInHierarchy()) body.Step(fixedDeltaTime_);
    }
}

}  // namespace platform
