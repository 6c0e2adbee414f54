#pragma once

#include <cstdint>
#include <unordered_map>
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

    // While an object tree is copied, every Ref copied re-points ids found in
    // this map; all others are kept.
    class RemapScope {
    public:
        explicit RemapScope(const std::unordered_map<ObjectId, ObjectId>& map);
        ~RemapScope();
        RemapScope(const RemapScope&) = delete;
        RemapScope& operator=(const RemapScope&) = delete;

    private:
        const std::unordered_map<ObjectId, ObjectId>* previous_;
    };

    static ObjectId Remap(ObjectId id) {
        if (remap_ == nullptr || !id) return id;
        auto it = remap_->find(id);
        return it == remap_->end() ? id : it->second;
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
    static inline const std::unordered_map<ObjectId, ObjectId>* remap_ = nullptr;
};

}  // namespace platform
