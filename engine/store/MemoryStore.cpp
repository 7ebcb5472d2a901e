/*
 * Keeps progress in one ValueTable with no file behind it, so what is set is gone when the store
 * is destroyed. ActiveStore makes one when nothing was installed. Deleting only marks an entry as
 * absent, which lets the next write of the same key reuse it.
 */
#include <memory>

#include "engine/store/KeyValueStore.h"
#include "engine/store/ValueTable.h"

namespace engine {
namespace {

class MemoryStore final : public KeyValueStore {
  public:
    std::optional<int> GetInt(std::string_view key) const override { return table_.Get<int>(key); }
    std::optional<float> GetFloat(std::string_view key) const override { return table_.Get<float>(key); }
    // The caller gets a view rather than a text of its own, so it should not be held across later
    // changes to the key.
    std::optional<std::string_view> GetString(std::string_view key) const override {
        return table_.GetString(key);
    }
    std::optional<bool> GetBool(std::string_view key) const override { return table_.Get<bool>(key); }
    bool HasKey(std::string_view key) const override { return table_.Find(key) != nullptr; }

    void SetInt(std::string_view key, int value) override { table_.Set(key, value); }
    void SetFloat(std::string_view key, float value) override { table_.Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { table_.SetString(key, value); }
    void SetBool(std::string_view key, bool value) override { table_.Set(key, value); }
    void DeleteKey(std::string_view key) override {
        // The entry stays as room for the key: deleting and saving again allocate nothing.
        if (ValueTable::Node* node = table_.FindNode(key)) node->second.present = false;
    }
    void PrepareKey(std::string_view key) override { table_.Prepare(key); }

    // There is nothing to make durable: a commit always succeeds and no write is ever left
    // waiting.
    bool Commit() override { return true; }
    bool HasUncommittedWrites() const override { return false; }

  private:
    ValueTable table_;
};

}  // namespace

std::unique_ptr<KeyValueStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace engine
