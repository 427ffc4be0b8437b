// The dictionary of saved records, stored as {"keys":[...],"values":[...]} in the order of its pairs.
#pragma once

#include "engine/store/Record.h"
#include "framework/collections/SDictionary.h"

namespace market {

template <class TKey, class TValue>
class SerializationDictionary : public SDictionary<TKey, TValue> {
 public:
  void Fields(Archive& a) { a("keys", _keys)("values", _values); }

  void OnBeforeSerialize() {
    _keys = this->Keys();
    _values = this->Values();
  }

  // Unequal lists give their common part, and a repeated key keeps its later value.
  void OnAfterDeserialize() {
    this->Clear();
    for (size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i) (*this)[_keys[i]] = _values[i];
  }

 private:
  std::vector<TKey> _keys;
  std::vector<TValue> _values;
};

}  // namespace market
