#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Object.h"
#include "platform/ObjectId.h"

namespace platform {

// The slot table behind every Ref. Slots are reused with a new generation, so a
// Ref to a destroyed object reads empty forever, even after its slot is reused.
class ObjectRegistry {
public:
    ObjectRegistry();
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    // The registry of the running engine; Refs resolve through it.
    static ObjectRegistry* Current() { return current_; }

    ObjectId Register(Object& object);
    // Reserves an id that resolves to nothing until Bind; copies use it so that
    // references can be re-pointed before the copied components exist.
    ObjectId Reserve();
    void Bind(ObjectId id, Object& object);
    void Unregister(ObjectId id);

    Object* Resolve(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    std::size_t liveCount() const { return live_; }

    // An original's id and its copy's.
    struct RemapEntry {
        ObjectId from;
        ObjectId to;
        static bool Before(const RemapEntry& a, const RemapEntry& b) { return a.from.key() < b.from.key(); }
    };

    // While an object tree is copied, every Ref copied re-points ids found in
    // these entries (sorted by RemapEntry::Before); all others are kept.
    class RemapScope {
    public:
        explicit RemapScope(std::span<const RemapEntry> entries);
        ~RemapScope();
        RemapScope(const RemapScope&) = delete;
        RemapScope& operator=(const RemapScope&) = delete;

    private:
        std::span<const RemapEntry> previous_;
    };

    static ObjectId Remap(ObjectId id) {
        if (remap_.empty() || !id) return id;
        const RemapEntry key{id, {}};
        const auto it = std::lower_bound(remap_.begin(), remap_.end(), key, RemapEntry::Before);
        return it != remap_.end() && it->from == id ? it->to : id;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
    ObjectRegistry* previous_ = nullptr;

    static inline ObjectRegistry* current_ = nullptr;
    static inline std::span<const RemapEntry> remap_;
};

}  // namespace platform
