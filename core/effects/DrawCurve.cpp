/*
 * Start sets up a line renderer, stores the two fixed control points and launches the marker
 * routine; Update then resamples the curve into both the line and ListaTacaka. The routine takes
 * its positions from that array, and drawnPoints_ tells it how many entries are filled. Its
 * opening pause leaves time for a first draw: if none has happened by then, it ends without moving
 * the marker.
 */
#include "core/effects/DrawCurve.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"

namespace gw {

using platform::Vector3;

void DrawCurve::Methods(platform::MethodTable<DrawCurve>& table) {
    table.Add("Pozovi", &DrawCurve::Pozovi).Add(kTest, &DrawCurve::Test);
}

void DrawCurve::Start() {
    auto* line = GetComponent<platform::LineRenderer>();
    if (line == nullptr) line = &gameObject().AddComponent<platform::LineRenderer>();
    lineRenderer = line;
    line->useWorldSpace = true;
    line->SetMaterial(platform::Material(kShader));
    line->startColor = color;
    line->endColor = color;
    line->startWidth = width;
    line->endWidth = width;
    if (const platform::GameObject* from = start.Get()) p0 = from->transform().position();
    if (const platform::GameObject* via = middle.Get()) p1 = via->transform().position();
    Pozovi();
}

void DrawCurve::Update() {
    platform::LineRenderer* line = lineRenderer.Get();
    const platform::GameObject* to = end.Get();
    // If start or middle is gone, drawing stops even though p0 and p1 are already stored, and the
    // last drawn points stay.
    if (line == nullptr || !start || !middle || to == nullptr) return;
    const int count = effects::CurvePointCount(numberOfPoints);
    if (line->positionCount() != count) line->SetPositionCount(count);
    p2 = to->transform().position();
    for (int i = 0; i < count; ++i) {
        // The count is at least 2, so the divisor is never 0; with 20 points t runs 0, 1/19 and so
        // on to 19/19, which puts the last vertex on p2.
        const double t = static_cast<double>(i) / static_cast<double>(count - 1);
        const Vector3 point = effects::BezierPoint(p0, p1, p2, t);
        line->SetPosition(i, point);
        ListaTacaka[static_cast<std::size_t>(i)] = point;
    }
    drawnPoints_ = count;
}

void DrawCurve::Pozovi() { StartRoutine(platform::Name(kTest)); }

platform::Routine DrawCurve::Test() {
    co_await platform::Seconds{kMarkerPause};
    // Only the points the curve has drawn: the others hold nothing to visit.
    for (int i = 0; i < drawnPoints_; ++i) {
        // Fetched again at each point, because the marker may disappear during a wait.
        platform::GameObject* marker = Raketa.Get();
        if (marker == nullptr) co_return;
        platform::Transform& t = marker->transform();
        t.SetPosition(ListaTacaka[static_cast<std::size_t>(i)]);
        if (const platform::GameObject* to = end.Get()) {
            // The forward axis is z, so only the x and y parts of this direction can set the turn.
            const Vector3 up = to->transform().position() - t.position();
            // At the end itself there is no way to face: it keeps its last turn.
            if (std::hypot(up.x, up.y) > 1e-6f) {
                t.SetRotation(platform::Quaternion::LookRotation(Vector3::forward(), up));
            }
        }
        co_await platform::Seconds{kMarkerStep};
    }
}

}  // namespace gw
