#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ComponentType.h"
#include "platform/MessageArg.h"
#include "platform/Name.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace platform {

class World;

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

// A scene object: name, tag, layer, activity, a transform and its components.
// Objects are made by the World (scene builders, templates, copies), never by
// hand.
class GameObject final : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    Name tag{"Untagged"};
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(Name other) const { return tag == other; }
    // Template objects sit outside the scene: never awake, never updated.
    bool isTemplate() const { return isTemplate_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), ComponentTypeOf<T>());
        return added;
    }

    // A component of the class or of a class derived from it, first in component order.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : components_) {
            if (T* match = As<T>(*component)) out.push_back(match);
        }
    }
    // Self first, then the children depth first; inactive objects only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const;

    std::size_t componentCount() const { return components_.size(); }
    Behaviour& componentAt(std::size_t index) const { return *components_[index]; }

    // Calls `method` on every component that has it. Nothing happens on an
    // inactive object; an unanswered required message is logged as an error.
    void SendMessage(Name method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

    // A global find by name or by slash path ("Canvas/ShopMenu"): active objects only.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(Name tag);

private:
    friend class World;

    GameObject(World& world, std::string objectName);
    void Attach(std::unique_ptr<Behaviour> component, const ComponentType& type);

    // The component as a T, or null, as a dynamic_cast would give it. A class
    // derived from Behaviour is found in the component's list of classes.
    template <class T>
    static T* As(Behaviour& component) {
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            return component.type().IsA(typeid(T)) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    World* world_;
    Transform transform_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool isTemplate_ = false;
    bool keptAcrossLoads_ = false;
    bool destroyRequested_ = false;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
    GetComponents(out);
    for (Transform* child : transform_.children()) child->gameObject().GetComponentsInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

inline Transform& Behaviour::transform() const { return gameObject_->transform(); }

template <class T>
T* Behaviour::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace platform
