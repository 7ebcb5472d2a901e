/*
 * The SQLite steps behind the progress store and the dump tool: open and judge a file, read its
 * rows, make it ready for writing, or move it out of the way. The functions keep no state; the
 * caller owns the handle and passes it along. A file is opened first, then read, and only a caller
 * that will save goes on to PrepareForWriting. Failures come back as an OpenOutcome whose status
 * decides what follows: a damaged file may be moved aside, an unavailable one is left where it is.
 */
#include "engine/store/SqliteFile.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "engine/Log.h"

namespace engine::sqlite_file {
namespace {

namespace fs = std::filesystem;

// The message is that of the handle's latest error, so this must run before any other call on the
// handle and before it is closed. Without a handle only the general text for the code is
// available.
OpenOutcome Failure(sqlite3* db, int resultCode) {
    return {Classify(resultCode), db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode)};
}

// SQLite reads little of a file until the first statement, so a file that is no database is
// usually found out here and not when it is opened. A sound file gives the single row "ok";
// otherwise the first row describes the damage.
OpenOutcome CheckIntegrity(sqlite3* db) {
    Statement check;
    int rc = check.Prepare(db, "PRAGMA integrity_check");
    if (rc != SQLITE_OK) return Failure(db, rc);
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return Failure(db, rc);
    auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string text = verdict ? verdict : "";
    if (text == "ok") return {};
    // The verdict can run to many lines; the log gets the start of it on one line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.size() > 200) text.resize(200);
    return {OpenStatus::Damaged, "integrity check failed: " + text};
}

void SetUpJournal(sqlite3* db, const std::string& path) {
    // WAL with synchronous NORMAL: a commit survives the process being killed and costs no fsync.
    Statement journal;
    std::string mode;
    if (journal.Prepare(db, "PRAGMA journal_mode=WAL") == SQLITE_OK &&
        sqlite3_step(journal.get()) == SQLITE_ROW)
        if (auto* text = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0))) mode = text;
    if (mode != "wal")
        Log::Warning("Progress store " + path + ": write-ahead journal not available (" + sqlite3_errmsg(db) +
                     ")");
    if (sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        Log::Warning("Progress store " + path + ": " + sqlite3_errmsg(db));
}

StoredValue ReadValue(sqlite3_stmt* row, ValueType type) {
    switch (type) {
        case ValueType::Int: {
            sqlite3_int64 value = sqlite3_column_int64(row, 2);
            // SQLite integers have 64 bits. A stored 3000000000 is read as 2147483647 instead of
            // wrapping to a negative number.
            return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
        }
        case ValueType::Float:
            return static_cast<float>(sqlite3_column_double(row, 2));
        case ValueType::String: {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            // The text is fetched before its byte count, because fetching it may convert the value
            // and change the count. Using the count keeps zero bytes inside a text; a NULL value
            // gives an empty string.
            return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2)));
        }
        case ValueType::Bool:
            return sqlite3_column_int(row, 2) != 0;
    }
    return 0;
}

bool Exists(const std::string& path) {
    std::error_code error;
    // exists follows links and says no for a link whose target is gone, yet the name is taken all
    // the same.
    return fs::exists(path, error) || fs::is_symlink(path, error);
}

