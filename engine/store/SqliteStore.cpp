/*
 * A store that answers reads from a table in memory and saves changes to an SQLite file. Open
 * loads the file's rows; each setter changes the table and queues the entry, and Commit writes the
 * queue in one transaction. While the file cannot be reached, db_ stays null and every Commit with
 * queued changes tries Open again. A session that may only read keeps its changes in memory.
 * pending_ points straight at table entries, so an entry must not move or vanish while it is
 * queued.
 */
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteFile.h"
#include "engine/store/ValueTable.h"

namespace engine {
namespace {

using namespace sqlite_file;

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
constexpr const char* kAnotherCopy = "another running copy of the game is using it";

// Prepared once per connection, so that a commit at the end of a frame does not compile SQL.
struct CommitStatements {
    Statement begin, upsert, erase, commit, rollback;

    int PrepareAll(sqlite3* db) {
        // BEGIN IMMEDIATE asks for the write lock at once, so a lock held elsewhere shows up
        // before any row is written. INSERT OR REPLACE serves new and existing keys alike.
        const std::pair<Statement*, const char*> all[] = {
            {&begin, "BEGIN IMMEDIATE"},
            {&upsert, "INSERT OR REPLACE INTO progress (key, type, value) VALUES (?1, ?2, ?3)"},
            {&erase, "DELETE FROM progress WHERE key = ?1"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
        };
        for (const auto& [statement, sql] : all)
            if (int rc = statement->Prepare(db, sql); rc != SQLITE_OK) return rc;
        return SQLITE_OK;
    }
};

bool Step(const Statement& statement) {
    int rc = sqlite3_step(statement.get());
    // The reset makes the statement ready for its next use and lets go of what it holds in the
    // database; the result was taken before it.
    sqlite3_reset(statement.get());
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so the key must stay
    // alive and unchanged until the statement has been stepped. Keys and texts here belong to
    // table entries, which do.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

void BindRow(sqlite3_stmt* statement, const ValueTable::Node& node) {
    const StoredValue& value = node.second.value;
    BindKey(statement, node.first);
    // The type column is what tells values apart on reading: true is saved as type 3 with value 1,
    // the int 1 as type 0 with value 1. Just one of the branches below matches and fills parameter
    // 3.
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (auto* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, 3, *number);
    if (auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, 3, *real);
    if (auto* flag = std::get_if<bool>(&value)) sqlite3_bind_int(statement, 3, *flag ? 1 : 0);
    if (auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
}

class SqliteStore final : public KeyValueStore {
  public:
    SqliteStore(std::string path, PlayerNotice notice) : path_(std::move(path)), notice_(std::move(notice)) {
        // The first 256 queued entries need no allocation during play.
        pending_.reserve(256);
    }
    // The last commit needs the connection, so it comes before Close.
    ~SqliteStore() override {
        Commit();
        Close();
    }
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<int> GetInt(std::string_view key) const override { return table_.Get<int>(key); }
    std::optional<float> GetFloat(std::string_view key) const override { return table_.Get<float>(key); }
    std::optional<std::string_view> GetString(std::string_view key) const override {
        return table_.GetString(key);
    }
    std::optional<bool> GetBool(std::string_view key) const override { return table_.Get<bool>(key); }
    bool HasKey(std::string_view key) const override { return table_.Find(key) != nullptr; }

    void SetInt(std::string_view key, int value) override { MarkPending(table_.Set(key, value)); }
    void SetFloat(std::string_view key, float value) override { MarkPending(table_.Set(key, value)); }
    void SetString(std::string_view key, std::string_view value) override {
        MarkPending(table_.SetString(key, value));
    }
    void SetBool(std::string_view key, bool value) override { MarkPending(table_.Set(key, value)); }
    void DeleteKey(std::string_view key) override;
    void PrepareKey(std::string_view key) override { table_.Prepare(key); }

    bool Commit() override;
    bool HasUncommittedWrites() const override { return !pending_.empty(); }

    /// Opens the file and takes in its rows. A file that holds progress wins over values this
    /// session wrote while it could not reach the file: those were built on defaults.
    OpenOutcome Open();
    void Close();
    const std::string& path() const { return path_; }
    /// Why this session can only read the file; empty when it saves.
    const std::string& readOnlyReason() const { return readOnlyReason_; }

  private:
    void MarkPending(ValueTable::Node& node) {
        // The flag keeps an entry in the queue once. A key set five times between two commits is
        // written once, with its last value.
        if (node.second.pending) return;
        node.second.pending = true;
        pending_.push_back(&node);
    }
    bool WritePending(std::string& error);
    void SettlePending();
    bool ReportFailure(const std::string& reason);
    std::string ReadOnlyReason(bool folderWritable);
    void TakeRows(Rows& rows);
    void Tell(const std::string& message) const {
        if (notice_) notice_(message);
    }

    std::string path_;
    PlayerNotice notice_;
    std::string readOnlyReason_;
    int lockFd_ = -1;  // holds an exclusive lock on the file while this copy of the game saves to it
    sqlite3* db_ = nullptr;
    std::unique_ptr<CommitStatements> statements_;
    ValueTable table_;
    std::vector<ValueTable::Node*> pending_;
    bool failing_ = false;  // the last commit failed and was reported
};

OpenOutcome SqliteStore::Open() {
    std::string folder = std::filesystem::path(path_).parent_path().string();
    // SQLite creates its journal files beside the database, so the folder has to be writable and
    // not just the file. A bare file name has an empty parent path, which stands for the current
    // folder.
    const bool folderWritable = ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
    OpenOutcome outcome =
        folderWritable ? OpenDatabase(path_, kOpenFlags, db_) : OpenDatabaseToRead(path_, db_);
    if (outcome.status != OpenStatus::Ok) return outcome;
    // The lock is taken before the rows are read, so no other copy that honours it can save
    // between this reading and the later commits.
    readOnlyReason_ = ReadOnlyReason(folderWritable);
    Rows rows;
    outcome = ReadRows(db_, path_, rows);
    auto statements = std::make_unique<CommitStatements>();
    if (outcome.status == OpenStatus::Ok && readOnlyReason_.empty()) {
        outcome = PrepareForWriting(db_, path_);
        if (outcome.status == OpenStatus::Ok)
            if (int rc = statements->PrepareAll(db_); rc != SQLITE_OK)
                outcome = {Classify(rc), sqlite3_errmsg(db_)};
    }
    if (outcome.status != OpenStatus::Ok) {
        statements.reset();  // a connection with live statements would not close
        Close();
        return outcome;
    }
    // The table and the queue are touched only after every step has succeeded; a failed attempt
    // leaves the session's queued changes as they were for the next one.
    statements_ = std::move(statements);
    TakeRows(rows);
    return outcome;
}

std::string SqliteStore::ReadOnlyReason(bool folderWritable) {
    lockFd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    // LOCK_NB makes the call fail at once instead of waiting for the other copy. A lock that was
    // gained lasts as long as lockFd_ stays open, and the system drops it if the process dies.
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd_);
        lockFd_ = -1;
        return kAnotherCopy;
    }
    if (!folderWritable || sqlite3_db_readonly(db_, "main") == 1)
        return "the file or its folder is read-only";
    return "";
}

void SqliteStore::TakeRows(Rows& rows) {
    // Both can hold something only when Commit reopens a file that was out of reach. With 40 rows
    // in the file and 3 queued changes, the 3 are dropped and the 40 loaded; with no rows, the 3
    // stay queued and are written.
    if (!rows.empty() && !pending_.empty()) {
        Log::Error(
            "Progress store " + path_ + " can be reached again and holds saved progress: it is kept, and " +
            std::to_string(pending_.size()) + " changes made while it could not be reached are dropped");
        Tell(
            "Your saved progress could not be reached when the game started. It is back now and was kept;\n"
            "what changed since the game started was not saved.");
        // The queue points into this table, so the two are emptied together.
        table_ = ValueTable{};
        pending_.clear();
        failing_ = false;
    }
    if (!readOnlyReason_.empty()) {
        // Two copies saving to one file would undo each other's progress: that one is an error.
        Log::Write(readOnlyReason_ == kAnotherCopy ? LogLevel::Error : LogLevel::Warning,
                   "Progress store " + path_ + " is shown but cannot be saved: " + readOnlyReason_);
        Tell("Your saved progress is shown, but it cannot be saved: " + readOnlyReason_ + ".");
    }
    table_.Reserve(rows.size() + 256);
    // Loading bypasses MarkPending, so values that came from the file are not queued to be written
    // back. The rows are moved from and must not be used afterwards.
    for (auto& [key, value] : rows) table_.Load(std::move(key), std::move(value));
}

// The statements go first because SQLite refuses to close a connection that still has some. The
// lock goes last, so another copy cannot start saving while this connection is still folding in
// its journal. Calling it again does no harm, since each field is reset.
void SqliteStore::Close() {
    statements_.reset();
    sqlite3_close(db_);
    db_ = nullptr;
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

void SqliteStore::DeleteKey(std::string_view key) {
    // Every saved key is in the table; while the file cannot be reached, the file's rows are
    // kept anyway when it comes back, so there is nothing to remember.
    ValueTable::Node* node = table_.FindNode(key);
    if (!node || (!node->second.present && !node->second.pending)) return;  // no value: nothing to delete
    node->second.present = false;
    // The entry may already be queued, for instance when a key is set and deleted between two
    // commits. The commit then sees it as absent and runs a DELETE, which may match no row.
    MarkPending(*node);
}

bool SqliteStore::Commit() {
    // This is the usual case at a frame end and costs no database work. It also holds for a
    // session that can only read, as long as nothing was changed.
    if (pending_.empty()) return true;
    if (!readOnlyReason_.empty()) return ReportFailure(readOnlyReason_);
    if (!db_) {
        OpenOutcome outcome = Open();
        if (outcome.status != OpenStatus::Ok) return ReportFailure(outcome.reason);
        if (pending_.empty()) return true;  // the file's progress won
        // The file may have come back locked by another copy or read-only, which only the new
        // attempt to open it reveals.
        if (!readOnlyReason_.empty()) return ReportFailure(readOnlyReason_);
    }
    std::string error;
    if (!WritePending(error)) return ReportFailure(error);
    // The queue is cleared only after COMMIT went through; until then a failure leaves every entry
    // in it for the next try.
    SettlePending();
    if (failing_) Log::Info("Progress saved to " + path_ + " again");
    failing_ = false;
    return true;
}

bool SqliteStore::WritePending(std::string& error) {
    CommitStatements& s = *statements_;
    bool ok = Step(s.begin);
    for (size_t i = 0; ok && i < pending_.size(); ++i) {
        const ValueTable::Node& node = *pending_[i];
        // The entry's present state decides, not the history of calls: a key deleted and then set
        // again is simply written.
        if (node.second.present) {
            BindRow(s.upsert.get(), node);
            ok = Step(s.upsert);
        } else {
            BindKey(s.erase.get(), node.first);
            ok = Step(s.erase);
        }
    }
    ok = ok && Step(s.commit);
    if (ok) return true;
    // Read before the rollback, which would replace the message with its own.
    error = sqlite3_errmsg(db_);
    // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite already rolled back
    // by itself, there is nothing to undo and ROLLBACK would be an error.
    if (!sqlite3_get_autocommit(db_)) Step(s.rollback);
    return false;
}

void SqliteStore::SettlePending() {
    // A deleted key keeps its entry (absent, not pending) as room for its next write.
    for (ValueTable::Node* node : pending_) node->second.pending = false;
    pending_.clear();
}

bool SqliteStore::ReportFailure(const std::string& reason) {
    // Commits run every frame: one report per run of failures.
    if (!failing_)
        Log::Error("Could not save progress to " + path_ + ": " + reason +
                   (readOnlyReason_.empty() ? "; the values are kept and saving is tried again"
                                            : "; the changes of this session are not saved"));
    failing_ = true;
    // Always false, so that Commit can return the call directly.
    return false;
}

}  // namespace

StoreOpenResult OpenSqliteStore(const std::string& path, PlayerNotice notice) {
    // The notice is copied, not moved, because it is needed again below.
    auto store = std::make_unique<SqliteStore>(path, notice);
    StoreOpenResult result;
    OpenOutcome outcome = store->Open();
    // Only a damaged file is moved. One that is merely unavailable stays in place, since its
    // progress may be readable later.
    if (outcome.status == OpenStatus::Damaged) {
        result.setAsidePath = MoveAside(path);
        if (!result.setAsidePath.empty()) {
            Log::Error("Progress store " + path + " is damaged (" + outcome.reason + "); it was moved to " +
                       result.setAsidePath + " and play starts with empty progress");
            if (notice)
                notice("The saved progress was damaged and could not be read. It was kept as\n" +
                       result.setAsidePath + "\nand the game starts with new progress.");
            // The old name is free now, so this attempt creates an empty file. When the move
            // failed it is not made, and the outcome stays damaged.
            outcome = store->Open();
        }
    }
    result.readOnlyReason = store->readOnlyReason();
    if (outcome.status != OpenStatus::Ok)
        Log::Error("Progress store " + path + " could not be opened (" + outcome.reason +
                   "); progress is kept in memory and saving is tried again at every commit");
    // A store is handed over even when opening failed; it then works from memory and its commits
    // keep trying the file.
    result.store = std::move(store);
    return result;
}

}  // namespace engine
