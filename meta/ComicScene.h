#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"

namespace gw {

// The comic after the tutorial, on the comic scene's "Main Camera". The comic
// plays as the scene's animation and leads to the main scene by itself (its
// last clip event); a tap on the comic brings up the skip text, and a tap on
// that leaves at once. A tap is a press and a release on the same target.
class ComicScene : public platform::Behaviour {
public:
    static constexpr const char* kMainCamera = "Main Camera";
    static constexpr const char* kSkipText = "SkipText";
    static constexpr const char* kBlackBackground = "BlackBackground";
    static constexpr const char* kMainScene = "MainScene";
    static constexpr const char* kOpenMainScene = "OpenMainScene";
    static constexpr float kRayLength = 35.0f;    // world units from the camera
    static constexpr float kLeaveDelay = 1.0f;    // seconds of the black fade

    // What the ray met when the finger last went down, and last lifted; the
    // empty text when it met nothing.
    std::string clickedItem;
    std::string releasedItem;

    static void Methods(platform::MethodTable<ComicScene>& table);

    void Start() override;
    void Update() override;

    // The name of the object the ray through the screen point hits, or "".
    std::string RaycastFunction(const platform::Vector3& pos) const;
    platform::Routine OpenMainScene();
};

}  // namespace gw
