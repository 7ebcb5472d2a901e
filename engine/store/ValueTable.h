#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/store/KeyValueStore.h"

namespace engine {

/// One stored value; the alternative index is the ValueType.
using StoredValue = std::variant<int, float, std::string, bool>;

struct TableEntry {
    StoredValue value;
    bool present = true;   // false: a deletion not yet committed
    bool pending = false;  // changed since the last commit
};

/// Hash that lets the table be searched with a string_view without building a string.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

/// The in-memory values of a store. Entries are map nodes, so pointers to them stay
/// valid until the entry is erased. An entry that is neither present nor pending is room kept
/// for a key (prepared, or deleted and saved so): it reads as absent.
class ValueTable {
  public:
    using Map = std::unordered_map<std::string, TableEntry, KeyHash, std::equal_to<>>;
    using Node = Map::value_type;

    const TableEntry* Find(std::string_view key) const {
        auto it = map_.find(key);
        return it == map_.end() || !it->second.present ? nullptr : &it->second;
    }

    template <typename T>
    std::optional<T> Get(std::string_view key) const {
        const TableEntry* entry = Find(key);
        if (!entry) return std::nullopt;
        const T* value = std::get_if<T>(&entry->value);
        if (!value) return std::nullopt;
        return *value;
    }

    std::optional<std::string_view> GetString(std::string_view key) const {
        const TableEntry* entry = Find(key);
        if (!entry) return std::nullopt;
        const std::string* value = std::get_if<std::string>(&entry->value);
        if (!value) return std::nullopt;
        return std::string_view(*value);
    }

    /// Sets a value of one of the plain types; a new key is the only allocation.
    template <typename T>
    Node& Set(std::string_view key, T value) {
        Node& node = Slot(key);
        node.second.value = value;
        node.second.present = true;
        return node;
    }

    Node& SetString(std::string_view key, std::string_view value) {
        Node& node = Slot(key);
        if (auto* text = std::get_if<std::string>(&node.second.value))
            text->assign(value);  // keeps the capacity the text already has
        else
            node.second.value.emplace<std::string>(value);
        node.second.present = true;
        return node;
    }

    /// Finds or makes the entry of a key (a new entry holds int 0 until it is set).
    Node& Slot(std::string_view key) {
        auto it = map_.find(key);
        if (it == map_.end()) it = map_.emplace(std::string(key), TableEntry{}).first;
        return *it;
    }

    Node* FindNode(std::string_view key) {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &*it;
    }

    /// Makes room for a key without giving it a value.
    void Prepare(std::string_view key) {
        if (map_.find(key) == map_.end()) map_.emplace(std::string(key), TableEntry{0, false, false});
    }

    /// Adds a value read from the file unless this session has a value or a change of the key.
    void Load(std::string key, StoredValue value) {
        auto [it, added] = map_.try_emplace(std::move(key));
        if (added || (!it->second.present && !it->second.pending)) it->second = TableEntry{std::move(value)};
    }

    void Reserve(size_t count) { map_.reserve(count); }
    const Map& Entries() const { return map_; }

  private:
    Map map_;
};

}  // namespace engine
