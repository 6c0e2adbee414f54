/*
 * Sets both ends of a line renderer from world points, converting them when the line draws in its
 * object's space.
 */
#include "enemies/LineEnds.h"

#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Transform.h"

namespace gw {

void SetLineEnds(platform::LineRenderer& line, const platform::Vector3& from, const platform::Vector3& to) {
    // Indices 0 and 1 must exist before they are set below.
    if (line.positionCount() != 2) line.SetPositionCount(2);
    if (line.useWorldSpace) {
        line.SetPosition(0, from);
        line.SetPosition(1, to);
        return;
    }
    const platform::Transform& space = line.transform();
    line.SetPosition(0, space.InverseTransformPoint(from));
    line.SetPosition(1, space.InverseTransformPoint(to));
}

}  // namespace gw
