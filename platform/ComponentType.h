#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <concepts>
#include <typeinfo>
#include <vector>

#include "platform/Color.h"
#include "platform/MethodTable.h"

namespace platform {

class Behaviour;

// What the engine knows of a component class: how to reach its methods by
// name, how to copy it, and which per-frame callbacks it has.
struct ComponentType {
    std::string name;
    // The class itself first, then every class it derives from publicly: a
    // lookup by class compares these addresses instead of asking for a cast.
    std::vector<const std::type_info*> classes;
    CallResult (*call)(Behaviour& self, Name method, const MessageArg& arg, Routine* routine);
    bool (*hasMethod)(Name method);
    bool (*hasRoutine)(Name method);
    std::unique_ptr<Behaviour> (*clone)(const Behaviour& original);  // null when the class cannot be copied
    // The per-frame callbacks, null where the class has none. A component's
    // class is exactly the one it was added (or copied) as, so these call that
    // class's own override directly: a pass reads where to go from its list
    // instead of from each component's virtual table.
    using FrameCallback = void (*)(Behaviour& self);
    FrameCallback update;
    FrameCallback lateUpdate;
    FrameCallback fixedUpdate;
    bool hasTriggerEnter;
    bool hasTriggerExit;
    bool hasVisibility;
    // Animation clips reach a component's tint and fade through these: a class
    // with a public `Color color` or `float alpha` field exposes it.
    Color* (*colorField)(Behaviour& self);
    float* (*alphaField)(Behaviour& self);
    // And the switches of the interface: `bool interactable`, `bool blocksRaycasts`.
    bool* (*interactableField)(Behaviour& self);
    bool* (*blocksRaycastsField)(Behaviour& self);

    bool IsA(const std::type_info& wanted) const {
        for (const std::type_info* own : classes) {
            if (own == &wanted) return true;
        }
        return false;
    }
};

std::string DemangledTypeName(const char* mangled);
// A class and its public bases, depth first, read from its run-time type description.
std::vector<const std::type_info*> PublicClassesOf(const std::type_info& type);

class Collider2D;

// True when T (or a class between it and Behaviour) declares the callback
// itself; a callback it cannot see is assumed to be there.
#define GW_DECLARES_CALLBACK(T, Callback, MemberType)                          \
    [] {                                                                       \
        if constexpr (requires { &T::Callback; }) {                            \
            return !std::is_same_v<decltype(&T::Callback), MemberType>;        \
        } else {                                                               \
            return true;                                                       \
        }                                                                      \
    }()

// The direct calls behind ComponentType::update and its kin. An override the
// engine cannot name (declared private) is reached through the virtual call.
template <class T>
struct FrameCallsOf {
    // Behaviour as a type that depends on T, so that it is looked up once complete.
    using Base = std::conditional_t<true, Behaviour, T>;

    static void Update(Behaviour& self) {
        if constexpr (requires(T& t) { t.T::Update(); }) {
            static_cast<T&>(self).T::Update();
        } else {
            static_cast<Base&>(self).Update();
        }
    }
    static void LateUpdate(Behaviour& self) {
        if constexpr (requires(T& t) { t.T::LateUpdate(); }) {
            static_cast<T&>(self).T::LateUpdate();
        } else {
            static_cast<Base&>(self).LateUpdate();
        }
    }
    static void FixedUpdate(Behaviour& self) {
        if constexpr (requires(T& t) { t.T::FixedUpdate(); }) {
            static_cast<T&>(self).T::FixedUpdate();
        } else {
            static_cast<Base&>(self).FixedUpdate();
        }
    }
};

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type = [] {
        // The method table (and the names in it) is built with the type, when the
        // first component of the class is added, not at its first call in a frame.
        MethodsOf<T>();
        return ComponentType{
            .name = DemangledTypeName(typeid(T).name()),
            .classes = PublicClassesOf(typeid(T)),
            .call = [](Behaviour& self, Name method, const MessageArg& arg, Routine* routine) {
                return MethodsOf<T>().Call(static_cast<T&>(self), method, arg, routine);
            },
            .hasMethod = [](Name method) { return MethodsOf<T>().Has(method); },
            .hasRoutine = [](Name method) { return MethodsOf<T>().IsRoutine(method); },
            .clone = [] {
                if constexpr (std::is_copy_constructible_v<T>) {
                    return +[](const Behaviour& original) -> std::unique_ptr<Behaviour> {
                        return std::make_unique<T>(static_cast<const T&>(original));
                    };
                } else {
                    return static_cast<std::unique_ptr<Behaviour> (*)(const Behaviour&)>(nullptr);
                }
            }(),
            .update = GW_DECLARES_CALLBACK(T, Update, void (Behaviour::*)()) ? &FrameCallsOf<T>::Update : nullptr,
            .lateUpdate =
                GW_DECLARES_CALLBACK(T, LateUpdate, void (Behaviour::*)()) ? &FrameCallsOf<T>::LateUpdate : nullptr,
            .fixedUpdate =
                GW_DECLARES_CALLBACK(T, FixedUpdate, void (Behaviour::*)()) ? &FrameCallsOf<T>::FixedUpdate : nullptr,
            .hasTriggerEnter = GW_DECLARES_CALLBACK(T, OnTriggerEnter2D, void (Behaviour::*)(Collider2D&)),
            .hasTriggerExit = GW_DECLARES_CALLBACK(T, OnTriggerExit2D, void (Behaviour::*)(Collider2D&)),
            .hasVisibility = GW_DECLARES_CALLBACK(T, OnBecameVisible, void (Behaviour::*)()) ||
                             GW_DECLARES_CALLBACK(T, OnBecameInvisible, void (Behaviour::*)()),
            .colorField = [] {
                if constexpr (requires(T& t) { { t.color } -> std::same_as<Color&>; }) {
                    return +[](Behaviour& self) -> Color* { return &static_cast<T&>(self).color; };
                } else {
                    return static_cast<Color* (*)(Behaviour&)>(nullptr);
                }
            }(),
            .alphaField = [] {
                if constexpr (requires(T& t) { { t.alpha } -> std::same_as<float&>; }) {
                    return +[](Behaviour& self) -> float* { return &static_cast<T&>(self).alpha; };
                } else {
                    return static_cast<float* (*)(Behaviour&)>(nullptr);
                }
            }(),
            .interactableField = [] {
                if constexpr (requires(T& t) { { t.interactable } -> std::same_as<bool&>; }) {
                    return +[](Behaviour& self) -> bool* { return &static_cast<T&>(self).interactable; };
                } else {
                    return static_cast<bool* (*)(Behaviour&)>(nullptr);
                }
            }(),
            .blocksRaycastsField = [] {
                if constexpr (requires(T& t) { { t.blocksRaycasts } -> std::same_as<bool&>; }) {
                    return +[](Behaviour& self) -> bool* { return &static_cast<T&>(self).blocksRaycasts; };
                } else {
                    return static_cast<bool* (*)(Behaviour&)>(nullptr);
                }
            }(),
        };
    }();
    return type;
}

}  // namespace platform
