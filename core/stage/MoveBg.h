#pragma once

#include <vector>

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace platform {
class Camera;
class GameObject;
class Transform;
}  // namespace platform

namespace gw {

struct MoveBgStatics {
    // The current stage already has its bridge, or its boss was summoned by
    // the count rule.
    bool hasBridge = false;
};

// One terrain piece of the strip (on the root of every piece, a direct child
// of the stage builder). It notices when its end marker has left the bottom of
// the view and counts the piece; the count drives boss time and the summons.
class MoveBg : public platform::Behaviour {
    inline static ProcessStatics<MoveBgStatics> statics_{"MoveBg"};

public:
    // The look of a piece; the numbers are the scenes' own.
    enum class stage { woods = 0, ice = 1, lava = 2, sea = 3, tropic = 4, jungle = 5, wasteland = 6, darkWoods = 7 };

    static constexpr const char* kSnapObjectName = "SnapObject";
    static constexpr const char* kEndPosName = "EndPos";
    // A piece whose name holds this summons the boss when it passes.
    static constexpr const char* kBridgeMark = "Bridge";

    static constexpr bool& hasBridge = statics_.values.hasBridge;
    static void ResetStatics() { statics_.Reset(); }

    int minimumStage = 1;
    bool isAvailable = true;
    bool notAvailableUntilBoss = false;
    int TerrainType = 0;
    std::vector<int> availableTerrainTypes;
    stage stageSelected = stage::woods;
    platform::Ref<platform::GameObject> snapObject;       // child "SnapObject"
    platform::Ref<platform::GameObject> endPos;           // child "EndPos"
    platform::Ref<platform::GameObject> cameraTransform;  // the main camera

    void Awake() override;
    void Update() override;

    // May a piece of `kind` follow this one?
    bool Accepts(int kind) const;
    // Where the next piece's origin goes: the "SnapObject" child.
    platform::Transform* SnapPoint();

private:
    bool HasLeftView() const;

    platform::Ref<platform::Camera> camera_;
};

}  // namespace gw
