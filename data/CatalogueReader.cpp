/*
 * Turns one JSON catalogue into C++ fields, reporting mistakes and carrying on. ReadRoot hands the
 * top-level object to ReadRecord, which wraps it in an Object, runs the caller's callback and then
 * looks for fields the callback never asked for. Nested records come back through ReadRecord with
 * a longer path, so the same checks apply at every depth. Field lookups go through Find, which
 * remembers the name, and mistakes inside a loaded file end in Report, which raises the count that
 * clean() tests.
 */
#include "data/CatalogueReader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"

using nlohmann::json;

namespace {

bool ConvertValue(const json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool ConvertValue(const json& value, int& out) {
    // Unsigned values are handled first because is_number_integer() is true for them as well, and
    // a huge one fetched as long long could wrap: 18446744073709551615 would become -1 and pass
    // the range test below.
    if (value.is_number_unsigned()) {
        auto number = value.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(INT_MAX)) return false;
        out = static_cast<int>(number);
        return true;
    }
    if (!value.is_number_integer()) return false;
    auto number = value.get<long long>();
    if (number < INT_MIN || number > INT_MAX) return false;
    out = static_cast<int>(number);
    return true;
}

bool ConvertValue(const json& value, float& out) {
    // Integers count as numbers here, so 3 is read as 3.0f; the int overload is stricter and
    // refuses 3.0.
    if (!value.is_number()) return false;
    double number = value.get<double>();
    // The range is tested before the cast because converting a double outside the float range is
    // undefined: 1e39 fits a double but exceeds FLT_MAX, about 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) return false;
    out = static_cast<float>(number);
    return true;
}

bool ConvertValue(const json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

bool ConvertValue(const json& value, engine::TemplateRef& out) {
    if (!value.is_string()) return false;
    out.name = value.get<std::string>();
    return true;
}

// The argument only selects the overload, so the message follows the type of the field; its value
// is not read.
const char* Expectation(const bool&) { return "expected true or false"; }
const char* Expectation(const int&) { return "expected an integer"; }
const char* Expectation(const float&) { return "expected a number"; }
const char* Expectation(const std::string&) { return "expected a string"; }
const char* Expectation(const engine::TemplateRef&) { return "expected a template name (a string)"; }

std::string EnumExpectation(std::span<const std::string_view> names) {
    std::string text = "expected one of ";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += ", ";
        text += "\"" + std::string(names[i]) + "\"";
    }
    return text + " (or its number 0 to " + std::to_string(names.size() - 1) + ")";
}

}  // namespace

CatalogueReader::CatalogueReader(std::string_view resourcePath) : file_(resourcePath) {
    root_ = engine::Resources::LoadJson(resourcePath);
    // Logged directly rather than through Report, so problems_ stays 0; clean() is still false
    // because it tests loaded() too.
    if (!root_) engine::Log::Error(file_ + ": the catalogue could not be loaded; it keeps its defaults");
}

void CatalogueReader::ReadRoot(const ReadFields& read) {
    if (root_) ReadRecord(*root_, "", read);
}

void CatalogueReader::ReadRecord(const json& value, const std::string& path, const ReadFields& read) const {
    if (!value.is_object()) {
        Report(path, "expected an object");
        return;
    }
    Object object(*this, value, path);
    read(object);
    // Has to follow the callback, whose reads fill known_. A callback that skips a Read under some
    // condition gets that field reported as unknown when the file contains it.
    object.ReportUnknownFields();
}

void CatalogueReader::Report(std::string_view path, std::string_view problem) const {
    // The count is mutable so that code holding a const reader, such as CheckCatalogueIndex, still
    // turns clean() false.
    ++problems_;
    std::string text = file_ + ": ";
    if (!path.empty()) text += std::string(path) + ": ";
    engine::Log::Error(text + std::string(problem));
}

// Keeps references to the reader and the JSON value, so an Object must not outlive either;
// ReadRecord makes one on the stack for a single callback.
CatalogueReader::Object::Object(const CatalogueReader& reader, const json& object, std::string path)
    : reader_(reader), object_(object), path_(std::move(path)) {}

