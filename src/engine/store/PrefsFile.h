// The preference store's SQLite file, and the lock that keeps other copies of the game out of its folder.
#pragma once

#include "engine/store/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace market {

// Every operation throws, naming the file, when it fails.
class PrefsFile {
 public:
  PrefsFile(const std::string& folder, Prefs::Durability durability);

  // Opens the file and gives what it holds. A damaged one is renamed, and a new one takes its place.
  Prefs::Values Load();
  // Makes the file agree with `values` on these keys: on all of them or on none.
  void Write(const std::set<std::string>& keys, const Prefs::Values& values);

 private:
  class FolderLock {
   public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

   private:
    int _descriptor;
  };

  struct Release {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Release>;

  Prefs::Values OpenAndRead();
  std::string SetAside();
  void WriteKey(const std::string& key, const Prefs::Values& values);

  Statement Prepare(const char* sql);
  // True while there are rows.
  bool Step(const Statement& statement);
  void Run(const char* sql) { Step(Prepare(sql)); }
  void Check(int result) const;

  FolderLock _lock;
  std::string _path;
  Prefs::Durability _durability;
  std::unique_ptr<sqlite3, Release> _database;
};

}  // namespace market