std::string UnusedAsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string name = base;
    // The journal names are tested as well, since MoveAside gives them the same stem and a rename
    // can replace an existing file. The names tried are the base, then base-1, base-2 and so on.
    for (int n = 1; Exists(name) || Exists(name + "-wal") || Exists(name + "-shm"); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

OpenStatus Classify(int resultCode) {
    // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT. Codes such as busy, cannot open or I/O error fall to the default.
    switch (resultCode & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // the SQL does not fit what the file holds: not our table
            return OpenStatus::Damaged;
        default:
            return OpenStatus::Unavailable;
    }
}

OpenOutcome OpenDatabase(const std::string& path, int flags, sqlite3*& db) {
    // NOMUTEX leaves out SQLite's own locking of the connection, so only one thread at a time may
    // use it.
    int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    OpenOutcome outcome;
    if (rc != SQLITE_OK) {
        outcome = Failure(db, rc);
    } else {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // Closing a connection folds the journal into the file; a file still being judged stays as it is.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        outcome = CheckIntegrity(db);
    }
    if (outcome.status != OpenStatus::Ok) {
        // SQLite usually hands out a handle even when opening fails, so it has to be closed on
        // this path too.
        sqlite3_close(db);
        db = nullptr;
    }
    return outcome;
}

OpenOutcome OpenDatabaseToRead(const std::string& path, sqlite3*& db) {
    // Without a journal beside it the file is complete as it is, and may be read without
    // making the shared-memory file its folder may not take.
    if (Exists(path + "-wal")) return OpenDatabase(path, SQLITE_OPEN_READONLY, db);
    std::string uri = "file:";
    static const char kHex[] = "0123456789ABCDEF";
    for (char c : fs::absolute(path).string()) {
        const auto byte = static_cast<unsigned char>(c);
        // Other bytes are written as % and two hex digits, so that characters with a meaning in a
        // URI, such as ?, # and %, stay part of the path: "my save.db" becomes "my%20save.db".
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        }
    }
    // immutable=1 tells SQLite that the file will not change, so it takes no locks and looks for
    // no journal.
    return OpenDatabase(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, db);
}

OpenOutcome PrepareForWriting(sqlite3* db, const std::string& path) {
    SetUpJournal(db, path);
    // The value column has no declared type, so each value keeps the type it was bound with.
    int rc = sqlite3_exec(db,
                          "CREATE TABLE IF NOT EXISTS progress "
                          "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                          nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(db, rc);
    // OpenDatabase switched this off while the file was being judged; from here on, closing may
    // fold the journal into the file again.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

OpenOutcome ReadRows(sqlite3* db, const std::string& path, Rows& rows) {
    Statement kind;
    int rc = kind.Prepare(db, "SELECT type FROM sqlite_schema WHERE name = 'progress'");
    if (rc != SQLITE_OK) return Failure(db, rc);
    rc = sqlite3_step(kind.get());
    if (rc == SQLITE_DONE) return {};  // a new file: nothing saved yet
    if (rc != SQLITE_ROW) return Failure(db, rc);
    auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(kind.get(), 0));
    if (std::string_view(kindText ? kindText : "") != "table")
        return {OpenStatus::Damaged,
                std::string("\"progress\" is a ") + (kindText ? kindText : "?") + ", not a table"};
    Statement select;
    rc = select.Prepare(db, "SELECT key, type, value FROM progress");
    if (rc != SQLITE_OK) return Failure(db, rc);
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
        int type = sqlite3_column_int(select.get(), 1);
        if (type < 0 || type > static_cast<int>(ValueType::Bool)) {
            // Only the loaded copy lacks the row; nothing here removes it from the file.
            Log::Warning("Progress store " + path + ": key \"" + key + "\" has unknown type " +
                         std::to_string(type) + "; it is ignored");
            continue;
        }
        rows.emplace_back(std::move(key), ReadValue(select.get(), static_cast<ValueType>(type)));
    }
    // Any end other than DONE means the rows are incomplete, so the caller must not use them as
    // the whole progress.
    if (rc != SQLITE_DONE) return Failure(db, rc);
    return {};
}

// The database file goes first: if that rename fails, nothing has been moved and the journal still
// lies beside its file. The connection must be closed before this is called.
std::string MoveAside(const std::string& path) {
    const std::string aside = UnusedAsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Error("Progress store " + path + " could not be moved aside to " + aside + ": " +
                   error.message());
        return {};
    }
    // The journal files keep their suffixes behind the new name, so SQLite still finds them with
    // the moved file, and a new database at the old path does not start beside a stale journal.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!Exists(path + suffix)) continue;
        fs::rename(path + suffix, aside + suffix, error);
        if (error)
            Log::Warning("Progress store " + path + suffix + " could not be moved aside: " + error.message());
    }
    return aside;
}

const char* TypeName(ValueType type) {
    switch (type) {
        case ValueType::Int:
            return "int";
        case ValueType::Float:
            return "float";
        case ValueType::String:
            return "string";
        case ValueType::Bool:
            return "bool";
    }
    return "?";
}

}  // namespace engine::sqlite_file
