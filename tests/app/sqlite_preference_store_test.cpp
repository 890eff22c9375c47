/*
 * Exercises the preference store against real files in a temporary folder. Tests write through one
 * store, destroy it and open the path again, so that they check what reached the disk and not what
 * an object remembers. Others prepare damaged, foreign or unusable paths and check which of three
 * outcomes follows: a quiet fresh store, a fresh store with the old file kept aside and one error
 * logged, or a refusal that leaves everything in place. The fixture's captured error lines tell
 * the first two apart.
 */
#include "app/sqlite_preference_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace app {
namespace {

using engine::LogLevel;
using engine::set_log_sink;

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  // Stream buffer iterators copy raw bytes, white space included. A file that cannot be opened
  // gives an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// Builds an SQLite file with the given schema, in one file with no journal left behind.
void write_sqlite(const fs::path& p, const char* sql) {
  sqlite3* db = nullptr;
  // A failed assertion returns from this helper only; the calling test carries on.
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::vector<fs::path> files_starting_with(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  // Directory order is unspecified, so callers may rely on the count, or on the first entry once
  // they know it is the only one.
  return found;
}

// Each test gets its own folder and a captured log.
class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "skyvane-prefs-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string,
    // and it holds the real folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // Only error lines are kept, so an empty errors_ does not rule out messages of other levels.
    set_log_sink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must be removed before the fixture is destroyed.
    set_log_sink(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A failed open is recorded as a test failure but returns null, so callers assert on the pointer
  // before using it.
  std::unique_ptr<SqlitePreferenceStore> open(const fs::path& p) {
    auto opened = SqlitePreferenceStore::open(p);
    EXPECT_TRUE(opened.ok()) << opened.error();
    return opened ? std::move(opened).value() : nullptr;
  }

  fs::path dir_;
  std::vector<std::string> errors_;
};

TEST_F(SqlitePreferenceStoreTest, ReopenSeesEverySetAndRemove) {
  const fs::path path = dir_ / "prefs.db";
  {
    auto store = open(path);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->get("missing").has_value());
    ASSERT_TRUE(store->set("record", "{\"coin\":150}").ok());
    ASSERT_TRUE(store->set("record", "{\"coin\":151}").ok());
    ASSERT_TRUE(store->set("empty", "").ok());
    ASSERT_TRUE(store->set("gone", "x").ok());
    ASSERT_TRUE(store->remove("gone").ok());
    // Removing a key that was never set counts as success.
    ASSERT_TRUE(store->remove("never there").ok());

    // A second connection opened meanwhile already sees the commits.
    auto other = open(path);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->get("record"), "{\"coin\":151}");
  }
  auto store = open(path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->get("record"), "{\"coin\":151}");
  // An empty value is a value: get returns an empty string and has is true, whereas a removed key
  // gives no value at all.
  EXPECT_EQ(store->get("empty"), "");
  EXPECT_TRUE(store->has("empty"));
  EXPECT_FALSE(store->has("gone"));
  EXPECT_FALSE(store->get("gone").has_value());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SqlitePreferenceStoreTest, KeysAndValuesAreStoredVerbatim) {
  const std::vector<std::string> texts = {
      "a'b\";DROP TABLE x;--",
      "'); DELETE FROM prefs; --",
      "?1 ?2 :name @x $y %s",
      "",
      "  padded  \t\r\n",
      "\xC3\xA9\xE6\xBC\xA2\xE5\xAD\x97",
      "\x01\x02\x1F\x7F\x80\xFE\xFF not UTF-8",
  };
  const fs::path path = dir_ / "prefs.db";
  {
    auto store = open(path);
    ASSERT_TRUE(store);
    // Each text serves once as a key and once as a value. For i = 0, the quoted text is the key of
    // "value of 0" and also the value under "key 0".
    for (std::size_t i = 0; i < texts.size(); ++i) {
      ASSERT_TRUE(store->set(texts[i], "value of " + std::to_string(i)).ok());
      ASSERT_TRUE(store->set("key " + std::to_string(i), texts[i]).ok());
    }
  }
  auto store = open(path);
  ASSERT_TRUE(store);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(store->get(texts[i]), "value of " + std::to_string(i));
    EXPECT_EQ(store->get("key " + std::to_string(i)), texts[i]);
  }
  // This is the beginning of the first text, so a key cut short at its double quote would be found
  // here.
  EXPECT_FALSE(store->has("a'b"));
}

