#include "platform/Name.h"

#include <deque>
#include <unordered_map>

namespace platform {

namespace {

// The intern table lives for the process: a Name stays valid across engines,
// like the string literal it was made from.
struct InternTable {
    std::deque<std::string> texts{std::string()};  // id 0 is the empty name
    std::unordered_map<std::string_view, std::uint32_t> ids{{std::string_view(), 0}};
};

InternTable& Table() {
    static InternTable table;
    return table;
}

}  // namespace

Name::Name(std::string_view text) {
    if (text.empty()) return;
    InternTable& table = Table();
    if (auto it = table.ids.find(text); it != table.ids.end()) {
        id_ = it->second;
        return;
    }
    id_ = static_cast<std::uint32_t>(table.texts.size());
    const std::string& stored = table.texts.emplace_back(text);
    table.ids.emplace(std::string_view(stored), id_);
}

const std::string& Name::str() const { return Table().texts[id_]; }

}  // namespace platform
