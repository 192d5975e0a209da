#pragma once
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

// Keeps the most recently used values within a count and a byte budget.
// Rasterised pictures and rendered text lines are cheap to make again and
// expensive to keep, so the oldest ones go first. The newest value always
// stays, even when it alone is over the budget: the caller is about to draw it.
struct LruLimits {
  size_t entries = 256;
  size_t bytes = size_t{256} << 20;
};

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
 public:
  using Limits = LruLimits;

  explicit LruCache(Limits limits = {}) : limits_(limits) {}

  // The value, now the most recent; null when absent.
  Value* Find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  // Replaces any value under the same key. The reference stays valid until
  // the next Insert, SetLimits or Clear.
  Value& Insert(Key key, Value value, size_t bytes) {
    Erase(key);
    order_.push_front(Entry{key, std::move(value), bytes});
    index_.emplace(std::move(key), order_.begin());
    bytes_ += bytes;
    Trim();
    return order_.front().value;
  }

  void SetLimits(Limits limits) {
    limits_ = limits;
    Trim();
  }
  const Limits& limits() const { return limits_; }

  void Clear() {
    index_.clear();
    order_.clear();
    bytes_ = 0;
  }

  size_t size() const { return order_.size(); }
  size_t bytes() const { return bytes_; }
  size_t evictions() const { return evictions_; }

 private:
  struct Entry {
    Key key;
    Value value;
    size_t bytes;
  };

  void Erase(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    bytes_ -= it->second->bytes;
    order_.erase(it->second);
    index_.erase(it);
  }

  void Trim() {
    while (order_.size() > 1 && (order_.size() > limits_.entries || bytes_ > limits_.bytes)) {
      Entry& oldest = order_.back();
      bytes_ -= oldest.bytes;
      index_.erase(oldest.key);
      order_.pop_back();
      ++evictions_;
    }
  }

  Limits limits_;
  std::list<Entry> order_;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
  size_t bytes_ = 0;
  size_t evictions_ = 0;
};
