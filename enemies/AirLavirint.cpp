/*
 * Lays out lines and colliders once in Start, walking each holder's nodes in child order, so that
 * order decides which nodes are joined. The public fields are working storage reused from holder
 * to holder and end up describing the last one.
 */
#include "enemies/AirLavirint.h"

#include "enemies/LineEnds.h"
#include "platform/EdgeCollider2D.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Transform.h"

namespace gw {

void AirLavirint::Start() {
    for (platform::Transform* holder : transform().children()) {
        currentAirHolder = &holder->gameObject();
        col = holder->gameObject().GetComponent<platform::EdgeCollider2D>();
        newVerticies.clear();
        const int nodes = holder->childCount();
        for (int i = 0; i < nodes; ++i) {
            const platform::Transform& node = holder->GetChild(i);
            if (i + 1 < nodes) {
                if (auto* line = node.gameObject().GetComponent<platform::LineRenderer>()) {
                    SetLineEnds(*line, node.position(), holder->GetChild(i + 1).position());
                }
            }
            // The drawn line takes world positions, but the collider takes points relative to the
            // holder, hence the local position here.
            newVerticies.push_back({node.localPosition().x, node.localPosition().y});
        }
        // A holder of one node (or none) draws no edge: its collider keeps what it had.
        if (platform::EdgeCollider2D* edge = col.Get(); edge != nullptr && newVerticies.size() >= kFewestNodes) {
            edge->SetPoints(newVerticies);
        }
    }
}

}  // namespace gw
