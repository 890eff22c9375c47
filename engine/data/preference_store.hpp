#pragma once
// String keys to string values in an SQLite file. Each set is its own committed transaction.
// A file at the path that is not a readable store is renamed aside (never overwritten), one
// error line is logged, and a fresh store starts at the path.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  // Creates the file and its folder when missing.
  [[nodiscard]] static Result<std::unique_ptr<PreferenceStore>> open(const std::filesystem::path& path);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Empty on a missing key, and on a read error (which is logged).
  std::optional<std::string> get(std::string_view key) const;
  bool has(std::string_view key) const;
  Result<> set(std::string_view key, std::string_view value);
  Result<> remove(std::string_view key);

  const std::filesystem::path& path() const { return path_; }

  // Where an unreadable file goes: "<file>.corrupt-<stamp>", or with "-1", "-2"... appended
  // when that name is taken.
  static std::filesystem::path aside_path(const std::filesystem::path& file, std::string_view stamp);

 private:
  enum Statement { k_get, k_has, k_set, k_remove, k_statement_count };
  PreferenceStore(std::filesystem::path path, sqlite3* db, sqlite3_stmt* const (&statements)[k_statement_count]);

  std::filesystem::path path_;
  sqlite3* db_;
  sqlite3_stmt* statements_[k_statement_count];
};

}  // namespace engine
