#include "app/sqlite_preference_store.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <iterator>
#include <vector>
#include <system_error>

#include "engine/core/log.hpp"

namespace app {

using engine::log_error;
using engine::Result;

namespace {

// How long a statement waits for another connection's lock. A lock that outlasts it gives a busy
// code, which is Failed and not Unreadable, so a store in use is not moved aside.
constexpr int k_busy_timeout_ms = 250;
// The upsert's ON CONFLICT (key) needs this primary key to compile, and NOT NULL is why bind()
// must never pass a null pointer for an empty text.
constexpr const char* k_create_table =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
// In the order of SqlitePreferenceStore::Statement.
constexpr const char* k_statement_sql[] = {
    "SELECT value FROM prefs WHERE key = ?1",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
    "DELETE FROM prefs WHERE key = ?1",
};
// Journal files belong to the database they were written for; they move aside with it.
constexpr const char* k_sidecars[] = {"-wal", "-shm", "-journal"};

// Unreadable is the one outcome that lets open() rename the file, so it is kept for contents that
// are not a store. Failed covers the rest, such as locks or a file that cannot be opened.
enum class Outcome { Opened, Unreadable, Failed };

// Owns its handles without a destructor: either fail() releases them or the store's constructor
// takes them over. Statements start null, so a partly prepared set can still be finalized.
struct Attempt {
  Outcome outcome = Outcome::Failed;
  std::string reason;
  sqlite3* db = nullptr;
  sqlite3_stmt* statements[std::size(k_statement_sql)] = {};
};

// SQLite takes a file shorter than its header for an empty database and writes over it, so
// any other file that does not open with the header is someone else's.
constexpr std::string_view k_sqlite_header{"SQLite format 3\0", 16};

// What is at the store's path, looked at without following a link or waiting for a FIFO's
// writer: Failed for a link (its target may be anyone's file: it is neither written nor moved)
// and for anything but a regular file, Unreadable for someone else's file, else Opened: SQLite
// may go on.
Attempt look_at(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  // Missing, to be made, or not to be opened for a reason SQLite gives.
  if (fd < 0)
    return errno == ELOOP ? Attempt{Outcome::Failed, "it is a symbolic link; give the path of the file itself"}
                          : Attempt{Outcome::Opened, {}};
  struct stat info {};
  const bool file = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  char head[k_sqlite_header.size()] = {};
  const ssize_t got = file ? ::read(fd, head, sizeof head) : 0;
  ::close(fd);
  if (S_ISDIR(info.st_mode)) return {Outcome::Failed, "it is a folder, not a file"};
  if (!file) return {Outcome::Failed, "it is not a regular file"};
  if (got > 0 && std::string_view(head, static_cast<std::size_t>(got)) != k_sqlite_header)
    return {Outcome::Unreadable, "not an SQLite database"};
  return {Outcome::Opened, {}};
}

// The check lists one problem a line under a heading; errors are one line each.
std::string integrity_problems(const std::string& check) {
  // With a heading and the lines A and B, the result is "A (and 1 more)".
  std::vector<std::string> problems;
  std::size_t begin = 0;
  // The last line has no newline after it: find() gives npos, min() cuts that to the size, and
  // begin becomes size + 1, which ends the loop.
  while (begin <= check.size()) {
    const std::size_t end = std::min(check.find('\n', begin), check.size());
    if (const std::string line = check.substr(begin, end - begin); !line.empty() && !line.starts_with("***"))
      problems.push_back(line);
    begin = end + 1;
  }
  // With nothing but headings or blanks there is no problem to pick, so the caller still gets the
  // whole text.
  if (problems.empty()) return check;
  std::string text = problems.front();
  if (problems.size() > 1) text += " (and " + std::to_string(problems.size() - 1) + " more)";
  return text;
}

// Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11,
// SQLITE_CORRUPT.
bool means_unreadable(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs one statement; the first column of its first row, if any, goes to `first`.
int run(sqlite3* db, const char* sql, std::string* first = nullptr) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  // A count stops at a row and CREATE TABLE ends in DONE. Both become SQLITE_OK, so callers have
  // one value to test.
  if (rc == SQLITE_ROW) {
    if (first) {
      // The text belongs to the statement and dies with it, so it is copied before the finalize
      // below.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      first->assign(text ? text : "");
    }
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc;
}

// Statements go first: sqlite3_close refuses a connection that still has some and would leave it
// open. Closing here also means the file is no longer held when open() renames it.
Attempt fail(Attempt& a, Outcome outcome, std::string reason) {
  for (sqlite3_stmt*& s : a.statements) {
    sqlite3_finalize(s);
    s = nullptr;
  }
  sqlite3_close(a.db);
  a.db = nullptr;
  a.outcome = outcome;
  a.reason = std::move(reason);
  return std::move(a);
}

// The message is copied into fail()'s string parameter before fail() closes the connection that
// owns it.
Attempt fail_with_code(Attempt& a, int code) {
  return fail(a, means_unreadable(code) ? Outcome::Unreadable : Outcome::Failed, sqlite3_errmsg(a.db));
}

// Stops at the first failure and leaves the earlier statements in the array, where fail() finds
// and finalizes them.
int prepare_all(Attempt& a) {
  for (std::size_t i = 0; i < std::size(k_statement_sql); ++i)
    if (const int rc = sqlite3_prepare_v3(a.db, k_statement_sql[i], -1, SQLITE_PREPARE_PERSISTENT, &a.statements[i],
                                          nullptr);
        rc != SQLITE_OK)
      return rc;
  return SQLITE_OK;
}

// A statement that does not compile against a readable schema means the table is not ours.
Attempt fail_prepare(Attempt& a, int code) {
  // A prefs table without a value column, for example, fails here with SQLITE_ERROR. Other codes
  // say nothing about the table's shape and take the usual split.
  if (code == SQLITE_ERROR) return fail(a, Outcome::Unreadable, std::string("unusable table: ") + sqlite3_errmsg(a.db));
  return fail_with_code(a, code);
}

Attempt try_open(const std::filesystem::path& path) {
  Attempt a = look_at(path);
  if (a.outcome != Outcome::Opened) return a;
  // Nor is a link swapped in after the look followed.
  const int opened = sqlite3_open_v2(path.c_str(), &a.db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (opened != SQLITE_OK) return fail(a, Outcome::Failed, a.db ? sqlite3_errmsg(a.db) : sqlite3_errstr(opened));
  sqlite3_busy_timeout(a.db, k_busy_timeout_ms);

  std::string check;
  if (const int rc = run(a.db, "PRAGMA quick_check", &check); rc != SQLITE_OK) return fail_with_code(a, rc);
  if (check != "ok") return fail(a, Outcome::Unreadable, "integrity check: " + integrity_problems(check));

  std::string ours;
  std::string anything;
  if (const int rc = run(a.db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", &ours);
      rc != SQLITE_OK)
    return fail_with_code(a, rc);
  if (ours == "0") {
    if (const int rc = run(a.db, "SELECT count(*) FROM sqlite_master", &anything); rc != SQLITE_OK)
      return fail_with_code(a, rc);
    // Someone else's database: leave it whole rather than add a table to it.
    if (anything != "0") return fail(a, Outcome::Unreadable, "an SQLite database without a preference table");
  }

  // Nothing is written before the file is known to be a store: the statements must fit the table.
  if (ours != "0")
    if (const int rc = prepare_all(a); rc != SQLITE_OK) return fail_prepare(a, rc);

  // WAL: a set is one append, and a reader of a later connection still sees every commit.
  if (const int rc = run(a.db, "PRAGMA journal_mode = WAL"); rc != SQLITE_OK) return fail_with_code(a, rc);
  if (const int rc = run(a.db, "PRAGMA synchronous = NORMAL"); rc != SQLITE_OK) return fail_with_code(a, rc);
  if (ours == "0") {
    if (const int rc = run(a.db, k_create_table); rc != SQLITE_OK) return fail_with_code(a, rc);
    if (const int rc = prepare_all(a); rc != SQLITE_OK) return fail_prepare(a, rc);
  }
  a.outcome = Outcome::Opened;
  return a;
}

// Gives eight digits, a T and six digits, with no colon or space, so it fits in a file name and
// later stamps sort after earlier ones.
std::string utc_stamp() {
  using namespace std::chrono;
  const auto now = floor<seconds>(system_clock::now());
  const auto day = floor<days>(now);
  const year_month_day date{day};
  const hh_mm_ss time{now - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

// Appends to the whole name, so "p.db" becomes "p.db-wal"; replacing the extension would lose the
// ".db".
std::filesystem::path with_suffix(const std::filesystem::path& file, std::string_view suffix) {
  return std::filesystem::path(file.native() + std::string(suffix));
}

// The link itself is examined, not its target, so a dangling link also counts as taken and a
// rename does not replace it.
bool taken(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

// SQLite finds journals by the database's name, so each keeps its suffix on the new name. One left
// behind would sit beside the fresh database that open() creates at the old path.
Result<> move_aside(const std::filesystem::path& file, const std::filesystem::path& aside) {
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) return Result<>::failure("cannot move \"" + file.string() + "\" aside: " + ec.message());
  for (const char* sidecar : k_sidecars) {
    const auto from = with_suffix(file, sidecar);
    if (!taken(from)) continue;
    std::filesystem::rename(from, with_suffix(aside, sidecar), ec);
    if (ec) return Result<>::failure("cannot move \"" + from.string() + "\" aside: " + ec.message());
  }
  return Result<>::success();
}

// Binds text by pointer and length; an empty view may have no pointer, which SQLite reads as NULL.
int bind(sqlite3_stmt* statement, int index, std::string_view text) {
  // Checked before the cast: a longer size could turn negative, which SQLite takes to mean text
  // that runs up to a NUL.
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
  // SQLITE_STATIC makes no copy, so the caller's text must outlive the binding; ResetOnExit ends
  // it before the call returns.
  return sqlite3_bind_text(statement, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                           SQLITE_STATIC);
}

// A read left on its row would keep its read transaction open, and old bindings would point at
// text the caller may have freed. Return values are built before this runs, so error messages are
// taken first.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

}  // namespace

std::filesystem::path SqlitePreferenceStore::aside_path(const std::filesystem::path& file, std::string_view stamp) {
  const std::string base = file.native() + ".corrupt-" + std::string(stamp);
  std::filesystem::path candidate(base);
  // Each candidate starts again from the base, so the second retry ends in "-2" and not "-1-2".
  for (int counter = 1; taken(candidate); ++counter) candidate = base + "-" + std::to_string(counter);
  return candidate;
}

Result<std::unique_ptr<SqlitePreferenceStore>> SqlitePreferenceStore::open(const std::filesystem::path& path) {
  using Opened = Result<std::unique_ptr<SqlitePreferenceStore>>;
  // A bare file name has no parent, and creating an empty path would be an error.
  if (path.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return Opened::failure("cannot create folder \"" + path.parent_path().string() + "\": " + ec.message());
  }

  Attempt a = try_open(path);
  if (a.outcome == Outcome::Unreadable) {
    const auto aside = aside_path(path, utc_stamp());
    if (Result<> moved = move_aside(path, aside); !moved) return Opened::failure(moved.error());
    // Logged only after the move succeeded, and before the second attempt replaces the reason.
    log_error("preference store \"" + path.string() + "\" is not readable (" + a.reason + "); moved to \"" +
              aside.string() + "\" and started afresh");
    a = try_open(path);
  }
  if (a.outcome != Outcome::Opened)
    return Opened::failure("cannot open preference store \"" + path.string() + "\": " + a.reason);
  return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(path, a.db, a.statements));
}

// Takes ownership of the connection and statements. The array reference fixes the length, so a
// query list that differs in size from the Statement enum does not compile.
SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, sqlite3* db,
                                 sqlite3_stmt* const (&statements)[k_statement_count])
    : path_(std::move(path)), db_(db) {
  for (int i = 0; i < k_statement_count; ++i) statements_[i] = statements[i];
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
  sqlite3_close(db_);
}

std::optional<std::string> SqlitePreferenceStore::get(std::string_view key) const {
  sqlite3_stmt* s = statements_[k_get];
  ResetOnExit reset{s};
  std::optional<std::string> value;
  int rc = bind(s, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    // Asked after the text, so it counts the bytes of that UTF-8 form; using it keeps any NUL
    // inside the value.
    const int size = sqlite3_column_bytes(s, 0);
    value.emplace(text ? text : "", static_cast<std::size_t>(size));
  } else if (rc != SQLITE_DONE) {
    // The caller gets nothing both for a missing key and for a failed read; only the failure is
    // logged.
    log_error("preference store \"" + path_.string() + "\": read failed: " + sqlite3_errmsg(db_));
  }
  return value;
}

bool SqlitePreferenceStore::has(std::string_view key) const {
  sqlite3_stmt* s = statements_[k_has];
  ResetOnExit reset{s};
  int rc = bind(s, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    log_error("preference store \"" + path_.string() + "\": read failed: " + sqlite3_errmsg(db_));
  return rc == SQLITE_ROW;
}

Result<> SqlitePreferenceStore::set(std::string_view key, std::string_view value) {
  sqlite3_stmt* s = statements_[k_set];
  ResetOnExit reset{s};
  int rc = bind(s, 1, key);
  if (rc == SQLITE_OK) rc = bind(s, 2, value);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  // An upsert returns no rows, so DONE is its only success; a failed bind skips the step and lands
  // here too.
  if (rc != SQLITE_DONE)
    return Result<>::failure("preference store \"" + path_.string() + "\": write failed: " + sqlite3_errmsg(db_));
  return Result<>::success();
}

Result<> SqlitePreferenceStore::remove(std::string_view key) {
  sqlite3_stmt* s = statements_[k_remove];
  ResetOnExit reset{s};
  int rc = bind(s, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  // Deleting a key that is not there also ends in DONE and counts as success.
  if (rc != SQLITE_DONE)
    return Result<>::failure("preference store \"" + path_.string() + "\": delete failed: " + sqlite3_errmsg(db_));
  return Result<>::success();
}

}  // namespace app
