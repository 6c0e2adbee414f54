/*
 * Lets a component's methods be called by a name and a loosely typed argument. Add stores member
 * pointers of differing signatures in one variant, and Call looks the name up, visits the pointer
 * and passes it to the Invoke overload that fits its parameter count. Invoke checks the argument's
 * type, and Finish makes the call and reports whether a routine came back. MethodsOf keeps one
 * shared table per class.
 */
#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "platform/MessageArg.h"
#include "platform/Name.h"
#include "platform/Routine.h"

namespace platform {

class GameObject;

enum class CallResult { Called, StartedRoutine, NotFound, WrongArgument };

// The methods a component class lets the engine reach by name. Each class fills
// its table once in `static void Methods(MethodTable<Self>&)`.
template <class T>
class MethodTable {
public:
    using Method = std::variant<void (T::*)(), void (T::*)(int), void (T::*)(float), void (T::*)(const std::string&),
                                void (T::*)(bool), void (T::*)(GameObject&), Routine (T::*)(), Routine (T::*)(int),
                                Routine (T::*)(float), Routine (T::*)(const std::string&), Routine (T::*)(bool),
                                Routine (T::*)(GameObject&)>;

    // The pointer must match one of the signatures in Method. Adding a name again replaces the
    // earlier method.
    template <class M>
    MethodTable& Add(Name name, M method) {
        methods_.insert_or_assign(name, Method(method));
        return *this;
    }

    bool Has(Name name) const { return methods_.contains(name); }
    // Does the name stand for a method that returns a routine?
    bool IsRoutine(Name name) const {
        auto it = methods_.find(name);
        // Looks only at the method's return type; nothing is called.
        return it != methods_.end() && std::visit([](auto method) { return ReturnsRoutine(method); }, it->second);
    }

    // Calls the method; a routine method hands its new routine back in `routine`.
    CallResult Call(T& self, Name name, const MessageArg& arg, Routine* routine) const {
        auto it = methods_.find(name);
        if (it == methods_.end()) return CallResult::NotFound;
        return std::visit([&](auto method) { return Invoke(self, method, arg, routine); }, it->second);
    }

private:
    template <class R, class... P>
    static constexpr bool ReturnsRoutine(R (T::*)(P...)) {
        return std::is_same_v<R, Routine>;
    }

    template <class R>
    static CallResult Invoke(T& self, R (T::*method)(), const MessageArg&, Routine* routine) {
        // An argument sent to a method without one is ignored, as the scenes expect.
        return Finish(self, method, routine);
    }

    // Chosen for methods with one parameter. An empty argument matches none of the types below, so
    // such a method is not called without a value.
    template <class R, class P>
    static CallResult Invoke(T& self, R (T::*method)(P), const MessageArg& arg, Routine* routine) {
        using Param = std::remove_cvref_t<P>;
        const MessageArg::Value& value = arg.value();
        if constexpr (std::is_same_v<Param, GameObject>) {
            // The argument holds a pointer but the method takes a reference, so null has to be
            // refused before it is dereferenced.
            auto* object = std::get_if<GameObject*>(&value);
            if (object == nullptr || *object == nullptr) return CallResult::WrongArgument;
            return Finish(self, method, routine, **object);
        } else if constexpr (std::is_same_v<Param, float>) {
            if (auto* f = std::get_if<float>(&value)) return Finish(self, method, routine, *f);
            // The one conversion made: an int 3 reaches a float method as 3.0f, while a float sent
            // to an int method is a wrong argument.
            if (auto* i = std::get_if<int>(&value)) return Finish(self, method, routine, static_cast<float>(*i));
            return CallResult::WrongArgument;
        } else {
            auto* v = std::get_if<Param>(&value);
            if (v == nullptr) return CallResult::WrongArgument;
            return Finish(self, method, routine, *v);
        }
    }

    // The method's parameter types and the passed argument types are deduced separately, because
    // they need not be spelled alike.
    template <class R, class... P, class... A>
    static CallResult Finish(T& self, R (T::*method)(P...), Routine* routine, A&&... args) {
        if constexpr (std::is_same_v<R, Routine>) {
            Routine started = (self.*method)(std::forward<A>(args)...);
            // With a null pointer the new routine is discarded when this function returns, yet the
            // result is still StartedRoutine.
            if (routine != nullptr) *routine = std::move(started);
            return CallResult::StartedRoutine;
        } else {
            (self.*method)(std::forward<A>(args)...);
            return CallResult::Called;
        }
    }

    std::unordered_map<Name, Method> methods_;
};

// Methods has to accept the table of T itself; one inherited from a base that takes only the
// base's table does not count.
template <class T>
concept HasMethodTable = requires(MethodTable<T>& table) { T::Methods(table); };

// The table of T, built on first use.
template <class T>
const MethodTable<T>& MethodsOf() {
    // Filled once and then only read. A class without Methods gets an empty table, so each call on
    // it gives NotFound.
    static const MethodTable<T> table = [] {
        MethodTable<T> t;
        if constexpr (HasMethodTable<T>) T::Methods(t);
        return t;
    }();
    return table;
}

}  // namespace platform
