#pragma once
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/store/ValueTable.h"

namespace engine::sqlite_file {

/// Owns one prepared statement.
class Statement {
  public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Prepare(sqlite3* db, const char* sql) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

enum class OpenStatus { Ok, Damaged, Unavailable };

struct OpenOutcome {
    OpenStatus status = OpenStatus::Ok;
    std::string reason;  // empty when Ok
};

using Rows = std::vector<std::pair<std::string, StoredValue>>;

/// Sorts an SQLite result code into "the file is not a usable store" or "it cannot be reached now".
OpenStatus Classify(int resultCode);

/// How long a statement waits for a lock another connection holds before it fails (ms).
constexpr int kBusyTimeoutMs = 250;

/// Opens the file and checks its integrity without changing a byte of it, so a damaged
/// file can be set aside exactly as it was found. On failure the handle is closed and set to null.
OpenOutcome OpenDatabase(const std::string& path, int flags, sqlite3*& db);
/// Opens a file that must not be written (its folder is read-only, or it is only being dumped).
OpenOutcome OpenDatabaseToRead(const std::string& path, sqlite3*& db);
/// Reads every row of the table (none when the file has no table yet); a "progress" that is
/// not a table makes the file damaged; rows of an unknown type are reported and skipped.
OpenOutcome ReadRows(sqlite3* db, const std::string& path, Rows& rows);
/// Once the file was judged sound: sets the journal up and makes the table.
OpenOutcome PrepareForWriting(sqlite3* db, const std::string& path);

/// Moves a damaged file and its journal files to a name nothing uses yet.
/// Returns that name, or an empty text when the file could not be moved.
std::string MoveAside(const std::string& path);

const char* TypeName(ValueType type);

}  // namespace engine::sqlite_file
