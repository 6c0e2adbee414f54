/*
 * Forwards activation, attachment and messages to the world that owns the object, so the rules for
 * them live in one place. The static finds have no object to start from and search the current
 * engine's world instead.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"
#include "platform/World.h"

namespace platform {

// Keeps a plain pointer to the world, which must outlive the object.
GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) { world_->SetActive(*this, active); }

void GameObject::Attach(std::unique_ptr<Behaviour> component, const ComponentType& type) {
    world_->Attach(*this, std::move(component), type);
}

void GameObject::SendMessage(Name method, const MessageArg& arg, SendMessageOptions options) {
    world_->Send(*this, method, arg, options);
}

// Returns null when no engine is running.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->world().Find(nameOrPath) : nullptr;
}

GameObject* GameObject::FindWithTag(Name tag) {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->world().FindWithTag(tag) : nullptr;
}

}  // namespace platform
