// A dictionary that keeps its pairs in the order they were added.
#pragma once

#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace market {

template <class TKey, class TValue>
struct SKeyValue {
  TKey Key;
  TValue Value;

  bool operator==(const SKeyValue&) const = default;
};

template <class TKey, class TValue>
class SDictionary {
 public:
  using Pair = SKeyValue<TKey, TValue>;

  int Count() const { return static_cast<int>(_list.size()); }
  bool ContainsKey(const TKey& key) const { return _keyPositions.contains(key); }

  // Nothing for an absent key. Like a reference from [] or At, the pointer holds until a pair is added or removed.
  const TValue* TryGetValue(const TKey& key) const {
    const auto found = _keyPositions.find(key);
    return found == _keyPositions.end() ? nullptr : &_list[found->second].Value;
  }
  TValue* TryGetValue(const TKey& key) { return ContainsKey(key) ? &At(key) : nullptr; }
  TValue ValueOr(const TKey& key, TValue fallback = {}) const { return ContainsKey(key) ? At(key) : fallback; }

  // Throws for an absent key.
  const TValue& At(const TKey& key) const { return _list[_keyPositions.at(key)].Value; }
  TValue& At(const TKey& key) { return _list[_keyPositions.at(key)].Value; }

  // Adds a default value for an absent key.
  TValue& operator[](const TKey& key) {
    if (!ContainsKey(key)) Add(key, TValue{});
    return At(key);
  }

  void Add(TKey key, TValue value) {
    if (!_keyPositions.emplace(key, _list.size()).second) {
      throw std::invalid_argument("An element with the same key already exists in the dictionary.");
    }
    _list.push_back({std::move(key), std::move(value)});
  }

  bool Remove(const TKey& key) {
    const auto removed = _keyPositions.extract(key);
    if (!removed) return false;
    _list.erase(_list.begin() + removed.mapped());
    for (size_t i = removed.mapped(); i < _list.size(); ++i) _keyPositions[_list[i].Key] = i;
    return true;
  }

  void Clear() {
    _list.clear();
    _keyPositions.clear();
  }

  // Only the key of a pair is compared.
  void Add(Pair pair) { Add(std::move(pair.Key), std::move(pair.Value)); }
  bool Contains(const Pair& pair) const { return ContainsKey(pair.Key); }
  bool Remove(const Pair& pair) { return Remove(pair.Key); }

  // Snapshots.
  std::vector<TKey> Keys() const { return Column(&Pair::Key); }
  std::vector<TValue> Values() const { return Column(&Pair::Value); }
  std::vector<Pair> ToArray() const { return _list; }
  std::unordered_map<TKey, TValue> ToDictionary() const {
    std::unordered_map<TKey, TValue> pairs;
    for (const auto& [key, value] : _list) pairs.emplace(key, value);
    return pairs;
  }
  void CopyTo(std::span<Pair> array, size_t arrayIndex) const {
    if (arrayIndex + _list.size() > array.size()) throw std::invalid_argument("arrayIndex");
    std::copy(_list.begin(), _list.end(), array.begin() + arrayIndex);
  }

  // Values may be changed on the way; keys may not.
  auto begin() { return _list.begin(); }
  auto end() { return _list.end(); }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

 private:
  template <class T>
  std::vector<T> Column(T Pair::*field) const {
    std::vector<T> column;
    for (const Pair& pair : _list) column.push_back(pair.*field);
    return column;
  }

  std::vector<Pair> _list;
  std::unordered_map<TKey, size_t> _keyPositions;
};

}  // namespace market
