// Searches by field in lists of records, whether those are held by value or by pointer.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace market {

template <class T, class Field, class Value>
std::shared_ptr<T> FindBy(const std::vector<std::shared_ptr<T>>& list, Field field, const Value& value) {
  for (const auto& record : list) {
    if (std::invoke(field, record) == value) return record;
  }
  return nullptr;
}

template <class T, class Value>
T* FindBy(std::vector<T>& list, Value T::*field, const Value& value) {
  for (T& record : list) {
    if (record.*field == value) return &record;
  }
  return nullptr;
}

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

template <class List, class Field>
auto SumOf(const List& list, Field field) {
  std::remove_cvref_t<std::invoke_result_t<Field, const typename List::value_type&>> sum{};
  for (const auto& record : list) sum += std::invoke(field, record);
  return sum;
}

}  // namespace market
