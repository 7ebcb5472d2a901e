/*
 * Turns a saved store into text with one line per key. All rows are read into memory and the
 * database is closed before anything is printed, so a file that cannot be read gives a log entry
 * and exit code 1, not half a listing.
 */
#include "engine/store/DumpStore.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/Log.h"
#include "engine/store/SqliteFile.h"

namespace engine {
namespace {

using namespace sqlite_file;

// Keeps each row on one line and the output plain text whatever the text holds.
void WriteEscaped(std::ostream& out, std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    for (char c : text) {
        // char may be signed; as unsigned, the bytes of UTF-8 text stay above 0x7f and pass
        // through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t') {
            out << "\\t";
        } else if (c == '\n') {
            out << "\\n";
        } else if (c == '\r') {
            out << "\\r";
        } else if (c == '\\') {
            // Doubled so that a backslash followed by n in the text cannot be mistaken for an
            // escaped line break.
            out << "\\\\";
        } else if (byte < 0x20 || byte == 0x7f) {
            out << "\\x" << kHex[byte >> 4] << kHex[byte & 0xf];
        } else {
            out << c;
        }
    }
}

// Only one of the branches matches the held type. For a bool or a text, end stays at the start of
// the buffer and the last write puts out nothing.
void WriteValue(std::ostream& out, const StoredValue& value) {
    if (auto* flag = std::get_if<bool>(&value)) out << (*flag ? "true" : "false");
    if (auto* text = std::get_if<std::string>(&value)) WriteEscaped(out, *text);
    // to_chars: the same digits whatever the locale; floats in their shortest exact form.
    char buffer[32];
    char* end = buffer;
    if (auto* number = std::get_if<int>(&value))
        end = std::to_chars(buffer, buffer + sizeof buffer, *number).ptr;
    if (auto* real = std::get_if<float>(&value))
        end = std::to_chars(buffer, buffer + sizeof buffer, *real).ptr;
    out.write(buffer, end - buffer);
}

}  // namespace

int DumpStore(const std::string& path, std::ostream& out) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Error("Progress store " + path + " does not exist");
        return 1;
    }
    sqlite3* db = nullptr;
    OpenOutcome outcome = OpenDatabaseToRead(path, db);
    Rows rows;
    if (outcome.status == OpenStatus::Ok) outcome = ReadRows(db, path, rows);
    // Runs after failures too; closing a null handle does nothing.
    sqlite3_close(db);
    if (outcome.status != OpenStatus::Ok) {
        Log::Error("Progress store " + path + " could not be read: " + outcome.reason);
        return 1;
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, value] : rows) {
        WriteEscaped(out, key);
        // The variant's index doubles as the ValueType tag, so the order of its alternatives must
        // match that enum.
        out << '\t' << TypeName(static_cast<ValueType>(value.index())) << '\t';
        WriteValue(out, value);
        out << '\n';
    }
    return out ? 0 : 1;
}

}  // namespace engine
