// A list that is saved by itself, as {"list":[...]}.
#pragma once

#include "engine/store/Record.h"

namespace market {

template <class T>
struct Wrapper {
  std::vector<T> list;

  void Fields(Archive& a) { a("list", list); }
  std::string ToString() const { return ToJson(*this); }
};

}  // namespace market
