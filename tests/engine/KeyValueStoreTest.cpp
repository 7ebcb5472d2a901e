/*
 * Checks the key-value store kept in an SQLite file, its counterpart in memory, the ProgressStore
 * functions on top and the text dump. The usual path is to open a store in a fresh temporary
 * folder, set values, commit or close it, and open the file again to see what was really saved. A
 * store holds its file for as long as it is open, and a second one on the same file cannot save,
 * so tests close one before they open the next. Failures are produced for real: killed child
 * processes, a lock held by another connection, damaged bytes and file modes.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/store/DumpStore.h"
#include "engine/store/ValueTable.h"
#include "saved/ProgressStore.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;
using engine::OpenSqliteStore;

namespace {

class StoreFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X characters, so it needs a string of our own that
        // can be changed, and `pattern` holds the folder's name afterwards.
        std::string pattern = (fs::temp_directory_path() / "kestro-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "progress.db").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // For files expected to be sound: it fails the test if the file was set aside. Tests that
    // expect trouble call OpenSqliteStore themselves to see the whole result.
    std::unique_ptr<KeyValueStore> Open() {
        auto opened = OpenSqliteStore(path_);
        EXPECT_EQ(opened.setAsidePath, "");
        return std::move(opened.store);
    }

    /// Makers of a memory store and of this test's file store, for cases that must behave alike.
    std::vector<std::function<std::unique_ptr<KeyValueStore>()>> MemoryAndFile() {
        // Returns makers rather than stores, so that the file is opened when its turn comes and is
        // released again at the end of that pass.
        return {[] { return engine::MakeMemoryStore(); }, [this] { return Open(); }};
    }

    fs::path dir_;
    std::string path_;
};

// Reads the bytes unchanged for exact comparison; a file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(StoreFileTest, ReopenedFileKeepsEveryValueOfEachType) {
    // Used both as a value and as a key. The quotes and the SQL text would do harm if they were
    // pasted into a statement instead of being bound to it.
    const std::string awkward = "it's \"quoted\"; DROP TABLE progress; --\ttab\nline \xC3\xA9";
    {
        auto store = Open();
        store->SetInt("World 1 - Level 2", 1);
        store->SetInt("TotalLives", INT_MIN);
        store->SetFloat("Health", 0.1f);
        store->SetFloat("Accumulated-0", -2.5e7f);
        store->SetString("name", awkward);
        store->SetString(awkward, "key with every awkward character");
        store->SetBool("on", true);
        store->SetBool("off", false);
        // The second write replaces the type along with the value, so reading the key as an int
        // afterwards finds nothing.
        store->SetInt("changed type", 3);
        store->SetFloat("changed type", 4.5f);
        EXPECT_EQ(store->GetFloat("Health"), 0.1f);  // seen before any commit
        EXPECT_TRUE(store->HasUncommittedWrites());
        ASSERT_TRUE(store->Commit());
        EXPECT_FALSE(store->HasUncommittedWrites());
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("World 1 - Level 2"), 1);
    EXPECT_EQ(store->GetInt("TotalLives"), INT_MIN);
    EXPECT_EQ(store->GetFloat("Health"), 0.1f);
    EXPECT_EQ(store->GetFloat("Accumulated-0"), -2.5e7f);
    EXPECT_EQ(store->GetString("name"), awkward);
    EXPECT_EQ(store->GetString(awkward), "key with every awkward character");
    EXPECT_EQ(store->GetBool("on"), true);
    EXPECT_EQ(store->GetBool("off"), false);
    EXPECT_EQ(store->GetFloat("changed type"), 4.5f);
    EXPECT_EQ(store->GetInt("changed type"), std::nullopt);
    EXPECT_FALSE(store->HasKey("world 1 - level 2"));  // keys are case-sensitive
}

TEST_F(StoreFileTest, ValuesWrittenWithoutCommitAreSavedWhenTheStoreCloses) {
    // The store is a temporary that is destroyed at the end of this statement, so closing it is
    // what saves the value.
    Open()->SetInt("PlayerSelected", 2);
    EXPECT_EQ(Open()->GetInt("PlayerSelected"), 2);
}

TEST_F(StoreFileTest, ReadingWithAnotherTypeAndDeletingBehaveAlikeInMemoryAndOnFile) {
    for (const auto& make : MemoryAndFile()) {
        auto store = make();
        store->SetInt("BulletsOfGun3", 12);
        // Values are not converted: the int 12 does not read as 12.0, although the key exists.
        EXPECT_EQ(store->GetFloat("BulletsOfGun3"), std::nullopt);
        EXPECT_EQ(store->GetString("BulletsOfGun3"), std::nullopt);
        EXPECT_EQ(store->GetBool("BulletsOfGun3"), std::nullopt);
        EXPECT_TRUE(store->HasKey("BulletsOfGun3"));

        store->SetInt("WeaponInInventory1", 1);
        ASSERT_TRUE(store->Commit());
        store->DeleteKey("WeaponInInventory1");
        // Deleting a key that was never written is no error and does not disturb the commit that
        // follows.
        store->DeleteKey("never written");
        EXPECT_FALSE(store->HasKey("WeaponInInventory1"));
        EXPECT_EQ(store->GetInt("WeaponInInventory1"), std::nullopt);
        ASSERT_TRUE(store->Commit());
        store->SetInt("WeaponInInventory1", 5);  // a deleted key can be written again
        EXPECT_EQ(store->GetInt("WeaponInInventory1"), 5);
        // This deletion is not committed; for the file store it is saved when the store closes at
        // the end of the pass, which the reopened file shows below.
        store->DeleteKey("WeaponInInventory1");
    }
    auto reopened = Open();
    EXPECT_FALSE(reopened->HasKey("WeaponInInventory1"));
    EXPECT_EQ(reopened->GetInt("BulletsOfGun3"), 12);
}

TEST_F(StoreFileTest, PreparedKeyReadsAbsentIsNotSavedAndIsKeptByDeletion) {
    for (const auto& make : MemoryAndFile()) {
        auto store = make();
        for (const char* key : {"Health", "World 1 - Level 1SavedPoint", "Accumulated-3"})
            store->PrepareKey(key);
        EXPECT_FALSE(store->HasKey("Health"));
        EXPECT_EQ(store->GetFloat("Health"), std::nullopt);
        EXPECT_EQ(store->GetInt("Health"), std::nullopt);
        store->DeleteKey("Accumulated-3");  // nothing there: nothing to delete
        // Neither making room for a key nor deleting an empty one counts as a change, so there is
        // nothing to save.
        EXPECT_FALSE(store->HasUncommittedWrites());
        store->SetFloat("Health", 2.5f);
        store->SetInt("World 1 - Level 1SavedPoint", 3);
        ASSERT_TRUE(store->Commit());
        // Deleting a value that was already saved must reach the file too, or the key would be
        // back after reopening.
        store->DeleteKey("World 1 - Level 1SavedPoint");
        ASSERT_TRUE(store->Commit());
        EXPECT_FALSE(store->HasKey("World 1 - Level 1SavedPoint"));
        store->PrepareKey("Health");  // a value already there stays
        store->PrepareKey("World 1 - Level 1SavedPoint");
        EXPECT_EQ(store->GetFloat("Health"), 2.5f);
        EXPECT_FALSE(store->HasKey("World 1 - Level 1SavedPoint"));
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetFloat("Health"), 2.5f);
    EXPECT_FALSE(reopened->HasKey("World 1 - Level 1SavedPoint"));
    EXPECT_FALSE(reopened->HasKey("Accumulated-3"));
}

TEST(StoreValueTable, TheFilesRowReplacesRoomKeptForAKeyButNotThisSessionsChange) {
    engine::ValueTable table;
    table.Prepare("Accumulated-0");
    // Set returns the entry as the second part of a pair, and the test sets its flags by hand. A
    // pending entry is a change not yet saved, so the 5 survives the file's 3.
    table.Set("TotalLives", 5).second.pending = true;
    // Not present and not pending: nothing of this session is waiting to be saved, so the file's
    // row may take the place of the deletion.
    table.Set("World 1 - Level 3", 1).second.present = false;  // deleted and saved so
    table.Load("Accumulated-0", 1000.f);
    table.Load("TotalLives", 3);
    table.Load("World 1 - Level 3", 1);
    table.Load("Health", 2.f);
    EXPECT_EQ(table.Get<float>("Accumulated-0"), 1000.f);
    EXPECT_EQ(table.Get<int>("TotalLives"), 5);
    EXPECT_EQ(table.Get<int>("World 1 - Level 3"), 1);
    EXPECT_EQ(table.Get<float>("Health"), 2.f);
}

TEST_F(StoreFileTest, ProcessKilledBetweenFramesKeepsEverythingCommitted) {
    // The store is opened in a child process because it has to end without its destructor, which
    // would save the uncommitted values on closing.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = OpenSqliteStore(path_).store;
        store->SetInt("World 1 - Level 1", 1);
        store->SetFloat("Accumulated-0", 250.f);
        store->SetString("SceneName", "Level 1");
        // Leaves by _exit, so that the child does not run on into the parent's tests or cleanup.
        // Code 3 means that the commit failed, and code 4 below that the kill had no effect.
        if (!store->Commit()) _exit(3);
        store->SetFloat("Accumulated-0", 999.f);  // the next frame's writes, never committed
        store->SetInt("Uncommitted", 1);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that ended by itself would make the checks below meaningless, so the test stops here
    // and prints its exit code.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    auto store = Open();
    EXPECT_EQ(store->GetInt("World 1 - Level 1"), 1);
    // The value is 250 from the commit and not 999, which was set after it.
    EXPECT_EQ(store->GetFloat("Accumulated-0"), 250.f);
    EXPECT_EQ(store->GetString("SceneName"), "Level 1");
    EXPECT_FALSE(store->HasKey("Uncommitted"));
}

void DamagePagesOfAStore(const std::string& path) {
    {
        auto store = OpenSqliteStore(path).store;
        // 2000 values of 40 bytes are 80000 bytes, far more than the ten pages of 4096 bytes that
        // the damage below needs. The store closes at the end of this block, before the file is
        // touched.
        for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    // Scribble over the cell pointers of a leaf page: the file opens, its integrity check fails.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Skips nine pages and the 8-byte header of a leaf page: 4096 * 9 + 8 = 36872, where the cell
    // pointers of the tenth page begin.
    file.seekp(4096 * 9 + 8);
    file << std::string(32, '\x5a');
}

// A sound database whose "progress" is not our table (the file is judged before anything in it changes).
void MakeProgressAView(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE t (key, type, value); CREATE VIEW progress AS SELECT * FROM t;", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}

TEST_F(StoreFileTest, DamagedFileIsSetAsideAndPlayStartsWithAnEmptyUsableStore) {
    const std::function<void(const std::string&)> damages[] = {
        [](const std::string& path) { WriteFile(path, "this is not a database at all, just bytes\x01\x02"); },
        [](const std::string& path) { WriteFile(path, std::string(8192, '\xff')); },
        DamagePagesOfAStore,
        MakeProgressAView,
    };
    std::vector<std::string> asides;
    for (size_t i = 0; i < std::size(damages); ++i) {
        SCOPED_TRACE("damage " + std::to_string(i));
        damages[i](path_);
        // Read before the store is opened, because the file set aside must hold exactly these
        // bytes.
        const std::string bytes = ReadFile(path_);
        LogCapture log;
        auto opened = OpenSqliteStore(path_);

        ASSERT_NE(opened.setAsidePath, "");
        EXPECT_EQ(ReadFile(opened.setAsidePath), bytes);
        EXPECT_TRUE(log.contains(LogLevel::Error, path_));
        for (const auto& earlier : asides) EXPECT_NE(earlier, opened.setAsidePath);  // never overwritten
        asides.push_back(opened.setAsidePath);

        EXPECT_FALSE(opened.store->HasKey("key1"));
        opened.store->SetInt("TotalLives", 3);
        EXPECT_TRUE(opened.store->Commit());
        // The store must be closed before Open reads the same path, as a second open copy would
        // get no right to save.
        opened.store.reset();
        EXPECT_EQ(Open()->GetInt("TotalLives"), 3);
        // Clears the path for the next round, since two of the makers build a database there and
        // expect no earlier one.
        fs::remove(path_);
    }
    for (const auto& aside : asides) EXPECT_TRUE(fs::exists(aside)) << aside;
}

TEST_F(StoreFileTest, RefusedFileLeavesNoConnectionOpen) {
    MakeProgressAView(path_);
    LogCapture log;
    // SQLite counts the memory it has in use, so a connection left open after the refusal would
    // show as a difference.
    const sqlite3_int64 before = sqlite3_memory_used();
    auto opened = OpenSqliteStore(path_);
    ASSERT_NE(opened.setAsidePath, "");
    // The replacement store has a connection of its own, which must be closed before the
    // comparison.
    opened.store.reset();
    EXPECT_EQ(sqlite3_memory_used(), before);
}

// Another connection holding the write lock makes commits fail the way a full or locked disk does,
// and works whatever user the tests run as.
class WriteLock {
  public:
    explicit WriteLock(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write.
        ok_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Closing the connection rolls back a transaction still open, so the lock ends here even
    // without Release.
    ~WriteLock() { sqlite3_close(db_); }
    void Release() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }
    // False if the lock was not obtained. Tests check it first, since without the lock commits
    // would have no reason to fail.
    bool ok() const { return ok_; }

  private:
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

TEST_F(StoreFileTest, FailedCommitKeepsValuesAndIsRetriedWithOneReportPerRunOfFailures) {
    auto store = Open();
    store->SetInt("TotalLives", 3);
    ASSERT_TRUE(store->Commit());

    LogCapture log;
    for (int run = 0; run < 2; ++run) {
        WriteLock lock(path_);
        ASSERT_TRUE(lock.ok());
        // Gives 2 in the first run and 1 in the second, so the final value shows that the last run
        // was saved.
        store->SetInt("TotalLives", 2 - run);
        store->DeleteKey("World 1 - Level 1");
        store->SetBool("run" + std::to_string(run), true);
        for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(store->Commit());
        EXPECT_TRUE(store->HasUncommittedWrites());
        EXPECT_EQ(store->GetInt("TotalLives"), 2 - run);
        // Three failed commits in a row add one error: the count is 1 after the first run and 2
        // after the second. The successful commit between the runs is what lets the next failure
        // be reported again.
        EXPECT_EQ(log.count(LogLevel::Error), run + 1);
        EXPECT_TRUE(log.contains(LogLevel::Error, path_));

        lock.Release();
        EXPECT_TRUE(store->Commit());
        EXPECT_FALSE(store->HasUncommittedWrites());
        // Set after the commit, so it is still unsaved when the second run deletes the key. After
        // the last run it is saved by closing the store.
        store->SetInt("World 1 - Level 1", 1);
    }
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("TotalLives"), 1);
    EXPECT_EQ(reopened->GetBool("run0"), true);
    EXPECT_EQ(reopened->GetBool("run1"), true);
    EXPECT_EQ(reopened->GetInt("World 1 - Level 1"), 1);
}

TEST_F(StoreFileTest, CommitWaitsForALockHeldBriefly) {
    auto store = Open();
    WriteLock lock(path_);
    ASSERT_TRUE(lock.ok());
    std::thread release([&lock] {
        // The lock is held for 40 ms while the main thread tries to commit, so the commit succeeds
        // only if it waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        lock.Release();
    });
    LogCapture log;
    store->SetInt("TotalLives", 2);
    EXPECT_TRUE(store->Commit());
    // Destroying a std::thread that was not joined ends the process. The check before this line is
    // an EXPECT, which does not leave the test, so the join is reached even when the commit fails.
    release.join();
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

// A session that could not reach its file at start holds values built on defaults.
TEST_F(StoreFileTest, FileThatTurnsUpLaterKeepsItsProgressAndOnlyAnEmptyOneTakesTheSession) {
    struct Case {
        const char* name;
        bool fileHoldsProgress;
    };
    for (const Case& c : {Case{"empty file", false}, Case{"file with progress", true}}) {
        SCOPED_TRACE(c.name);
        const std::string folder = (dir_ / c.name).string();
        const std::string path = folder + "/progress.db";
        std::vector<std::string> told;
        LogCapture log;
        // The folder does not exist yet, so the file cannot be opened or created. The store still
        // works, and `told` collects the messages passed to the callback.
        auto opened = OpenSqliteStore(path, [&told](const std::string& text) { told.push_back(text); });
        EXPECT_EQ(opened.setAsidePath, "");
        EXPECT_TRUE(log.contains(LogLevel::Error, path));
        auto& store = *opened.store;
        store.SetFloat("Accumulated-0", 14.f);
        store.SetFloat("BestScoreOfLevel-World 1 - Level 1-0", 14.f);
        // A deletion made without knowledge of the file; it must not remove the value found there
        // later.
        store.DeleteKey("World 1 - Level 3");
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(store.GetFloat("Accumulated-0"), 14.f);

        fs::create_directory(folder);
        if (c.fileHoldsProgress) {
            // This store closes at the end of the block, which saves its values and frees the file
            // for the session's next commit.
            auto other = OpenSqliteStore(path).store;
            other->SetFloat("Accumulated-0", 1000.f);
            other->SetFloat("BestScoreOfLevel-World 1 - Level 1-0", 50.f);
            other->SetInt("World 1 - Level 3", 1);
        } else {
            OpenSqliteStore(path);  // the file exists and holds nothing
        }
        // Drops the error from the start, so the counts below cover only the meeting with the
        // file.
        log.clear();
        // The commit succeeds in both cases but saves different things. The empty file takes the
        // session's 14, while the file with progress keeps its 1000 and the session takes over
        // that value.
        EXPECT_TRUE(store.Commit());
        const float coins = c.fileHoldsProgress ? 1000.f : 14.f;
        EXPECT_EQ(store.GetFloat("Accumulated-0"), coins);
        EXPECT_EQ(store.HasKey("World 1 - Level 3"), c.fileHoldsProgress);
        EXPECT_EQ(log.count(LogLevel::Error), c.fileHoldsProgress ? 1 : 0);
        // With progress in the file the session's own values were given up, so the log must not
        // say that they were saved.
        EXPECT_FALSE(log.contains("saved again") && c.fileHoldsProgress);
        EXPECT_EQ(told.size(), c.fileHoldsProgress ? 1u : 0u);

        store.SetInt("TotalLives", 2);  // play goes on and is saved from now on
        opened.store.reset();
        auto reopened = OpenSqliteStore(path).store;
        EXPECT_EQ(reopened->GetFloat("Accumulated-0"), coins);
        EXPECT_EQ(reopened->GetFloat("BestScoreOfLevel-World 1 - Level 1-0"),
                  c.fileHoldsProgress ? 50.f : 14.f);
        EXPECT_EQ(reopened->GetInt("TotalLives"), 2);
    }
}

TEST_F(StoreFileTest, SecondRunningCopyShowsTheProgressButNeverWritesIt) {
    auto first = Open();
    first->SetInt("World 1 - Level 1", 1);
    ASSERT_TRUE(first->Commit());

    std::vector<std::string> told;
    LogCapture log;
    // Opened while `first` still holds the file, which is what makes this the second copy.
    auto second = OpenSqliteStore(path_, [&told](const std::string& text) { told.push_back(text); });
    EXPECT_NE(second.readOnlyReason, "");
    EXPECT_TRUE(log.contains(LogLevel::Error, "another running copy"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(second.store->GetInt("World 1 - Level 1"), 1);
    second.store->SetInt("World 1 - Level 1", 0);
    second.store->SetInt("TotalLives", 9);
    EXPECT_FALSE(second.store->Commit());
    EXPECT_FALSE(second.store->Commit());
    // Two commits fail but only the first is reported, as in any run of failures.
    EXPECT_EQ(log.count(LogLevel::Error), 2);  // the start and one failed save
    // Closing normally saves what is left, so this also checks that the second copy writes nothing
    // on its way out.
    second.store.reset();

    first->SetInt("TotalLives", 3);
    EXPECT_TRUE(first->Commit());
    first.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("World 1 - Level 1"), 1);
    EXPECT_EQ(reopened->GetInt("TotalLives"), 3);
}

// Runs `body` in a child process as a user who may read the store but not write it
// (the tests may run as the superuser, whom file modes do not stop).
int RunAsReader(const std::function<int()>& body) {
    // Returns the result of `body` as the child's exit code. A child ended by a signal gives 100
    // plus the signal's number, and one that could not change its user gives 90, so neither can be
    // mistaken for the small codes of the body.
    pid_t child = fork();
    if (child == 0) {
        // The group is changed first, because after setuid the process no longer has the right to
        // change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(StoreFileTest, ReadOnlyFileOrFolderShowsProgressWithAWarning) {
    {
        auto store = Open();
        store->SetFloat("Accumulated-0", 250.f);
    }
    for (const bool folderReadOnly : {false, true}) {
        SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
        // mkdtemp makes a folder that only its owner can enter, so it is opened up here; otherwise
        // the other user could not even read the file.
        fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
        fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        if (folderReadOnly) {
            // The file itself may be written in this case, so the folder alone stands in the way:
            // SQLite needs to create its journal next to the database.
            fs::permissions(path_, fs::perms::all);
            fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
        }
        const std::string before = ReadFile(path_);
        // Checks made by gtest in the child would be lost to the parent, so the body returns the
        // number of the first check that failed, and 0 if none did.
        const int result = RunAsReader([this] {
            LogCapture log;
            auto opened = OpenSqliteStore(path_);
            if (opened.readOnlyReason.empty()) return 1;
            if (!log.contains(LogLevel::Warning, "cannot be saved")) return 2;
            if (opened.store->GetFloat("Accumulated-0") != 250.f) return 3;
            opened.store->SetFloat("Accumulated-0", 1.f);
            if (opened.store->Commit()) return 4;
            return 0;
        });
        EXPECT_EQ(result, 0);
        // Gives the owner the right to write back, without which the folder could not be cleaned
        // up.
        fs::permissions(dir_, fs::perms::owner_all);
        EXPECT_EQ(ReadFile(path_), before);
    }
}

TEST_F(StoreFileTest, ProgressStoreGivesDefaultsForAbsentAndOtherTypedKeys) {
    // Hands the store over; the ProgressStore calls below work on it until another is installed.
    engine::InstallStore(Open());
    ProgressStore::SetInt("TotalLives", 2);
    EXPECT_EQ(ProgressStore::GetInt("TotalLives", 5), 2);
    // A value of another type counts as absent, so the default 7.5 comes back and not 2.
    EXPECT_EQ(ProgressStore::GetFloat("TotalLives", 7.5f), 7.5f);
    EXPECT_EQ(ProgressStore::GetString("TotalLives", "none"), "none");
    EXPECT_EQ(ProgressStore::GetInt("Health", 10), 10);
    ProgressStore::DeleteKey("TotalLives");
    EXPECT_FALSE(ProgressStore::HasKey("TotalLives"));
    ProgressStore::SetString("Name", "Kes");
    engine::InstallStore(nullptr);  // commits and closes the file
    EXPECT_FALSE(ProgressStore::HasKey("Name"));
    EXPECT_EQ(Open()->GetString("Name"), "Kes");
}

TEST_F(StoreFileTest, DumpListsEveryKeySortedWithTypeAndValue) {
    {
        auto store = Open();
        store->SetInt("b", -7);
        store->SetFloat("a", 0.1f);
        store->SetString("d", "two\twords");
        store->SetBool("c", true);
    }
    std::ostringstream out;
    EXPECT_EQ(engine::DumpStore(path_, out), 0);
    // The keys were written in the order b, a, d, c and come out sorted. A tab inside a value is
    // printed as a backslash and t, so that it cannot be taken for the tab between two columns.
    EXPECT_EQ(out.str(), "a\tfloat\t0.1\nb\tint\t-7\nc\tbool\ttrue\nd\tstring\ttwo\\twords\n");

    {
        auto store = Open();
        // The length 14 covers the literal exactly. The zero byte is added as a character of its
        // own, since a plain literal would end there.
        store->SetString("e", std::string("bell\a esc\x1b nul", 14) + '\0' + "del\x7f");
    }
    std::ostringstream escaped;
    EXPECT_EQ(engine::DumpStore(path_, escaped), 0);
    EXPECT_NE(escaped.str().find("e\tstring\tbell\\x07 esc\\x1b nul\\x00del\\x7f\n"), std::string::npos)
        << escaped.str();

    LogCapture log;
    std::ostringstream none;
    // Dumping a missing file fails with 1, and the dump must not create it, as SQLite does by
    // default when opening a path.
    EXPECT_EQ(engine::DumpStore((dir_ / "missing.db").string(), none), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "missing.db"));
    EXPECT_FALSE(fs::exists(dir_ / "missing.db"));
}

TEST_F(StoreFileTest, DumpOfAStoreWithNothingSavedYetIsEmpty) {
    const std::function<void()> makers[] = {
        [this] { WriteFile(path_, ""); },
        [this] {  // a game killed before its first commit
            // Killed in a child process for the same reason as above: a normal end would close the
            // store and save the value.
            pid_t child = fork();
            if (child == 0) {
                auto store = OpenSqliteStore(path_).store;
                store->SetInt("Uncommitted", 1);
                raise(SIGKILL);
            }
            // Waits until the child is gone, so that it no longer holds the file when the dump
            // reads it.
            waitpid(child, nullptr, 0);
        },
    };
    for (size_t i = 0; i < std::size(makers); ++i) {
        SCOPED_TRACE("store " + std::to_string(i));
        makers[i]();
        std::ostringstream out;
        EXPECT_EQ(engine::DumpStore(path_, out), 0);
        EXPECT_EQ(out.str(), "");
        // Empties the whole folder and not just the database, because a killed process can leave
        // SQLite's companion files beside it.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
    }
}

}  // namespace
