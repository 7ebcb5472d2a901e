#include <sqlite3.h>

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

struct CommitStatements {
    Statement begin, upsert, erase, commit, rollback;

    int PrepareAll(sqlite3* db) {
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
    sqlite3_reset(statement.get());
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

void BindRow(sqlite3_stmt* statement, const ValueTable::Node& node) {
    const StoredValue& value = node.second.value;
    BindKey(statement, node.first);
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (auto* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, 3, *number);
    if (auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, 3, *real);
    if (auto* flag = std::get_if<bool>(&value)) sqlite3_bind_int(statement, 3, *flag ? 1 : 0);
    if (auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
}

class SqliteStore final : public KeyValueStore {
  public:
    explicit SqliteStore(std::string path) : path_(std::move(path)) { pending_.reserve(256); }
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

    bool Commit() override;
    bool HasUncommittedWrites() const override { return !pending_.empty(); }

    /// Opens the file and takes in its rows; values written meanwhile win over the file's.
    OpenOutcome Open();
    void Close();
    const std::string& path() const { return path_; }

  private:
    void MarkPending(ValueTable::Node& node) {
        if (node.second.pending) return;
        node.second.pending = true;
        pending_.push_back(&node);
    }
    bool WritePending(std::string& error);
    void SettlePending();
    bool ReportFailure(const std::string& reason);

    std::string path_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<CommitStatements> statements_;
    ValueTable table_;
    std::vector<ValueTable::Node*> pending_;
    bool failing_ = false;  // the last commit failed and was reported
};

OpenOutcome SqliteStore::Open() {
    OpenOutcome outcome = OpenDatabase(path_, kOpenFlags, db_);
    if (outcome.status != OpenStatus::Ok) return outcome;
    Rows rows;
    outcome = ReadRows(db_, path_, rows);
    auto statements = std::make_unique<CommitStatements>();
    if (outcome.status == OpenStatus::Ok)
        if (int rc = statements->PrepareAll(db_); rc != SQLITE_OK)
            outcome = {Classify(rc), sqlite3_errmsg(db_)};
    if (outcome.status != OpenStatus::Ok) {
        Close();
        return outcome;
    }
    statements_ = std::move(statements);
    table_.Reserve(rows.size() + 256);
    for (auto& [key, value] : rows) table_.Load(std::move(key), std::move(value));
    return outcome;
}

void SqliteStore::Close() {
    statements_.reset();
    sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteStore::DeleteKey(std::string_view key) {
    ValueTable::Node* node = table_.FindNode(key);
    // With the file open every saved key is in the table; without it, the deletion must
    // be remembered so that the file's row goes too once it opens.
    if (!node && db_) return;
    if (!node) node = &table_.Slot(key);
    node->second.present = false;
    MarkPending(*node);
}

bool SqliteStore::Commit() {
    if (pending_.empty()) return true;
    if (!db_) {
        OpenOutcome outcome = Open();
        if (outcome.status != OpenStatus::Ok) return ReportFailure(outcome.reason);
    }
    std::string error;
    if (!WritePending(error)) return ReportFailure(error);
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
    error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Step(s.rollback);
    return false;
}

void SqliteStore::SettlePending() {
    for (ValueTable::Node* node : pending_) {
        node->second.pending = false;
        if (!node->second.present) table_.Erase(node->first);
    }
    pending_.clear();
}

bool SqliteStore::ReportFailure(const std::string& reason) {
    // Commits run every frame: one report per run of failures.
    if (!failing_)
        Log::Error("Could not save progress to " + path_ + ": " + reason +
                   "; the values are kept and saving is tried again");
    failing_ = true;
    return false;
}

}  // namespace

StoreOpenResult OpenSqliteStore(const std::string& path) {
    auto store = std::make_unique<SqliteStore>(path);
    StoreOpenResult result;
    OpenOutcome outcome = store->Open();
    if (outcome.status == OpenStatus::Damaged) {
        result.setAsidePath = MoveAside(path);
        if (!result.setAsidePath.empty()) {
            Log::Error("Progress store " + path + " is damaged (" + outcome.reason + "); it was moved to " +
                       result.setAsidePath + " and play starts with empty progress");
            outcome = store->Open();
        }
    }
    if (outcome.status != OpenStatus::Ok)
        Log::Error("Progress store " + path + " could not be opened (" + outcome.reason +
                   "); progress is kept in memory and saving is tried again at every commit");
    result.store = std::move(store);
    return result;
}

}  // namespace engine
