#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Type tag stored with every value, so a key is read with the type it was written with.
enum class ValueType { Int = 0, Float = 1, String = 2, Bool = 3 };

/// The persistent typed key-value store behind all saved progress.
/// Reads are served from memory; writes are visible at once and are committed
/// in one transaction by Commit(), which the engine calls at the end of every frame
/// and on suspend or close.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;
    virtual std::optional<std::string_view> GetString(std::string_view key) const = 0;
    virtual std::optional<bool> GetBool(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Makes room for a key that play may write soon, without writing it: the key still reads
    /// as absent and nothing is saved, but its first write then allocates nothing.
    virtual void PrepareKey(std::string_view key) = 0;

    /// Makes every pending write durable in one transaction. False when it could not
    /// (the writes stay pending and are retried at the next commit).
    virtual bool Commit() = 0;
    /// True while some writes could not be committed yet.
    virtual bool HasUncommittedWrites() const = 0;
};

/// What happened when a store file was opened.
struct StoreOpenResult {
    std::unique_ptr<KeyValueStore> store;
    /// Set when the file could not be opened or failed its integrity check: it was
    /// moved aside under this name and the store starts empty. The front end tells the player.
    std::string setAsidePath;
    /// Set when the progress is shown but cannot be saved (another running copy of the game
    /// saves to the file, or the file or its folder is read-only).
    std::string readOnlyReason;
};

/// Tells the player something about the saved progress (the window shows a message).
using PlayerNotice = std::function<void(const std::string& message)>;

/// An SQLite store file (WAL journal, synchronous NORMAL). One running copy of the game saves
/// to a file; a second one only reads it. `notice` hears what the player must be told.
StoreOpenResult OpenSqliteStore(const std::string& path, PlayerNotice notice = {});
/// A store that lives in memory only (tests, tools).
std::unique_ptr<KeyValueStore> MakeMemoryStore();

}  // namespace engine

namespace engine {

/// The process-wide store of saved progress. A memory store is made on first use when
/// none was installed. The engine commits it at every frame end, on suspend and on close.
KeyValueStore& ActiveStore();
void InstallStore(std::unique_ptr<KeyValueStore> store);

}  // namespace engine
