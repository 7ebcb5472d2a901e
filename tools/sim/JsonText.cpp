#include "tools/sim/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace sim {

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
                    out += code;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendFixed(std::string& out, double value) {
    if (std::isnan(value)) return AppendQuoted(out, "nan");
    if (std::isinf(value)) return AppendQuoted(out, value > 0 ? "inf" : "-inf");
    // to_chars ignores the locale; rounding tiny negatives must not print "-0.0000".
    if (std::fabs(value) < 0.00005) value = 0;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    out.append(buffer, result.ptr);
}

void AppendJson(std::string& out, const nlohmann::json& value) {
    using Type = nlohmann::json::value_t;
    switch (value.type()) {
        case Type::null:
        case Type::discarded:
            out += "null";
            break;
        case Type::boolean:
            out += value.get<bool>() ? "true" : "false";
            break;
        case Type::number_integer:
            out += std::to_string(value.get<long long>());
            break;
        case Type::number_unsigned:
            out += std::to_string(value.get<unsigned long long>());
            break;
        case Type::number_float:
            AppendFixed(out, value.get<double>());
            break;
        case Type::string:
            AppendQuoted(out, value.get_ref<const std::string&>());
            break;
        case Type::binary:
            out += "null";
            break;
        case Type::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                AppendJson(out, element);
            }
            out += ']';
            break;
        }
        case Type::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, element] : value.items()) {
                if (!first) out += ',';
                first = false;
                AppendQuoted(out, key);
                out += ':';
                AppendJson(out, element);
            }
            out += '}';
            break;
        }
    }
}

}  // namespace sim
