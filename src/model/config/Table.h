// The rows of one configuration table. A table that never arrived is absent, which is not the same as empty.
#pragma once

#include "engine/core/Log.h"
#include "engine/store/Record.h"

namespace market {

template <class Row>
class Table {
 public:
  // A text that cannot be read is logged and changes nothing.
  void Read(std::string_view json) {
    auto rows = FromJson<std::vector<Row>>(json);
    if (!rows) return Log::Error("{0}.json解析失败：{1}", Row::kTable, rows.error);
    _rows = std::move(*rows);
    _loaded = true;
    _last = nullptr;
  }

  // For a column that the game divides by. A bad value is logged and reads as 1.
  void RequirePositive(std::string_view column, int Row::*field) {
    for (std::size_t i = 0; i < _rows.size(); ++i) {
      if (_rows[i].*field > 0) continue;
      ReportDivisor(i, column);
      _rows[i].*field = 1;
    }
  }
  static void ReportDivisor(std::size_t index, std::string_view column) {
    Log::Error("{0}.json第{1}行：{2}必须大于0", Row::kTable, index + 1, column);
  }

  const std::vector<Row>& Rows() const { return _rows; }
  bool Loaded() const { return _loaded; }
  static std::string_view FileName() { return Row::kTable; }

  template <class Match>
  const Row* FindIf(Match match) const {
    if (!_loaded) Log::Error("{0}.json未加载", NameInLog());
    for (const Row& row : _rows) {
      if (match(row)) return &row;
    }
    return nullptr;
  }

  // Screens ask for the same row many times running, so the last one is remembered.
  template <class Key>
  const Row* Find(Key key) const {
    if (!_last || _last->Key() != key) _last = FindIf([&](const Row& row) { return row.Key() == key; });
    return _last;
  }

 private:
  static const char* NameInLog() {
    if constexpr (requires { Row::kNameInLog; }) return Row::kNameInLog;
    return Row::kTable;
  }

  std::vector<Row> _rows;
  bool _loaded = false;
  mutable const Row* _last = nullptr;
};

}  // namespace market
