// The preference store: ints, floats and texts by key, kept in one SQLite file in the data folder.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Service.h"

namespace market {

class PrefsFile;

class Prefs : public Service<Prefs> {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  enum class Durability {
    PowerCut,  // a commit waits for the disk
    Crash,     // survives a kill but not a power cut; for tests
  };

  // Makes the folder if need be. Throws, saying why, when it cannot be used or another copy of the game holds it.
  // A damaged file is set aside and the store starts empty.
  explicit Prefs(const std::string& dataFolder, Durability durability = Durability::PowerCut);
  // Writes what is still unwritten, flushed or not.
  ~Prefs();

  // A key that is absent, or holds another kind of value, gives the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value) { Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Set(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  static void Set(std::string_view key, Value value);

  static bool Has(std::string_view key) { return All().contains(key); }
  static const Values& All() { return Get()._values; }
  static void Delete(std::string_view key);
  static void DeleteAll();

  // Asks for every change up to the end of this frame to be written then.
  static void Flush() { Get()._flushed = true; }

  // The application calls this as each frame ends. After a flush it writes all changed keys in one transaction.
  // A failure is logged and gives false; the changes then wait for the next flush.
  bool Commit();

 private:
  std::unique_ptr<PrefsFile> _file;
  Values _values;
  std::set<std::string> _changed;
  bool _flushed = false;
};

}  // namespace market
