#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/MethodTable.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace gwtest {

// What the probes of one test saw, one "<object>.<Callback>" line per call, in
// call order. Tests compare these lines instead of looking at engine state.
class CallbackLog {
public:
    class Probe;

    void Add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return lines_; }

    // The lines of one callback ("Update"), in order.
    std::vector<std::string> Of(std::string_view callback) const {
        const std::string suffix = "." + std::string(callback);
        std::vector<std::string> matching;
        for (const std::string& line : lines_) {
            if (line.size() > suffix.size() && line.ends_with(suffix)) matching.push_back(line);
        }
        return matching;
    }

    // Everything logged so far; the log starts over.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }
    void Clear() { lines_.clear(); }

    // The lines a set of objects would log, object by object:
    // PerObject({"A", "B"}, {"Awake", "OnEnable"}) is A.Awake, A.OnEnable, B.Awake, B.OnEnable.
    static std::vector<std::string> PerObject(const std::vector<std::string>& objects,
                                              std::initializer_list<std::string_view> callbacks) {
        std::vector<std::string> expected;
        for (const std::string& object : objects) {
            for (std::string_view callback : callbacks) expected.push_back(object + "." + std::string(callback));
        }
        return expected;
    }

    // The same, callback by callback: PerCallback({"A", "B"}, {"Start", "Update"})
    // is A.Start, B.Start, A.Update, B.Update, the way a frame runs its phases.
    static std::vector<std::string> PerCallback(const std::vector<std::string>& objects,
                                                std::initializer_list<std::string_view> callbacks) {
        std::vector<std::string> expected;
        for (std::string_view callback : callbacks) {
            for (const std::string& object : objects) expected.push_back(object + "." + std::string(callback));
        }
        return expected;
    }

private:
    std::vector<std::string> lines_;
};

// A component that logs every engine callback it gets. `hook` runs after each
// line is logged, so a test can act from inside a callback (destroy, activate,
// instantiate, find...). Copies log to the same log under their own object's name.
class CallbackLog::Probe : public platform::Behaviour {
public:
    using Hook = std::function<void(Probe& self, std::string_view callback)>;

    explicit Probe(CallbackLog& log, std::string label = {}) : log_(&log), label_(std::move(label)) {}

    Hook hook;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // "Ping" answers a message or a delayed call; "Tick" is a routine that
    // logs once a frame until it is stopped.
    static void Methods(platform::MethodTable<Probe>& table) {
        table.Add("Ping", &Probe::Ping).Add("Tick", &Probe::Tick);
    }
    void Ping() { Note("Ping"); }
    platform::Routine Tick() {
        for (;;) {
            Note("Tick");
            co_await platform::NextFrame{};
        }
    }

private:
    void Note(std::string_view callback) {
        log_->Add((label_.empty() ? gameObject().name : label_) + "." + std::string(callback));
        if (hook) hook(*this, callback);
    }

    CallbackLog* log_;
    std::string label_;
};

// Expected lines of several phases in a row.
inline std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A new object with a probe, for scene builders: Probed(w, log, "Gun", &ship.transform()).
inline platform::GameObject& Probed(platform::World& world, CallbackLog& log, std::string name,
                                    platform::Transform* parent = nullptr) {
    platform::GameObject& object = world.Create(std::move(name), parent);
    object.AddComponent<CallbackLog::Probe>(log);
    return object;
}

}  // namespace gwtest
