#include "engine/store/DumpStore.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/Log.h"
#include "engine/store/SqliteFile.h"

namespace engine {
namespace {

using namespace sqlite_file;

// Keeps each row on one line whatever the text holds.
void WriteEscaped(std::ostream& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\t':
                out << "\\t";
                break;
            case '\n':
                out << "\\n";
                break;
            case '\r':
                out << "\\r";
                break;
            case '\\':
                out << "\\\\";
                break;
            default:
                out << c;
        }
    }
}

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
    OpenOutcome outcome = OpenDatabase(path, SQLITE_OPEN_READONLY, db);
    Rows rows;
    if (outcome.status == OpenStatus::Ok) outcome = ReadRows(db, path, rows);
    sqlite3_close(db);
    if (outcome.status != OpenStatus::Ok) {
        Log::Error("Progress store " + path + " could not be read: " + outcome.reason);
        return 1;
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, value] : rows) {
        WriteEscaped(out, key);
        out << '\t' << TypeName(static_cast<ValueType>(value.index())) << '\t';
        WriteValue(out, value);
        out << '\n';
    }
    return out ? 0 : 1;
}

}  // namespace engine
