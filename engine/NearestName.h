#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// "; did you mean ChainCollider2D?" for the known name closest to a mistyped one (letters
/// added, dropped or changed), or "" when none is close enough to be a typo.
std::string DidYouMean(std::string_view name, const std::vector<std::string_view>& known);
/// The registered component type names.
std::vector<std::string_view> KnownComponentNames();

}  // namespace engine
