#pragma once
// A bounded cache keyed by strings that forgets the least recently used
// entries first, once it holds more entries or more total cost (bytes, say)
// than allowed. Looked up with string views, so a lookup allocates nothing.
#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

template <typename Value>
class LruCache {
public:
    LruCache(size_t maxEntries, size_t maxCost) : maxEntries_(maxEntries), maxCost_(maxCost) {}

    // The cached value, now the most recently used; null when absent.
    Value* Find(std::string_view key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->value;
    }

    // Stores a value (replacing one of the same key) and forgets old entries
    // beyond the bounds; the new entry itself is always kept.
    Value& Insert(std::string_view key, Value value, size_t cost) {
        if (auto it = index_.find(key); it != index_.end()) Erase(it);
        entries_.push_front({std::string(key), std::move(value), cost});
        index_.emplace(entries_.front().key, entries_.begin());
        totalCost_ += cost;
        while (entries_.size() > 1 && (entries_.size() > maxEntries_ || totalCost_ > maxCost_)) {
            Erase(index_.find(entries_.back().key));
            ++evictions_;
        }
        return entries_.front().value;
    }

    // Forgets every entry whose key satisfies the predicate.
    template <typename Predicate>
    void EraseIf(Predicate matches) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            auto next = std::next(it);
            if (matches(std::string_view(it->key))) Erase(index_.find(it->key));
            it = next;
        }
    }

    void Clear() {
        index_.clear();
        entries_.clear();
        totalCost_ = 0;
    }

    size_t Size() const { return entries_.size(); }
    size_t TotalCost() const { return totalCost_; }
    size_t Evictions() const { return evictions_; }

private:
    struct Entry {
        std::string key;
        Value value;
        size_t cost;
    };
    using Index = std::unordered_map<std::string_view, typename std::list<Entry>::iterator>;

    void Erase(typename Index::iterator it) {
        auto entry = it->second;
        totalCost_ -= entry->cost;
        index_.erase(it);
        entries_.erase(entry);
    }

    size_t maxEntries_;
    size_t maxCost_;
    size_t totalCost_ = 0;
    size_t evictions_ = 0;
    std::list<Entry> entries_;
    // Keys point into the entries' own strings, which a list never moves.
    Index index_;
};

}  // namespace engine
