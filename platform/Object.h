#pragma once

#include "platform/ObjectId.h"

namespace platform {

class ObjectRegistry;

// Base of everything a Ref can point at: game objects and their components.
class Object {
public:
    virtual ~Object() = default;

    ObjectId id() const { return id_; }

protected:
    Object() = default;
    // A copy is a new object: it gets its own id when it is registered.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

private:
    friend class ObjectRegistry;
    ObjectId id_;
};

}  // namespace platform
