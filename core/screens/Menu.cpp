#include "core/screens/Menu.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace gw {

void Menu::Methods(platform::MethodTable<Menu>& table) {
    table.Add("IsOpen", &Menu::SetIsOpen)
        .Add("ResetObject", &Menu::ResetObject)
        .Add("LoadScene", &Menu::LoadScene)
        .Add("LoadSceneAsync", &Menu::LoadSceneAsync)
        .Add("DisableObject", &Menu::DisableObject);
}

void Menu::Awake() {
    _animtor = GetComponent<platform::Animator>();
    // The panel fills the area between its anchors whatever the editor left.
    if (auto* rect = GetComponent<platform::RectTransform>()) {
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
}

platform::Animator* Menu::PanelAnimator() const {
    if (platform::Animator* animator = _animtor.Get()) return animator;
    return GetComponent<platform::Animator>();
}

bool Menu::IsOpen() const {
    const platform::Animator* animator = PanelAnimator();
    return animator != nullptr && animator->GetBool(kIsOpenParameter);
}

void Menu::SetIsOpen(bool value) {
    if (platform::Animator* animator = PanelAnimator()) animator->SetBool(kIsOpenParameter, value);
}

void Menu::ResetObject() { gameObject().SetActive(false); }

void Menu::LoadScene(const std::string& levelName) { platform::SceneManager::LoadScene(levelName); }

// Scenes are built at the end of the frame either way, which is what a
// background load looks like to the panel.
void Menu::LoadSceneAsync(const std::string& levelName) { platform::SceneManager::LoadScene(levelName); }

void Menu::DisableObject(const std::string& objectName) {
    platform::GameObject* target = platform::GameObject::Find(objectName);
    if (target != nullptr && target->activeSelf()) target->SetActive(false);
}

}  // namespace gw
