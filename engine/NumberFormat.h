#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Shows a number with a display pattern: '0' a digit position that shows a zero when the number
/// has no digit there, '#' a digit position shown only when significant, '.' the decimal point
/// (the last digit position rounds, half away from zero), ',' between digit positions groups
/// thousands; every other character is copied. An empty pattern means "0". Negative numbers get a
/// leading '-', unless every digit shown is zero. The output is the same in every locale.
std::string FormatNumber(double value, std::string_view pattern = "0");

}  // namespace engine
