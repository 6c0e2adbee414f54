/*
 * Hands out ids for objects and takes them back, reusing freed slots last in, first out.
 * Registries and remap scopes each save the current one and restore it when destroyed, so they
 * must end in reverse order of creation.
 */
#include "platform/ObjectRegistry.h"

namespace platform {

ObjectRegistry::ObjectRegistry() : previous_(current_) {
    slots_.reserve(1024);
    current_ = this;
}

ObjectRegistry::~ObjectRegistry() { current_ = previous_; }

ObjectId ObjectRegistry::Reserve() {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // 0 means "no object"
    ++live_;
    return {index, slot.generation};
}

ObjectId ObjectRegistry::Register(Object& object) {
    ObjectId id = Reserve();
    Bind(id, object);
    return id;
}

void ObjectRegistry::Bind(ObjectId id, Object& object) {
    slots_[id.index].object = &object;
    object.id_ = id;
}

void ObjectRegistry::Unregister(ObjectId id) {
    // Makes an empty, stale or repeated id harmless; otherwise a slot could enter the free list
    // twice.
    if (!id || id.index >= slots_.size() || slots_[id.index].generation != id.generation) return;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    // Changing the generation here and again in Reserve retires old ids at once: a slot first
    // issued as 1 becomes 2 when freed and 3 when reused.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    free_.push_back(id.index);
    --live_;
}

// Only the span is kept, so the entries must outlive the scope.
ObjectRegistry::RemapScope::RemapScope(std::span<const RemapEntry> entries) : previous_(remap_) { remap_ = entries; }

ObjectRegistry::RemapScope::~RemapScope() { remap_ = previous_; }

}  // namespace platform
