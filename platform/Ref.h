#pragma once

#include <type_traits>

#include "platform/ObjectId.h"
#include "platform/ObjectRegistry.h"

namespace platform {

// A handle to a game object or component that reads empty once its target has
// been destroyed. Components keep Refs across frames, never raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : id_(target != nullptr ? target->id() : ObjectId{}) {}  // NOLINT: implicit like a pointer
    Ref(T& target) : id_(target.id()) {}                                   // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : id_(ObjectRegistry::Remap(other.id())) {}  // NOLINT

    // Copying re-points the handle when a copied object tree is being made.
    Ref(const Ref& other) : id_(ObjectRegistry::Remap(other.id_)) {}
    Ref& operator=(const Ref& other) {
        id_ = ObjectRegistry::Remap(other.id_);
        return *this;
    }

    T* Get() const {
        ObjectRegistry* registry = ObjectRegistry::Current();
        if (registry == nullptr) return nullptr;
        return static_cast<T*>(registry->Resolve(id_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

private:
    ObjectId id_;
};

}  // namespace platform