// The empty path of the top-level object adds no dot: "items" stays "items", while "category"
// under "items[2]" becomes "items[2].category".
std::string CatalogueReader::Object::FieldPath(std::string_view name) const {
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

std::string CatalogueReader::Object::ElementPath(std::string_view name, size_t index) const {
    return FieldPath(name) + "[" + std::to_string(index) + "]";
}

const json* CatalogueReader::Object::Find(std::string_view name) {
    // Noted before any type check, so a field of the wrong type is reported for its type and not a
    // second time as unknown.
    known_.emplace_back(name);
    auto it = object_.find(name);
    if (it == object_.end()) {
        reader_.Report(FieldPath(name), "missing field");
        return nullptr;
    }
    return &*it;
}

// Null means the problem has already been reported, whether the field is missing or not an array;
// callers just return and leave their list as it was.
const json* CatalogueReader::Object::FindList(std::string_view name) {
    const json* value = Find(name);
    if (value && !value->is_array()) {
        reader_.Report(FieldPath(name), "expected a list");
        return nullptr;
    }
    return value;
}

template <typename T>
void CatalogueReader::Object::ReadScalar(std::string_view name, T& out) {
    const json* value = Find(name);
    if (!value) return;
    // Conversion goes into a temporary, so a failed one leaves the default in out untouched.
    T converted{};
    if (ConvertValue(*value, converted))
        out = std::move(converted);
    else
        reader_.Report(FieldPath(name), Expectation(converted));
}

template <typename T>
void CatalogueReader::Object::ReadList(std::string_view name, std::vector<T>& out) {
    const json* list = FindList(name);
    if (!list) return;
    // Built aside and moved in at the end, replacing all earlier contents: for integers, [1, "x",
    // 3] gives 1, 0, 3 with one report, and [] leaves out empty.
    std::vector<T> values;
    values.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        T element{};
        if (!ConvertValue((*list)[i], element)) {
            reader_.Report(ElementPath(name, i), Expectation(element));
            element = T{};
        }
        values.push_back(std::move(element));
    }
    out = std::move(values);
}

// These overloads are where the private templates get instantiated, since their bodies are in this
// source file. A new scalar type needs an overload here plus its own ConvertValue and Expectation.
void CatalogueReader::Object::Read(std::string_view name, bool& out) { ReadScalar(name, out); }
void CatalogueReader::Object::Read(std::string_view name, int& out) { ReadScalar(name, out); }
void CatalogueReader::Object::Read(std::string_view name, float& out) { ReadScalar(name, out); }
void CatalogueReader::Object::Read(std::string_view name, std::string& out) { ReadScalar(name, out); }
void CatalogueReader::Object::Read(std::string_view name, engine::TemplateRef& out) { ReadScalar(name, out); }
void CatalogueReader::Object::Read(std::string_view name, std::vector<bool>& out) { ReadList(name, out); }
void CatalogueReader::Object::Read(std::string_view name, std::vector<int>& out) { ReadList(name, out); }
void CatalogueReader::Object::Read(std::string_view name, std::vector<std::string>& out) {
    ReadList(name, out);
}

// The result is a position in names, which ReadEnum casts to the enumeration, so names must follow
// the enumerator values from 0 without gaps. With {"Left", "Right"}, both "Right" and 1 give 1,
// while "Up" and 2 are reported and give nullopt, which leaves the caller's field unchanged.
std::optional<int> CatalogueReader::Object::ReadEnumValue(std::string_view name,
                                                          std::span<const std::string_view> names) {
    const json* value = Find(name);
    if (!value) return std::nullopt;
    if (value->is_string()) {
        auto it = std::find(names.begin(), names.end(), value->get<std::string>());
        if (it != names.end()) return static_cast<int>(it - names.begin());
    } else if (int number = 0; ConvertValue(*value, number)) {
        if (number >= 0 && static_cast<size_t>(number) < names.size()) return number;
    }
    reader_.Report(FieldPath(name), EnumExpectation(names));
    return std::nullopt;
}

void CatalogueReader::Object::ReadObject(std::string_view name, const ReadFields& read) {
    if (const json* value = Find(name)) reader_.ReadRecord(*value, FieldPath(name), read);
}

void CatalogueReader::Object::ReportUnknownFields() const {
    // Looks at this object's own keys only; nested records are checked by their own ReadRecord
    // call.
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (std::find(known_.begin(), known_.end(), it.key()) == known_.end())
            reader_.Report(FieldPath(it.key()), "unknown field");
    }
}

void CheckCatalogueIndex(const CatalogueReader& reader, const std::string& path, int value, size_t listSize,
                         std::string_view listName) {
    // A list of 3 accepts 0 to 2, so -1 and 3 are reported; with an empty list even the default
    // index 0 is reported.
    if (value >= 0 && static_cast<size_t>(value) < listSize) return;
    reader.Report(path, std::to_string(value) + " is not a position in " + std::string(listName) + " (" +
                            std::to_string(listSize) + " entries)");
}
