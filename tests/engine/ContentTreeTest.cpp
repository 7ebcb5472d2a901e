// The fast reader of content files takes the same files as the JSON reader, with the same
// values, and refuses the others with the same messages.
#include <gtest/gtest.h>

#include <string>

#include "engine/ContentJson.h"
#include "engine/ContentTree.h"

using namespace engine;

namespace {

// Nested(2, "[", "]") gives "[[0]]": the 0 in the middle is not a level of its own, so `depth` is
// the number of lists or objects around it. An object opener such as {"a": also needs that value
// to be well formed.
std::string Nested(int depth, const std::string& open, const std::string& close) {
    std::string out;
    for (int i = 0; i < depth; ++i) out += open;
    out += "0";
    for (int i = 0; i < depth; ++i) out += close;
    return out;
}

/// Reads `text` both ways and expects the same outcome.
void ExpectReadAlike(ContentParser& parser, const std::string& text) {
    // Names the case by its first 80 bytes, which keeps a failure in the large generated text
    // readable.
    SCOPED_TRACE(text.substr(0, 80));
    std::string expectedError, error;
    const std::optional<nlohmann::json> expected = ParseContentJson(text, expectedError);
    const std::optional<ContentTree> tree = parser.Parse(text, error);
    // One reader may refuse what the other takes, so both messages are printed. The assertion
    // leaves this helper and not the test, so the caller's loop goes on to its next text.
    ASSERT_EQ(tree.has_value(), expected.has_value()) << error << expectedError;
    EXPECT_EQ(error, expectedError);
    if (!tree) return;
    const nlohmann::json back = tree->root().toJson();
    EXPECT_EQ(back, *expected);
    // Equality in nlohmann::json compares numbers by value, so -0.0 equals 0 and 1 equals 1.0; the
    // dumped text tells them apart. The type check then separates signed from unsigned whole
    // numbers, for the outermost value.
    EXPECT_EQ(back.dump(), expected->dump());
    EXPECT_EQ(back.type(), expected->type());
}

TEST(ContentTreeTest, EveryFileReadsAsTheJsonReaderReadsIt) {
    // The cases are std::string because two of them hold a zero byte and need their length given:
    // "[1]\0" with length 4 keeps the zero as its fourth byte.
    const std::string cases[] = {
        // Values, numbers of every kind and their edges.
        R"({"b": [true, false, null], "s": "text", "e": "", "u": "\u00e9\ud83d\ude00\n\/"})",
        "[0, -0, 7, -7, 18446744073709551615, 18446744073709551616, -9223372036854775808,"
        " -9223372036854775809, 0.1, -0.0, 1e-400, 5e-324, 1.7976931348623157e308, 3.4028235e38, 1E3, "
        "2.5e+2]",
        "[1e999]",
        // Repeated keys keep the last value; keys come sorted.
        R"({"z": 1, "a": 2, "m": {"y": [], "b": {}}, "a": 3})",
        R"({"k": 1, "k": 2, "k": 3, "é": 0, "Z": 0, "": 0})",
        // What either reader refuses, or only one of them takes.
        "",
        " ",
        "{",
        "[1,]",
        R"({"a": 1,})",
        "01",
        "1.",
        ".5",
        "+1",
        "NaN",
        "tru",
        "[1] x",
        "{\"a\" 1}",
        "\"\\uDC00\"",
        "\"\\uD800\"",
        "\"\\uD800x\"",
        "\"\\x\"",
        "\"a\x01\"",
        "\"\xff\"",
        "[\"\xe2\x82\"]",
        "\"\xed\xa0\x80\"",
        "\xef\xbb\xbf[1]",
        std::string("[1]\0", 4),
        std::string("\"a\0b\"", 5),
        "{\"a\": 1,\n  \"b\": }",
        // Nesting at and past the limit, lists and objects.
        Nested(64, "[", "]"),
        Nested(65, "[", "]"),
        Nested(63, "{\"a\":", "}"),
        Nested(64, "{\"a\":", "}"),
        Nested(65, "{\"a\":", "}"),
        Nested(1000, "[", "]"),
    };
    // One parser reads accepted and refused texts in turn, so anything a refused text left behind
    // in it would show in the next case.
    ContentParser parser;
    for (const std::string& text : cases) ExpectReadAlike(parser, text);
}

TEST(ContentTreeTest, ALargeSceneReadsAlikeAndMembersAreFoundByKey) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < 20000; ++i)
        text += (i ? "," : "") + std::string(R"({"name": "Thing)") + std::to_string(i) +
                R"(", "position": [)" + std::to_string(i) + R"(.25, -1, 0], "components": [{"type": "T"}]})";
    text += "]}";
    ContentParser parser;
    ExpectReadAlike(parser, text);

    std::string error;
    const std::optional<ContentTree> tree = parser.Parse(text, error);
    ASSERT_TRUE(tree);
    const ContentValue* objects = tree->root().find("objects");
    ASSERT_TRUE(objects && objects->isList());
    ASSERT_EQ(objects->items().size(), 20000u);
    const ContentValue& last = objects->items().back();
    ASSERT_TRUE(last.find("name"));
    EXPECT_EQ(last.find("name")->string(), "Thing19999");
    EXPECT_EQ(last.find("nothing"), nullptr);
    // Looking up a member in a string value gives null, as a missing key does.
    EXPECT_EQ(last.find("name")->find("name"), nullptr);
    EXPECT_DOUBLE_EQ(last.find("position")->items()[0].number(), 19999.25);
}

TEST(ContentTreeTest, MembersComeSortedByKeyAndARepeatedKeyKeepsItsLastValue) {
    ContentParser parser;
    std::string error;
    const std::optional<ContentTree> tree = parser.Parse(R"({"z": 1, "a": 2, "m": -4, "a": 3})", error);
    ASSERT_TRUE(tree);
    std::string keys;
    for (const ContentMember& m : tree->root().members()) keys += std::string(m.key) + " ";
    // The key "a" occurs twice in the text and once here.
    EXPECT_EQ(keys, "a m z ");
    EXPECT_EQ(tree->root().find("a")->unsignedNumber(), 3u);
    EXPECT_EQ(tree->root().find("m")->kind(), ContentValue::Kind::Integer);
}

}  // namespace
