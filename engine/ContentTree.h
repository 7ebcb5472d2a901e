#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct ContentMember;

/// One value of a parsed content file, read in place: nothing is copied out of the tree.
/// Numbers keep the kinds a JSON reader gives them (a whole number without a sign is unsigned,
/// one with a minus sign signed, anything else a float). The members of an object come sorted
/// by key, a repeated key keeping its last value, as `nlohmann::json` lists them.
class ContentValue {
  public:
    enum class Kind : uint8_t { Null, Boolean, Unsigned, Integer, Float, String, List, Object };

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isString() const { return kind_ == Kind::String; }
    bool isList() const { return kind_ == Kind::List; }
    bool isObject() const { return kind_ == Kind::Object; }
    bool isNumber() const {
        return kind_ == Kind::Unsigned || kind_ == Kind::Integer || kind_ == Kind::Float;
    }

    bool boolean() const { return boolean_; }
    uint64_t unsignedNumber() const { return unsigned_; }
    int64_t integerNumber() const { return integer_; }
    double floatNumber() const { return float_; }
    /// Any number as a double, as a JSON reader converts it.
    double number() const {
        return kind_ == Kind::Unsigned  ? static_cast<double>(unsigned_)
               : kind_ == Kind::Integer ? static_cast<double>(integer_)
                                        : float_;
    }
    std::string_view string() const { return {text_, count_}; }
    std::span<const ContentValue> items() const;     ///< empty unless a list
    std::span<const ContentMember> members() const;  ///< empty unless an object
    /// The member of that key, or null when absent or when this is not an object.
    const ContentValue* find(std::string_view key) const;

    /// The same value as a JSON document (for readers that take one; allocates).
    nlohmann::json toJson() const;

  private:
    friend class ContentTreeBuilder;
    Kind kind_ = Kind::Null;
    uint32_t count_ = 0;  // characters, items or members
    union {
        bool boolean_;
        uint64_t unsigned_ = 0;
        int64_t integer_;
        double float_;
        const char* text_;
        const ContentValue* items_;
        const ContentMember* members_;
    };
};

struct ContentMember {
    std::string_view key;
    ContentValue value;
};

/// A parsed content file: its values live in a few large blocks, freed at once.
class ContentTree {
  public:
    ContentTree();
    ContentTree(ContentTree&&) noexcept;
    ContentTree& operator=(ContentTree&&) noexcept;
    ~ContentTree();

    const ContentValue& root() const { return *root_; }
    /// A tree holding the same values as `document`.
    static ContentTree FromJson(const nlohmann::json& document);

  private:
    friend class ContentTreeBuilder;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    const ContentValue* root_;
};

/// Reads content files into trees at the speed of a vectorised parser. It accepts exactly the
/// files `ParseContentJson` accepts, with the same values, and fails with the same messages.
class ContentParser {
  public:
    ContentParser();
    ~ContentParser();
    ContentParser(const ContentParser&) = delete;
    ContentParser& operator=(const ContentParser&) = delete;

    std::optional<ContentTree> Parse(std::string_view text, std::string& error);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
