#pragma once

#include "platform/Engine.h"
#include "platform/Ref.h"

namespace platform {

// The cache behind a scene singleton's `Instance()`: it keeps a Ref to the
// live component and looks it up again among the scene's objects once the
// cached one is gone (destroyed with its scene). Empty when there is none.
template <class T>
class SceneSingleton {
public:
    T* Get() {
        if (T* cached = cached_.Get()) return cached;
        cached_ = FindObjectOfType<T>();
        return cached_.Get();
    }
    void Set(T* instance) { cached_ = instance; }
    void Reset() { cached_.Reset(); }

private:
    Ref<T> cached_;
};

}  // namespace platform