TEST_F(SqlitePreferenceStoreTest, UnreadableFileIsKeptAsideAndAFreshStoreOpens) {
  std::string noise(4096, '\0');
  // The formula gives the same bytes on every run, starting with 13 and 151, so a failure can be
  // repeated.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  struct Case {
    const char* name;
    std::string garbage;        // written as the file's bytes, or
    const char* sqlite_schema;  // an SQLite file with this schema
    bool damage_a_page = false;  // bytes of a b-tree page garbled, so the integrity check lists problems
  };
  // The prefs table here has an accepted shape, so only the damage done later makes the file
  // unreadable. The 300 rows and their index make the file large enough to have a page to damage.
  const char* rows =
      "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
      "CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT); CREATE INDEX ti ON t(b);"
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299)"
      " INSERT INTO t SELECT i, substr('xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx', 1, i % 50) FROM n;";
  // A sound SQLite file is also set aside when its prefs table has the wrong shape or is absent.
  // The explicit length 16 keeps the zero byte that ends the SQLite header, which conversion from
  // a plain C string would drop.
  const Case cases[] = {
      {"short text", "not a database", nullptr},
      {"failed integrity check", "", rows, true},
      {"one byte", "x", nullptr},
      {"noise", noise, nullptr},
      {"sqlite header then noise", std::string("SQLite format 3\0", 16) + noise, nullptr},
      {"table of the wrong shape", "", "CREATE TABLE prefs (a INTEGER, b BLOB); INSERT INTO prefs VALUES (1, x'00');"},
      {"key without a unique index", "", "CREATE TABLE prefs (key TEXT, value TEXT);"},
      {"someone else's database", "", "CREATE TABLE scores (name TEXT, points INTEGER);"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case keeps the search for kept files from finding those of an earlier
    // case.
    const fs::path sub = dir_ / c.name;
    fs::create_directory(sub);
    const fs::path path = sub / "prefs.db";
    if (c.sqlite_schema)
      write_sqlite(path, c.sqlite_schema);
    else
      write_bytes(path, c.garbage);
    if (c.damage_a_page) {
      constexpr std::size_t k_page = 4096;
      std::string bytes = read_bytes(path);
      ASSERT_GT(bytes.size(), 4 * k_page);
      // Garbles 40 bytes of the fourth page, offsets 12296 to 12335, and leaves the page's first
      // eight bytes alone. XOR with a nonzero value changes every byte it touches, and the size
      // check above keeps the range inside the file.
      for (std::size_t i = 3 * k_page + 8; i < 3 * k_page + 48; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x55);
      write_bytes(path, bytes);
    }
    // Read after any damage, since the kept file must match what the store found.
    const std::string original = read_bytes(path);
    errors_.clear();

    {
      auto store = open(path);
      ASSERT_TRUE(store);
      EXPECT_FALSE(store->has("anything"));
      ASSERT_TRUE(store->set("k", "v").ok());
    }

    const auto aside = files_starting_with(sub, "prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of binary bytes.
    EXPECT_TRUE(read_bytes(aside[0]) == original) << "bytes of the kept file changed";
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(aside[0].filename().string()), std::string::npos) << errors_[0];
    // The integrity check may list several problems, but the log entry must still be a single
    // line.
    EXPECT_EQ(errors_[0].find('\n'), std::string::npos) << errors_[0];
    auto reopened = open(path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->get("k"), "v");
    // Still one error: the fresh store is accepted on reopening and not set aside in its turn.
    EXPECT_EQ(errors_.size(), 1u);
  }
}

