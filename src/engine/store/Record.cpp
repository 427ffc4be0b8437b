/*
 * Turns records into JSON text and back by letting a record's own field list drive one of two
 * archives. The writer appends to a string as the walk goes on. The reader has the whole text
 * parsed into a tree first and follows the walk with a trail of pointers into it, whose last entry
 * is the current value. Every step into a field or element is undone by a matching leave. A
 * mismatch is thrown from inside the walk, and only Archive::Read() turns it into a text.
 */
#include "engine/store/Record.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/core/Strings.h"

namespace market {
namespace {

using Json = nlohmann::json;

class Writer final : public Archive {
 public:
  Writer() : Archive(false) {}

  std::string Take() { return std::move(_text); }

 private:
  bool EnterField(std::string_view name) override {
    // Only the first field of a record follows a brace directly: a string value that ends in one
    // is closed by its quote. BeginRecord() must have run, since back() needs a text that is not
    // empty.
    if (_text.back() != '{') _text += ',';
    _text.append("\"").append(name).append("\":");
    return true;
  }
  bool EnterElement(std::size_t index) override {
    if (index > 0) _text += ',';
    return true;
  }

  void BeginRecord() override { _text += '{'; }
  void EndRecord() override { _text += '}'; }
  std::size_t BeginList(std::size_t size) override {
    _text += '[';
    return size;
  }
  void EndList() override { _text += ']'; }

  void Null() override { _text += "null"; }
  void Scalar(bool& value) override { _text += value ? "true" : "false"; }
  void Scalar(float& value) override { Number(value); }
  void Scalar(double& value) override { Number(value); }
  void Scalar(std::string& value) override {
    // Bytes that are not valid UTF-8 become replacement characters; with the default handler
    // dump() would throw.
    _text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  void Integer(std::int64_t& value, std::int64_t, std::int64_t) override { Number(value); }

  template <class T>
  void Number(T value) {
    if (!std::isfinite(value)) return Null();
    // T stays a float for a float field. Widened to double first, 0.1f would be written as
    // 0.10000000149011612.
    fmt::format_to(std::back_inserter(_text), "{}", value);
  }

  std::string _text;
};

class Reader final : public Archive {
 public:
  explicit Reader(const Json& root) : Archive(true), _trail{{&root}} {}

 private:
  // A value on the way from the root, and how it was reached: by name or else by index.
  struct Step {
    const Json* value;
    std::string_view name;
    std::size_t index = 0;
  };

  bool EnterField(std::string_view name) override {
    const auto found = Here().find(name);
    // A missing member still goes on the trail, as a null pointer, because Leave() pops one step
    // either way. Here() must not be used until then, and returning false makes the caller skip
    // the value.
    return Enter({found == Here().end() ? nullptr : &*found, name});
  }
  bool EnterElement(std::size_t index) override { return Enter({&Here()[index], {}, index}); }
  void Leave() override { _trail.pop_back(); }

  void BeginRecord() override { Expect(Here().is_object(), "an object"); }
  std::size_t BeginList(std::size_t) override {
    Expect(Here().is_array(), "a list");
    return Here().size();
  }

  void Scalar(bool& value) override {
    Expect(Here().is_boolean(), "true or false");
    Here().get_to(value);
  }
  void Scalar(float& value) override {
    value = static_cast<float>(Number());
    // Checked after the cast: 1e300 is a fine double but infinite as a float.
    Expect(std::isfinite(value), "a smaller number");
  }
  void Scalar(double& value) override { value = Number(); }
  void Scalar(std::string& value) override {
    Expect(Here().is_string(), "a text");
    Here().get_to(value);
  }
  void Integer(std::int64_t& value, std::int64_t min, std::int64_t max) override {
    // Holds every 64-bit integer exactly, and lets "3.0" pass for 3.
    const long double number = Here().is_number() ? Here().get<long double>() : NAN;
    // NAN equals nothing, itself included, so a value that is no number fails here just as 2.5
    // does.
    Expect(number == std::trunc(number), "a whole number");
    // Must come before the cast below and the narrowing one in VisitInteger(): 300 for an 8-bit
    // field is refused, not wrapped.
    Expect(number >= min && number <= max, "a number within the field's range");
    value = static_cast<std::int64_t>(number);
  }

  const Json& Here() const { return *_trail.back().value; }

  bool Enter(const Step& step) {
    _trail.push_back(step);
    return step.value && !step.value->is_null();
  }

  double Number() const {
    Expect(Here().is_number(), "a number");
    return Here().get<double>();
  }

  void Expect(bool met, std::string_view what) const {
    if (met) return;
    std::string path;
    // The root has no name and is skipped. The steps "list", 2 and "GoodId" give "list[2].GoodId".
    for (const Step& step : std::span(_trail).subspan(1)) {
      path += step.name.empty() ? Format("[{0}]", step.index) : Format(path.empty() ? "{0}" : ".{0}", step.name);
    }
    throw std::runtime_error(Format(path.empty() ? "expected {1}" : "{0}: expected {1}", path, what));
  }

  std::vector<Step> _trail;
};

}  // namespace

std::string Archive::Write(const Walk& walk) {
  Writer writer;
  walk(writer);
  return writer.Take();
}

std::string Archive::Read(std::string_view json, const Walk& walk) {
  try {
    // The reader keeps pointers into this tree, so it has to outlive the walk.
    const Json root = Json::parse(json);
    Reader reader(root);
    walk(reader);
    return {};
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace market
