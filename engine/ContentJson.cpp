/*
 * Turns the text of a content file into a JSON document, or into an error message that says what
 * is wrong. A scan over the brackets comes first, so nlohmann's parser never builds a document
 * nested past the limit. Its exceptions end here as messages, with a position where the exception
 * gives a byte. A separate function words single values for messages written elsewhere.
 */
#include "engine/ContentJson.h"

#include <algorithm>

namespace engine {
namespace {

std::string Where(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lineStart = before.rfind('\n');
    const size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

/// The offset of the first bracket nested deeper than the limit, or npos. Brackets inside
/// strings do not count; the text need not be valid JSON.
size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            // Stray closers can take this below zero; such text is not valid JSON and the parser
            // refuses it.
            --depth;
        }
    }
    return std::string_view::npos;
}

/// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 1, column 2: "
/// or "[json.exception.out_of_range.406] ".
std::string SyntaxProblem(const std::string& what) {
    const size_t colon = what.find(": ");
    if (colon != std::string::npos) return what.substr(colon + 2);
    const size_t bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

}  // namespace

std::optional<nlohmann::json> ParseContentJson(std::string_view text, std::string& error) {
    if (size_t at = TooDeepAt(text); at != std::string_view::npos) {
        error =
            Where(text, at) + ": lists and objects are nested deeper than " + std::to_string(kMaxJsonDepth);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // nlohmann counts bytes from 1 and uses 0 for no position, while Where wants an offset
        // from 0.
        error = Where(text, e.byte > 0 ? e.byte - 1 : 0) + ": not valid JSON: " + SyntaxProblem(e.what());
    } catch (const nlohmann::json::exception& e) {  // a number too large for a double: 1e999
        error = "not valid JSON: " + SyntaxProblem(e.what());
    }
    return std::nullopt;
}

std::string BriefJson(const nlohmann::json& value) {
    constexpr size_t kLongest = 40;
    switch (value.type()) {
        case nlohmann::json::value_t::array:
            return "a list of " + std::to_string(value.size()) + (value.size() == 1 ? " value" : " values");
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::string: {
            const std::string& text = value.get_ref<const std::string&>();
            // The limit counts bytes, so a cut can split a UTF-8 character; dump would throw on
            // that without the replace handler.
            if (text.size() <= kLongest)
                return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return nlohmann::json(text.substr(0, kLongest))
                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                   "...";
        }
        default:
            return value.dump();
    }
}

}  // namespace engine
