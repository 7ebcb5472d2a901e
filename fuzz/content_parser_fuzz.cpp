// The fast reader of content files against the JSON reader, from arbitrary bytes: the same
// files taken, with the same values and members in the same order, the others refused alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ContentJson.h"
#include "engine/ContentTree.h"

namespace {
/// Keys strictly increasing in every object, as the JSON reader lists them.
bool MembersInOrder(const engine::ContentValue& v) {
    const auto members = v.members();
    for (size_t i = 0; i < members.size(); ++i)
        if ((i > 0 && !(members[i - 1].key < members[i].key)) || !MembersInOrder(members[i].value))
            return false;
    for (const engine::ContentValue& item : v.items())
        if (!MembersInOrder(item)) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::ContentParser parser;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string expectedError, error;
    const auto expected = engine::ParseContentJson(text, expectedError);
    const auto tree = parser.Parse(text, error);
    if (tree.has_value() != expected.has_value() || error != expectedError) std::abort();
    if (tree && (tree->root().toJson() != *expected || !MembersInOrder(tree->root()))) std::abort();
    return 0;
}
