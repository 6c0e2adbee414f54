/*
 * Turns taps on the comic into a way out of it. Update stores the name hit on press and on release
 * and acts when the two match: the camera's own collider brings up the skip text, and the skip
 * text starts OpenMainScene. That routine stops the music, starts the fade and loads the main
 * scene after a delay.
 */
#include "meta/ComicScene.h"

#include "core/sound/SoundManager.h"
#include "core/sound/SoundManager_ComicScene.h"
#include "platform/Animation.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Transform.h"

namespace gw {

using platform::Input;

void ComicScene::Methods(platform::MethodTable<ComicScene>& table) {
    // Registered by name so that an animation event can call it as well as Update.
    table.Add(kOpenMainScene, &ComicScene::OpenMainScene);
}

void ComicScene::Start() {
    // The comic always sounds, whatever the stored setting; "SoundOn" is left as it is.
    SoundManager::soundOn = 1;
}

void ComicScene::Update() {
    if (Input::GetMouseButtonDown(0)) clickedItem = RaycastFunction(Input::mousePosition());
    if (!Input::GetMouseButtonUp(0)) return;
    releasedItem = RaycastFunction(Input::mousePosition());
    // Two misses also match as empty names, but neither branch below accepts them.
    if (releasedItem != clickedItem) return;
    if (releasedItem == kMainCamera) {
        // With the comic's own box off, later rays can no longer stop at it.
        if (auto* box = GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
        if (platform::Transform* skip = transform().Find(kSkipText)) skip->gameObject().SetActive(true);
    } else if (releasedItem == kSkipText) {
        StartRoutine(OpenMainScene());
    }
}

std::string ComicScene::RaycastFunction(const platform::Vector3& pos) const {
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return {};
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(pos), hit, kRayLength)) return {};
    return hit.collider->gameObject().name;
}

platform::Routine ComicScene::OpenMainScene() {
    SoundManager_ComicScene::Call(&SoundManager_ComicScene::Stop_ComicMusic);
    if (platform::Transform* skip = transform().Find(kSkipText)) {
        // Stops further taps on the skip text from starting this routine again during the fade.
        if (auto* box = skip->gameObject().GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
    }
    if (platform::Transform* black = transform().Find(kBlackBackground)) {
        if (auto* fade = black->gameObject().GetComponent<platform::Animation>()) fade->Play();
    }
    co_await platform::Seconds{kLeaveDelay};
    platform::SceneManager::LoadScene(kMainScene);
}

}  // namespace gw
