/*
 * Times the progress store against a real SQLite file: cached reads, made directly or through
 * ProgressStore, and frames of 150 float writes committed once or after every write. A last
 * benchmark writes the same keys with plain SQLite for comparison. Each benchmark owns a
 * TempStoreFile declared before its store or connection, so the database is let go before its
 * files are deleted. Keys are built outside the timed loops, which leaves string building out of
 * the results.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "saved/ProgressStore.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKeysPerFrame = 150;

// A store file in the temp folder, removed with its journal files afterwards.
class TempStoreFile {
  public:
    TempStoreFile() {
        // The process id keeps simultaneous runs apart. Within one process every instance gets the
        // same path, so only one may live at a time.
        path_ = (fs::temp_directory_path() / ("kestro-bench-" + std::to_string(getpid()) + ".db")).string();
        // Clears what a run that ended without its destructor left under the same id; the CREATE
        // TABLE below needs a database without that table.
        Remove();
    }
    ~TempStoreFile() { Remove(); }
    const std::string& path() const { return path_; }

  private:
    void Remove() {
        // The empty suffix is the database itself, the others are SQLite's write-ahead log and its
        // shared-memory index. Removing a file that does not exist is no error.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix);
    }
    std::string path_;
};

std::vector<std::string> FrameKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeysPerFrame; ++i)
        keys.push_back("BestScoreOfLevel-World 1 - Level " + std::to_string(i) + "-0");
    return keys;
}

// Must write the keys the read benchmarks ask for: Accumulated-1234 lies within the 0 to 1999
// written here.
void FillStore(engine::KeyValueStore& store) {
    for (int i = 0; i < 2000; ++i) store.SetFloat("Accumulated-" + std::to_string(i), static_cast<float>(i));
    store.SetInt("World 3 - Level 7", 1);
    store.Commit();
}

void BM_CachedRead(benchmark::State& state) {
    TempStoreFile file;
    auto store = engine::OpenSqliteStore(file.path()).store;
    FillStore(*store);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("World 3 - Level 7"));
}
BENCHMARK(BM_CachedRead);

void BM_CachedReadThroughProgressStore(benchmark::State& state) {
    TempStoreFile file;
    engine::InstallStore(engine::OpenSqliteStore(file.path()).store);
    FillStore(engine::ActiveStore());
    for (auto _ : state) benchmark::DoNotOptimize(ProgressStore::GetFloat("Accumulated-1234", 0));
    // Uninstalls the store while its file still exists; the file is deleted when the function
    // returns.
    engine::InstallStore(nullptr);
}
BENCHMARK(BM_CachedReadThroughProgressStore);

void BM_Frame150WritesOneCommit(benchmark::State& state) {
    TempStoreFile file;
    auto store = engine::OpenSqliteStore(file.path()).store;
    const auto keys = FrameKeys();
    float value = 0;
    for (auto _ : state) {
        for (const auto& key : keys) store->SetFloat(key, value);
        store->Commit();
        // Gives every key a different value in the next iteration, so no frame merely repeats the
        // last one.
        value += 1;
    }
    // Counts rows, not frames, so the three write benchmarks compare directly: 10 iterations are
    // 1500 items.
    state.SetItemsProcessed(state.iterations() * kKeysPerFrame);
}
BENCHMARK(BM_Frame150WritesOneCommit)->Unit(benchmark::kMicrosecond);

void BM_Frame150WritesCommitEach(benchmark::State& state) {
    TempStoreFile file;
    auto store = engine::OpenSqliteStore(file.path()).store;
    const auto keys = FrameKeys();
    float value = 0;
    for (auto _ : state) {
        for (const auto& key : keys) {
            store->SetFloat(key, value);
            store->Commit();
        }
        value += 1;
    }
    state.SetItemsProcessed(state.iterations() * kKeysPerFrame);
}
BENCHMARK(BM_Frame150WritesCommitEach)->Unit(benchmark::kMicrosecond);

// The floor: plain SQLite inserting 150 rows in one transaction, same pragmas and table.
void BM_RawSqlite150RowsOneTransaction(benchmark::State& state) {
    TempStoreFile file;
    sqlite3* db = nullptr;
    sqlite3_open(file.path().c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE progress "
                 "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Prepared once, so the loop pays for binding and stepping but not for parsing SQL.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO progress (key, type, value) VALUES (?1, 1, ?2)", -1,
                       &insert, nullptr);
    const auto keys = FrameKeys();
    double value = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& key : keys) {
            // SQLITE_STATIC makes SQLite keep the pointer without copying, so keys must stay
            // unchanged until the statement is done with them.
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_double(insert, 2, value);
            sqlite3_step(insert);
            // A stepped statement must be reset before it can be bound again for the next row.
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        value += 1;
    }
    // Finalize comes first: sqlite3_close refuses to close a connection that still has a prepared
    // statement.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kKeysPerFrame);
}
BENCHMARK(BM_RawSqlite150RowsOneTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace
