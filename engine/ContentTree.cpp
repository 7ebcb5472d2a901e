/*
 * Parses content text into a tree of small values that live, with their strings and keys, in
 * blocks owned by the ContentTree. ContentParser tries simdjson first and hands what it refuses to
 * ParseContentJson; ContentTreeBuilder then copies either result into the blocks, children before
 * the root is set. Values, spans and string views point into those blocks, so they last only as
 * long as the tree that owns them. Moving a tree hands over the blocks without changing their
 * addresses.
 */
#include "engine/ContentTree.h"

#include <algorithm>
#include <cstring>

#include <simdjson.h>

#include "engine/ContentJson.h"

namespace engine {

using nlohmann::json;

namespace {
// The root of a tree with nothing in it, so root() has a value to refer to before a builder sets
// one.
const ContentValue kNullValue{};
}  // namespace

std::span<const ContentValue> ContentValue::items() const {
    if (kind_ != Kind::List) return {};
    return {items_, count_};
}

std::span<const ContentMember> ContentValue::members() const {
    if (kind_ != Kind::Object) return {};
    return {members_, count_};
}

const ContentValue* ContentValue::find(std::string_view key) const {
    const auto all = members();
    // The binary search relies on the builder leaving members sorted by key, in the same byte
    // order as used here, and without repeats.
    auto it = std::lower_bound(all.begin(), all.end(), key,
                               [](const ContentMember& m, std::string_view k) { return m.key < k; });
    return it != all.end() && it->key == key ? &it->value : nullptr;
}

json ContentValue::toJson() const {
    switch (kind_) {
        case Kind::Null:
            return nullptr;
        case Kind::Boolean:
            return boolean_;
        case Kind::Unsigned:
            return unsigned_;
        case Kind::Integer:
            return integer_;
        case Kind::Float:
            return float_;
        case Kind::String:
            return std::string(string());
        case Kind::List: {
            json out = json::array();
            out.get_ref<json::array_t&>().reserve(count_);
            for (const ContentValue& item : items()) out.push_back(item.toJson());
            return out;
        }
        case Kind::Object: {
            json out = json::object();
            // emplace would keep the first of two equal keys, but the builder has already dropped
            // repeats.
            for (const ContentMember& m : members()) out.emplace(std::string(m.key), m.value.toJson());
            return out;
        }
    }
    return nullptr;
}

/// Fills a tree: values are made in its blocks, strings copied next to them.
class ContentTreeBuilder {
  public:
    explicit ContentTreeBuilder(ContentTree& tree) : tree_(tree) {}

    // The value comes in as a temporary, so it is copied into a block where root_ can keep
    // pointing at it. Its children are in the blocks already.
    void setRoot(const ContentValue& value) {
        ContentValue* root = allocate<ContentValue>(1);
        *root = value;
        tree_.root_ = root;
    }

    // Recurses once per nesting level; for text that came through ParseContentJson that is at most
    // kMaxJsonDepth.
    ContentValue fromJson(const json& j) {
        switch (j.type()) {
            case json::value_t::boolean:
                return boolean(j.get<bool>());
            case json::value_t::number_unsigned:
                return whole(j.get<uint64_t>());
            case json::value_t::number_integer:
                return signedWhole(j.get<int64_t>());
            case json::value_t::number_float:
                return floating(j.get<double>());
            case json::value_t::string:
                return string(j.get_ref<const std::string&>());
            case json::value_t::array: {
                ContentValue* items = allocate<ContentValue>(j.size());
                size_t i = 0;
                // The nested call may open new blocks, but items stays valid because existing
                // blocks never move.
                for (const json& item : j) items[i++] = fromJson(item);
                return list(items, i);
            }
            case json::value_t::object: {  // already sorted and without repeats
                ContentMember* members = allocate<ContentMember>(j.size());
                size_t i = 0;
                for (const auto& [key, value] : j.items()) members[i++] = {copy(key), fromJson(value)};
                return object(members, i);
            }
            default:
                return {};
        }
    }

    ContentValue fromDom(simdjson::dom::element e) {
        using simdjson::dom::element_type;
        // Each case reads the type just matched, which value_unsafe depends on, since it skips the
        // error check.
        switch (e.type()) {
            case element_type::ARRAY:
                return fromDomList(e.get_array().value_unsafe());
            case element_type::OBJECT:
                return fromDomObject(e.get_object().value_unsafe());
            case element_type::INT64: {
                // The fast parser gives every whole number that fits a signed one as signed.
                const int64_t v = e.get_int64().value_unsafe();
                // So 5 becomes Unsigned and -5 Integer, the kinds nlohmann gives them.
                return v < 0 ? signedWhole(v) : whole(static_cast<uint64_t>(v));
            }
            case element_type::UINT64:
                return whole(e.get_uint64().value_unsafe());
            case element_type::DOUBLE:
                return floating(e.get_double().value_unsafe());
            case element_type::STRING:
                return string(e.get_string().value_unsafe());
            case element_type::BOOL:
                return boolean(e.get_bool().value_unsafe());
            case element_type::NULL_VALUE:
                return {};
        }
        return {};
    }

  private:
    // Usual size of a block; a larger request gets a block of its own size.
    static constexpr size_t kBlockBytes = 256 * 1024;

    // Hands out the next free bytes of the current block. Nothing is given back singly and no
    // destructor runs, so T must not own anything. A count of zero takes no room and may return
    // null.
    template <typename T>
    T* allocate(size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        // Rounds up to a multiple of the strictest ordinary alignment, so next_ stays aligned for
        // whichever type comes next. With an alignment of 16, 20 bytes become (20 + 15) & ~15 =
        // 32.
        const size_t bytes =
            (count * sizeof(T) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        if (bytes > left_) {
            // What was left of the previous block stays unused from here on.
            const size_t size = std::max(bytes, kBlockBytes);
            tree_.blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
            next_ = tree_.blocks_.back().get();
            left_ = size;
        }
        T* out = reinterpret_cast<T*>(next_);
        next_ += bytes;
        left_ -= bytes;
        std::uninitialized_default_construct_n(out, count);
        return out;
    }

    // The source text or parser buffer may go away while the tree lives, hence the copy. The
    // result has no terminating zero; its length travels with it.
    std::string_view copy(std::string_view text) {
        if (text.empty()) return {};
        char* out = allocate<char>(text.size());
        std::memcpy(out, text.data(), text.size());
        return {out, text.size()};
    }

    // Sets only kind and count. The caller then writes the union member that matches the kind,
    // because the plain accessors of ContentValue read it without checking.
    static ContentValue make(ContentValue::Kind kind, uint32_t count = 0) {
        ContentValue v;
        v.kind_ = kind;
        v.count_ = count;
        return v;
    }
    static ContentValue boolean(bool b) {
        ContentValue v = make(ContentValue::Kind::Boolean);
        v.boolean_ = b;
        return v;
    }
    static ContentValue whole(uint64_t n) {
        ContentValue v = make(ContentValue::Kind::Unsigned);
        v.unsigned_ = n;
        return v;
    }
    static ContentValue signedWhole(int64_t n) {
        ContentValue v = make(ContentValue::Kind::Integer);
        v.integer_ = n;
        return v;
    }
    static ContentValue floating(double d) {
        ContentValue v = make(ContentValue::Kind::Float);
        v.float_ = d;
        return v;
    }
    ContentValue string(std::string_view text) {
        const std::string_view kept = copy(text);
        ContentValue v = make(ContentValue::Kind::String, static_cast<uint32_t>(kept.size()));
        v.text_ = kept.data();
        return v;
    }
    // Keeps the pointer without copying, so items must already lie in a block of this tree.
    static ContentValue list(const ContentValue* items, size_t count) {
        ContentValue v = make(ContentValue::Kind::List, static_cast<uint32_t>(count));
        v.items_ = items;
        return v;
    }
    static ContentValue object(const ContentMember* members, size_t count) {
        ContentValue v = make(ContentValue::Kind::Object, static_cast<uint32_t>(count));
        v.members_ = members;
        return v;
    }

    /// simdjson keeps the count of a list or object up to 0xFFFFFF; beyond, it is counted.
    template <typename Container>
    static size_t CountOf(const Container& c) {
        size_t count = c.size();
        // A stored 0xFFFFFF can mean that many or more, so it is counted as well. The count must
        // be exact: the filling loops write without checking for room.
        if (count < 0xFFFFFF) return count;
        count = 0;
        for ([[maybe_unused]] auto item : c) ++count;
        return count;
    }

    ContentValue fromDomList(simdjson::dom::array a) {
        const size_t count = CountOf(a);
        ContentValue* items = allocate<ContentValue>(count);
        size_t i = 0;
        for (simdjson::dom::element item : a) items[i++] = fromDom(item);
        return list(items, count);
    }

    ContentValue fromDomObject(simdjson::dom::object o) {
        const size_t count = CountOf(o);
        ContentMember* members = allocate<ContentMember>(count);
        size_t i = 0;
        // Fields arrive in file order, repeats included, so there must be room for all of them
        // before sorting.
        for (simdjson::dom::key_value_pair field : o) members[i++] = {copy(field.key), fromDom(field.value)};
        return object(members, SortedWithoutRepeats(members, count));
    }

    /// Sorts by key, keeping the order of equal keys, then keeps the last of each key.
    static size_t SortedWithoutRepeats(ContentMember* members, size_t count) {
        // Compares whole keys as bytes, the order find searches by.
        const auto byKey = [](const ContentMember& a, const ContentMember& b) { return a.key < b.key; };
        if (count <= 32) {
            for (size_t i = 1; i < count; ++i)  // insertion sort: stable, no buffer
                for (size_t j = i; j > 0 && byKey(members[j], members[j - 1]); --j)
                    std::swap(members[j], members[j - 1]);
        } else {
            std::stable_sort(members, members + count, byKey);
        }
        size_t kept = 0;
        for (size_t i = 0; i < count; ++i) {
            // Skips a member when the next has the same key. From b=1, a=2, b=3 sorting gives a=2,
            // b=1, b=3; b=1 is skipped and 2 members are kept. Without a stable sort the survivor
            // might not be the last one written.
            if (i + 1 < count && members[i + 1].key == members[i].key) continue;
            members[kept++] = members[i];
        }
        return kept;
    }

    ContentTree& tree_;
    // Null with no bytes left, so the first request that needs room opens a block.
    std::byte* next_ = nullptr;
    size_t left_ = 0;
};

ContentTree::ContentTree() : root_(&kNullValue) {}
ContentTree::ContentTree(ContentTree&&) noexcept = default;
ContentTree& ContentTree::operator=(ContentTree&&) noexcept = default;
ContentTree::~ContentTree() = default;

ContentTree ContentTree::FromJson(const json& document) {
    ContentTree tree;
    ContentTreeBuilder builder(tree);
    builder.setRoot(builder.fromJson(document));
    return tree;
}

// Kept between calls so that one file after another reuses the same parser buffers.
struct ContentParser::Impl {
    simdjson::dom::parser parser;
    bool ready = false;

    /// The parser's buffers grow to the largest file read; past this they are let go after use.
    static constexpr size_t kKeptBytes = 1 << 20;

    bool parse(std::string_view text, simdjson::dom::element& root) {
        // Starts with room for 65536 bytes and sets the depth limit, so it must precede the first
        // parse. After a failure ready stays false and the next call tries again.
        if (!ready) ready = parser.allocate(kKeptBytes / 16, kMaxJsonDepth) == simdjson::SUCCESS;
        // On success root points into the parser's own memory and is valid only until the next
        // parse or until the parser is replaced.
        return ready && parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS;
    }
    void shrink(size_t used) {
        if (used <= kKeptBytes) return;
        // Replacing the parser frees its buffers but also loses the depth limit, so ready is
        // cleared to have it set again.
        parser = simdjson::dom::parser();
        ready = false;
    }
};

ContentParser::ContentParser() : impl_(std::make_unique<Impl>()) {}
ContentParser::~ContentParser() = default;

std::optional<ContentTree> ContentParser::Parse(std::string_view text, std::string& error) {
    // The fast parser refuses whatever is nested deeper than the limit (objects a level
    // earlier than lists), numbers beyond 64 bits, a leading byte-order mark and a few more
    // that the JSON reader takes. All of those, and every fault, go through that reader, so
    // the same files load with the same values and fail with the same messages.
    simdjson::dom::element root;
    std::optional<ContentTree> out;
    if (impl_->parse(text, root)) {
        out.emplace();
        ContentTreeBuilder builder(*out);
        builder.setRoot(builder.fromDom(root));
    } else if (std::optional<json> doc = ParseContentJson(text, error)) {
        out = ContentTree::FromJson(*doc);
    }
    // Must come after the tree is built, because root points into the buffers this may free.
    impl_->shrink(text.size());
    return out;
}

}  // namespace engine
