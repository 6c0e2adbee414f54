#pragma once

#include <array>

#include "core/effects/EffectRules.h"
#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"

namespace platform {
class GameObject;
class LineRenderer;
}  // namespace platform

namespace gw {

// A quadratic Bezier line from `start` through the pull of `middle` to `end`,
// and a marker (`Raketa`) that travels along it once. The first two points
// are fixed where those objects stood at start; the line follows `end` as it
// moves. The marker sets off after a pause, one point of the curve at a time,
// facing the screen with its top toward `end`.
class DrawCurve : public platform::Behaviour {
public:
    static constexpr const char* kShader = "Particles/Additive";
    static constexpr const char* kTest = "Test";
    static constexpr float kMarkerPause = 1.2f;  // seconds before the marker sets off
    static constexpr float kMarkerStep = 0.05f;  // seconds at each point

    platform::Ref<platform::GameObject> start;
    platform::Ref<platform::GameObject> middle;
    platform::Ref<platform::GameObject> end;
    platform::Ref<platform::GameObject> Raketa;
    std::array<platform::Vector3, effects::kCurvePoints> ListaTacaka{};  // the curve's points, as last drawn
    platform::Color color = platform::Color::white();
    float width = 0.2f;
    int numberOfPoints = effects::kCurvePoints;  // taken within 2 to 20
    platform::Ref<platform::LineRenderer> lineRenderer;
    platform::Vector3 p0{};
    platform::Vector3 p1{};
    platform::Vector3 p2{};

    static void Methods(platform::MethodTable<DrawCurve>& table);

    void Start() override;
    void Update() override;

    void Pozovi();
    platform::Routine Test();

private:
    int drawnPoints_ = 0;  // how many entries of ListaTacaka the curve has filled
};

}  // namespace gw
