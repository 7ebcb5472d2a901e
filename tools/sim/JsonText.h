#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sim {

/// JSON text that is byte-identical for equal values: numbers with a fixed four decimals,
/// object keys in sorted order, no spaces. NaN and infinities become the strings "nan", "inf".
void AppendJson(std::string& out, const nlohmann::json& value);
void AppendQuoted(std::string& out, std::string_view text);
void AppendFixed(std::string& out, double value);

}  // namespace sim
