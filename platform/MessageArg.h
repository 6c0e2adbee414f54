#pragma once

#include <string>
#include <variant>

namespace platform {

class GameObject;

// The optional argument of a call by name (message, clip event, button binding).
class MessageArg {
public:
    using Value = std::variant<std::monostate, int, float, std::string, bool, GameObject*>;

    MessageArg() = default;
    MessageArg(int v) : value_(v) {}  // NOLINT: arguments are written as plain values
    MessageArg(float v) : value_(v) {}
    MessageArg(bool v) : value_(v) {}
    MessageArg(std::string v) : value_(std::move(v)) {}
    MessageArg(const char* v) : value_(std::string(v)) {}
    MessageArg(GameObject& v) : value_(&v) {}

    const Value& value() const { return value_; }
    bool empty() const { return std::holds_alternative<std::monostate>(value_); }

private:
    Value value_;
};

}  // namespace platform