TEST_F(SqlitePreferenceStoreTest, EmptyFileAndMissingFoldersMakeAFreshStoreQuietly) {
  write_bytes(dir_ / "empty.db", "");
  // SQLite reads a zero-length file as an empty database, so it is no damage to report. For the
  // second path, neither folder a nor folder b exists yet, so open has to create both.
  for (const fs::path& path : {dir_ / "empty.db", dir_ / "a" / "b" / "prefs.db"}) {
    SCOPED_TRACE(path.string());
    auto store = open(path);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->set("k", "v").ok());
    EXPECT_EQ(store->get("k"), "v");
  }
  EXPECT_TRUE(files_starting_with(dir_, "empty.db.corrupt").empty());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SqlitePreferenceStoreTest, AsideNameCountsUpPastTakenNames) {
  const fs::path file = dir_ / "prefs.db";
  const std::string stamp = "20261223T010203";
  const std::string base = file.string() + ".corrupt-" + stamp;
  EXPECT_EQ(SqlitePreferenceStore::aside_path(file, stamp), fs::path(base));
  // The test occupies each returned name with an empty file, so the next call has to move on:
  // first the bare name, then -1, then -2.
  write_bytes(base, "");
  EXPECT_EQ(SqlitePreferenceStore::aside_path(file, stamp), fs::path(base + "-1"));
  write_bytes(base + "-1", "");
  EXPECT_EQ(SqlitePreferenceStore::aside_path(file, stamp), fs::path(base + "-2"));
}

TEST_F(SqlitePreferenceStoreTest, UnusablePathIsAnErrorThatMovesNothing) {
  write_bytes(dir_ / "blocker", "a file where a folder should be");
  fs::create_directory(dir_ / "folder.db");
  // Opened as a file, a FIFO would wait for a writer forever.
  ASSERT_EQ(::mkfifo((dir_ / "fifo.db").c_str(), 0600), 0);
  // The three paths fail for different reasons: a parent that is a file, a folder in the file's
  // place, and a FIFO.
  for (const fs::path& path : {dir_ / "blocker" / "prefs.db", dir_ / "folder.db", dir_ / "fifo.db"}) {
    SCOPED_TRACE(path.string());
    auto opened = SqlitePreferenceStore::open(path);
    EXPECT_FALSE(opened.ok());
    EXPECT_FALSE(opened.error().empty());
  }
  EXPECT_EQ(read_bytes(dir_ / "blocker"), "a file where a folder should be");
  EXPECT_TRUE(fs::is_directory(dir_ / "folder.db"));
  // status looks at the type without opening the FIFO; reading it would block with no writer.
  EXPECT_EQ(fs::status(dir_ / "fifo.db").type(), fs::file_type::fifo);
  EXPECT_TRUE(files_starting_with(dir_, "folder.db.corrupt").empty());
  EXPECT_TRUE(files_starting_with(dir_, "fifo.db.corrupt").empty());
}

// A link may lead to anyone's file, so a store is never opened through one: the link and the
// file it leads to stay exactly as they were.
TEST_F(SqlitePreferenceStoreTest, ASymbolicLinkIsRefusedAndWhatItLeadsToIsLeftAsItWas) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // of the file it leads to; none: it leads nowhere
  };
  // Without the link, these targets would be handled in three ways: the empty file used, the text
  // set aside, the absent file created. Through a link all three must be refused.
  const Case cases[] = {{"an empty file", ""}, {"someone's text", "notes\n"}, {"nothing", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / c.name;
    // The target has a folder of its own, so that anything left beside it can be counted.
    const fs::path elsewhere = dir_ / (std::string(c.name) + " elsewhere");
    fs::create_directories(folder);
    fs::create_directories(elsewhere);
    const fs::path target = elsewhere / "file";
    if (c.bytes) write_bytes(target, *c.bytes);
    fs::create_symlink(target, folder / "prefs.db");

    {
      auto opened = SqlitePreferenceStore::open(folder / "prefs.db");
      // If the link were followed, this write would make the change visible to the checks below.
      if (opened) (void)opened.value()->set("k", "v");  // as the game would go on
      EXPECT_EQ(opened.error(), "cannot open preference store \"" + (folder / "prefs.db").string() +
                                    "\": it is a symbolic link; give the path of the file itself");
    }

    std::error_code no_link;
    // With an error code, read_symlink returns an empty path when the link is gone or replaced, so
    // the comparison fails instead of throwing.
    EXPECT_EQ(fs::read_symlink(folder / "prefs.db", no_link), target);
    EXPECT_EQ(fs::exists(target), c.bytes.has_value());
    if (c.bytes) {
      EXPECT_TRUE(read_bytes(target) == *c.bytes) << "the file the link leads to changed";
    }
    // One entry is the target itself, and none is right for the dangling link. A journal or a kept
    // copy beside the target would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), c.bytes ? 1 : 0);
    EXPECT_TRUE(files_starting_with(folder, "prefs.db.corrupt").empty());
  }
}

}  // namespace
}  // namespace app
