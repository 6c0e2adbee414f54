#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What a headless stand-in answers, per key (an ad unit id, a placement, a
// URL): the outcomes scripted for a key are used in order and the last one
// stays for every later request; a key without a script gets the default.
template <class Outcome>
class ScriptedOutcomes {
public:
    explicit ScriptedOutcomes(Outcome fallback) : default_(std::move(fallback)) {}

    // An empty list removes the key's script.
    void Script(const std::string& key, std::vector<Outcome> outcomes) {
        if (outcomes.empty()) {
            scripts_.erase(key);
            return;
        }
        scripts_[key] = std::deque<Outcome>(std::make_move_iterator(outcomes.begin()),
                                            std::make_move_iterator(outcomes.end()));
    }
    void SetDefault(Outcome outcome) { default_ = std::move(outcome); }
    bool IsScripted(const std::string& key) const { return scripts_.contains(key); }

    // The outcome of the next request for `key`.
    Outcome Next(const std::string& key) {
        auto it = scripts_.find(key);
        if (it == scripts_.end()) return default_;
        std::deque<Outcome>& outcomes = it->second;
        if (outcomes.size() == 1) return outcomes.front();
        Outcome next = std::move(outcomes.front());
        outcomes.pop_front();
        return next;
    }

    // The keys with a script, sorted.
    std::vector<std::string> ScriptedKeys() const {
        std::vector<std::string> keys;
        for (const auto& [key, outcomes] : scripts_) keys.push_back(key);
        return keys;
    }

private:
    Outcome default_;
    std::map<std::string, std::deque<Outcome>> scripts_;
};

}  // namespace platform
