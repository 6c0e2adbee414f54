#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// The set of touching collider pairs: a dense list to walk and an
// open-addressing index to find a pair in O(1). Nothing allocates once the
// tables have grown to the scene's size.
class ContactPairs {
public:
    struct Pair {
        std::uint32_t a;  // a < b
        std::uint32_t b;
    };

    ContactPairs() { Rehash(64); }

    static std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
        if (a > b) std::swap(a, b);
        return (std::uint64_t{a} << 32) | b;
    }

    static constexpr std::uint32_t npos = 0xFFFFFFFFu;

    bool Contains(std::uint32_t a, std::uint32_t b) const { return Lookup(Key(a, b)) != kEmpty; }
    // Where the pair sits in pairs(), or npos.
    std::uint32_t PositionOf(std::uint32_t a, std::uint32_t b) const { return Lookup(Key(a, b)); }

    // False when the pair was already there.
    bool Insert(std::uint32_t a, std::uint32_t b) {
        const std::uint64_t key = Key(a, b);
        if (Lookup(key) != kEmpty) return false;
        if ((pairs_.size() + 1) * 2 > index_.size()) Rehash(index_.size() * 2);
        pairs_.push_back({static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)});
        Place(key, static_cast<std::uint32_t>(pairs_.size() - 1));
        return true;
    }

    // Removes the pair at a dense position; the last pair moves into its place.
    void RemoveAt(std::size_t position) {
        const Pair removed = pairs_[position];
        EraseSlot(Key(removed.a, removed.b));
        const std::size_t last = pairs_.size() - 1;
        if (position != last) {
            pairs_[position] = pairs_[last];
            index_[SlotOf(Key(pairs_[position].a, pairs_[position].b))].position = static_cast<std::uint32_t>(position);
        }
        pairs_.pop_back();
    }

    bool Remove(std::uint32_t a, std::uint32_t b) {
        const std::uint32_t position = Lookup(Key(a, b));
        if (position == kEmpty) return false;
        RemoveAt(position);
        return true;
    }

    const std::vector<Pair>& pairs() const { return pairs_; }
    std::size_t size() const { return pairs_.size(); }
    void Clear() {
        pairs_.clear();
        for (Slot& slot : index_) slot = {};
    }

private:
    static constexpr std::uint32_t kEmpty = npos;
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t position = kEmpty;
    };

    static std::uint64_t Mix(std::uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return key;
    }
    std::size_t Home(std::uint64_t key) const { return Mix(key) & (index_.size() - 1); }

    std::uint32_t Lookup(std::uint64_t key) const {
        for (std::size_t i = Home(key);; i = (i + 1) & (index_.size() - 1)) {
            if (index_[i].position == kEmpty) return kEmpty;
            if (index_[i].key == key) return index_[i].position;
        }
    }
    std::size_t SlotOf(std::uint64_t key) const {
        for (std::size_t i = Home(key);; i = (i + 1) & (index_.size() - 1)) {
            if (index_[i].key == key && index_[i].position != kEmpty) return i;
        }
    }
    void Place(std::uint64_t key, std::uint32_t position) {
        std::size_t i = Home(key);
        while (index_[i].position != kEmpty) i = (i + 1) & (index_.size() - 1);
        index_[i] = {key, position};
    }
    // Backward-shift deletion keeps probe chains whole without tombstones.
    void EraseSlot(std::uint64_t key) {
        const std::size_t mask = index_.size() - 1;
        std::size_t hole = SlotOf(key);
        for (std::size_t i = (hole + 1) & mask; index_[i].position != kEmpty; i = (i + 1) & mask) {
            const std::size_t home = Home(index_[i].key);
            // Move the entry back if the hole lies on its probe path.
            if (((i - home) & mask) >= ((i - hole) & mask)) {
                index_[hole] = index_[i];
                hole = i;
            }
        }
        index_[hole] = {};
    }
    void Rehash(std::size_t capacity) {
        index_.assign(capacity, Slot{});
        for (std::size_t p = 0; p < pairs_.size(); ++p) Place(Key(pairs_[p].a, pairs_[p].b), static_cast<std::uint32_t>(p));
    }

    std::vector<Pair> pairs_;
    std::vector<Slot> index_;
};

}  // namespace platform
