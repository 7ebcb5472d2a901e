#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The deepest nesting of lists and objects a content file may use. Deeper values would
/// make copying, printing and freeing them recurse far enough to overflow the stack.
constexpr int kMaxJsonDepth = 64;

/// Parses the text of a content file. On failure returns nothing and sets `error` to what is
/// wrong and where ("line 3, column 7: ..."), syntax errors and nesting too deep alike.
std::optional<nlohmann::json> ParseContentJson(std::string_view text, std::string& error);

/// A short description of a value for error messages that never walks into it:
/// a number or `true` as written, a string quoted and cut short, "a list of 3 values", "an object".
std::string BriefJson(const nlohmann::json& value);

}  // namespace engine
