#pragma once
// The desktop's preference store: an SQLite file. Each set is its own committed transaction.
// A file at the path that is not a readable store is renamed aside (never overwritten), one
// error line is logged, and a fresh store starts at the path.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/preference_store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace app {

class SqlitePreferenceStore final : public engine::PreferenceStore {
 public:
  // Creates the file and its folder when missing.
  [[nodiscard]] static engine::Result<std::unique_ptr<SqlitePreferenceStore>> open(const std::filesystem::path& path);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  std::optional<std::string> get(std::string_view key) const override;
  bool has(std::string_view key) const override;
  engine::Result<> set(std::string_view key, std::string_view value) override;
  engine::Result<> remove(std::string_view key) override;

  const std::filesystem::path& path() const { return path_; }

  // Where an unreadable file goes: "<file>.corrupt-<stamp>", or with "-1", "-2"... appended
  // when that name is taken.
  static std::filesystem::path aside_path(const std::filesystem::path& file, std::string_view stamp);

 private:
  enum Statement { k_get, k_has, k_set, k_remove, k_statement_count };
  SqlitePreferenceStore(std::filesystem::path path, sqlite3* db, sqlite3_stmt* const (&statements)[k_statement_count]);

  std::filesystem::path path_;
  sqlite3* db_;
  sqlite3_stmt* statements_[k_statement_count];
};

}  // namespace app
