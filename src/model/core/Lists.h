// Searches by field in lists of records, whether those are held by value or by shared pointer.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "framework/collections/ListExtension.h"

namespace market {

template <class Entry>
concept SharedRecord = requires {
  typename Entry::element_type;
};

// The first record whose field has that value, as a pointer of the list's own kind, or nothing.
template <class List, class Field, class Value>
auto FindBy(List& list, Field field, const Value& value) {
  const auto found = std::ranges::find(list, value, field);
  if constexpr (SharedRecord<typename List::value_type>) {
    return found == list.end() ? nullptr : *found;
  } else {
    return found == list.end() ? nullptr : &*found;
  }
}

// The same, appending a fresh record with that value if there is none.
template <class Entry, class Field, class Value>
auto& FindOrAdd(std::vector<Entry>& list, Field field, const Value& value) {
  if (!FindBy(list, field, value)) {
    Entry& added = list.emplace_back();
    if constexpr (SharedRecord<Entry>) added = std::make_shared<typename Entry::element_type>();
    std::invoke(field, added) = value;
  }
  return *FindBy(list, field, value);
}

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& value) {
  return std::ranges::find(list, value) != list.end();
}

// The entry numbered from 1, or an empty one.
template <class T>
T Numbered(const std::vector<T>& list, int number) {
  return number >= 1 && number <= std::ssize(list) ? list[number - 1] : T{};
}

template <class Entry, class Field>
auto SumOf(const std::vector<Entry>& list, Field field) {
  std::remove_cvref_t<std::invoke_result_t<Field, const Entry&>> sum{};
  for (const Entry& record : list) sum += std::invoke(field, record);
  return sum;
}

}  // namespace market
