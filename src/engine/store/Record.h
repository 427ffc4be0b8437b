// Records as JSON. A record lists its fields once, and reading and writing both come from that list:
//
//   struct CartLine {
//     int GoodId = 0;
//     float BuyPrice = 0;
//
//     void Fields(Archive& a) { a("GoodId", GoodId)("BuyPrice", BuyPrice); }
//   };
//
// A field is a bool, a number, an enumeration, a string, a record, or a vector or shared_ptr of those. A record may
// also have the public hooks OnBeforeSerialize() and OnAfterDeserialize().
//
// A member that is missing or null keeps its default, an unknown member is ignored, and one of the wrong type or out
// of range fails the whole read. Empty pointers and numbers that are not finite are written as null.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace market {

// Walks a record, either to write it or to fill it.
class Archive {
 public:
  using Walk = std::function<void(Archive&)>;

  static std::string Write(const Walk& walk);
  // Gives the reason for a failure, such as "list[2].GoodId: expected a whole number", or else an empty text.
  static std::string Read(std::string_view json, const Walk& walk);

  template <class T>
  Archive& operator()(std::string_view name, T& field) {
    if (EnterField(name)) Visit(field);
    Leave();
    return *this;
  }

  template <class T>
  void Visit(T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, std::string>) {
      Scalar(value);
    } else if constexpr (std::is_enum_v<T>) {
      VisitInteger<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
      VisitInteger<T>(value);
    } else {
      VisitRecord(value);
    }
  }

  template <class T>
  void Visit(std::shared_ptr<T>& pointer) {
    if (_reading) pointer = std::make_shared<T>();
    pointer ? Visit(*pointer) : Null();
  }

  // A null element is dropped, so that a list that was read holds no empty pointers.
  template <class T>
  void Visit(std::vector<T>& list) {
    const std::size_t count = BeginList(list.size());
    if (_reading) list.clear();
    for (std::size_t i = 0; i < count; ++i) {
      if (EnterElement(i)) {
        if (_reading) list.emplace_back();
        VisitElement(list, _reading ? list.size() - 1 : i);
      }
      Leave();
    }
    EndList();
  }

 protected:
  explicit Archive(bool reading) : _reading(reading) {}
  ~Archive() = default;

  // False when there is nothing to read there. Leave() follows either way.
  virtual bool EnterField(std::string_view name) = 0;
  virtual bool EnterElement(std::size_t index) = 0;
  virtual void Leave() {}

  virtual void BeginRecord() = 0;
  virtual void EndRecord() {}
  // Gives the number of elements to walk.
  virtual std::size_t BeginList(std::size_t size) = 0;
  virtual void EndList() {}

  virtual void Null() {}
  virtual void Scalar(bool& value) = 0;
  virtual void Scalar(float& value) = 0;
  virtual void Scalar(double& value) = 0;
  virtual void Scalar(std::string& value) = 0;
  virtual void Integer(std::int64_t& value, std::int64_t min, std::int64_t max) = 0;

 private:
  template <class Int, class T>
  void VisitInteger(T& value) {
    static_assert(std::in_range<std::int64_t>(std::numeric_limits<Int>::max()), "too wide for a record");
    auto wide = static_cast<std::int64_t>(value);
    Integer(wide, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    if (_reading) value = static_cast<T>(wide);
  }

  template <class T>
  void VisitRecord(T& record) {
    if constexpr (requires { record.OnBeforeSerialize(); }) {
      if (!_reading) record.OnBeforeSerialize();
    }
    BeginRecord();
    record.Fields(*this);
    EndRecord();
    if constexpr (requires { record.OnAfterDeserialize(); }) {
      if (_reading) record.OnAfterDeserialize();
    }
  }

  template <class T>
  void VisitElement(std::vector<T>& list, std::size_t index) {
    Visit(list[index]);
  }
  void VisitElement(std::vector<bool>& list, std::size_t index) {
    bool value = list[index];
    Scalar(value);
    if (_reading) list[index] = value;
  }

  const bool _reading;
};

// The record, or the reason why there is none.
template <class T>
struct ReadResult : std::optional<T> {
  std::string error;
};

// Compact JSON with the members in the order of the list, floats in their shortest form.
template <class T>
std::string ToJson(const T& record) {
  // One list serves both directions, so it cannot be const; writing changes nothing but what a hook changes.
  return Archive::Write([&](Archive& archive) { archive.Visit(const_cast<T&>(record)); });
}

// T is anything that a field may be, so a table is FromJson<std::vector<Row>>.
template <class T>
ReadResult<T> FromJson(std::string_view json) {
  ReadResult<T> result;
  result.emplace();
  result.error = Archive::Read(json, [&](Archive& archive) { archive.Visit(*result); });
  if (!result.error.empty()) result.reset();
  return result;
}

}  // namespace market
