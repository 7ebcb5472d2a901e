/*
 * Writes JSON by hand instead of using the library's dump, so that number format and escaping are
 * fixed here. AppendJson walks a value recursively and hands strings and keys to AppendQuoted and
 * floating-point numbers to AppendFixed. All three append to the caller's string and leave what it
 * already holds.
 */
#include "tools/sim/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace sim {

namespace {
/// Length of the well-formed UTF-8 sequence at the start of `text`, or 0.
size_t Utf8Length(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte without a size check, so text must not be empty.
    const unsigned char lead = byte(0);
    // The lead byte gives the length: 0xe2, which starts the euro sign (e2 82 ac), gives 3. Below
    // 0xc2 lie ASCII, continuation bytes and two leads that could only start overlong forms; all
    // give 0, so the caller must handle ASCII itself.
    size_t length = lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
    if (length == 0 || text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xc0) != 0x80) return 0;
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    if ((lead == 0xe0 && byte(1) < 0xa0) || (lead == 0xed && byte(1) > 0x9f) ||
        (lead == 0xf0 && byte(1) < 0x90) || (lead == 0xf4 && byte(1) > 0x8f))
        return 0;
    return length;
}
}  // namespace

// Bytes from 0x80 up are checked as UTF-8 sequences; the rest are escaped one by one as JSON
// requires.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Names and log lines come from content: bytes that are not UTF-8 would make the line unreadable.
            const size_t length = Utf8Length(text.substr(i));
            if (length == 0) {
                // Replaces one byte only and tries again at the next. A cut-off e2 82 before a
                // quote gives two replacement characters, and the quote is still escaped.
                out += "\\ufffd";
            } else {
                out.append(text.substr(i, length));
                // The loop's own ++i steps over the last byte of the sequence.
                i += length - 1;
            }
            continue;
        }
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
                    // Bytes from 0x80 up were handled above, so c is not negative here and the
                    // code has exactly four hex digits. Six characters and the terminator fit in
                    // the buffer.
                    std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
                    out += code;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// JSON has no literal for NaN or infinity, so these leave as strings before any formatting.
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
            // Integers get no decimals: 2 prints as 2, while a float 2.0 prints as 2.0000.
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
            // No sorting is needed: nlohmann::json keeps object keys in a sorted map, and items()
            // follows that order.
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
