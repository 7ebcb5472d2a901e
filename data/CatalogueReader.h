#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Template.h"

/// Strict reading of one catalogue file. Every field must be present with its type and no
/// other field may appear. Each problem is logged as an error "<file>: <field path>: <problem>"
/// and the field keeps the default it already holds, so the game carries on.
class CatalogueReader {
  public:
    class Object;
    using ReadFields = std::function<void(Object&)>;

    /// Loads the resource ("Data/WeaponFactory"); a missing or broken file is reported once.
    explicit CatalogueReader(std::string_view resourcePath);

    bool loaded() const { return root_.has_value(); }
    /// Loaded, and nothing reported so far.
    bool clean() const { return loaded() && problems_ == 0; }
    const std::string& file() const { return file_; }

    /// Reads the top-level object of the file; nothing happens when the file is missing.
    void ReadRoot(const ReadFields& read);
    /// Reads a record held in `value`, with the field path `path` ("weaponsData[2]").
    void ReadRecord(const nlohmann::json& value, const std::string& path, const ReadFields& read) const;

    /// Logs "<file>: <path>: <problem>".
    void Report(std::string_view path, std::string_view problem) const;

    /// The fields of one JSON object under a path.
    class Object {
      public:
        Object(const CatalogueReader& reader, const nlohmann::json& object, std::string path);

        void Read(std::string_view name, bool& out);
        void Read(std::string_view name, int& out);
        void Read(std::string_view name, float& out);
        void Read(std::string_view name, std::string& out);
        void Read(std::string_view name, engine::TemplateRef& out);
        /// Lists of plain values; an element of the wrong type is reported and gets the
        /// element default, so positions stay stable.
        void Read(std::string_view name, std::vector<bool>& out);
        void Read(std::string_view name, std::vector<int>& out);
        void Read(std::string_view name, std::vector<std::string>& out);

        /// An enumeration written as its name or its number.
        template <typename Enum>
        void ReadEnum(std::string_view name, Enum& out, std::span<const std::string_view> names) {
            if (auto value = ReadEnumValue(name, names)) out = static_cast<Enum>(*value);
        }

        /// A nested record.
        void ReadObject(std::string_view name, const ReadFields& read);

        /// A list of records; `read(object, record)` fills one default-made record.
        template <typename Record, typename ReadRecordFields>
        void ReadRecords(std::string_view name, std::vector<Record>& out, ReadRecordFields read) {
            const nlohmann::json* list = FindList(name);
            if (!list) return;
            std::vector<Record> records;
            records.reserve(list->size());
            for (size_t i = 0; i < list->size(); ++i) {
                Record& record = records.emplace_back();
                reader_.ReadRecord((*list)[i], ElementPath(name, i),
                                   [&](Object& fields) { read(fields, record); });
            }
            out = std::move(records);
        }

        /// Reports every field of the object that no Read asked for.
        void ReportUnknownFields() const;

        const std::string& path() const { return path_; }
        std::string FieldPath(std::string_view name) const;
        std::string ElementPath(std::string_view name, size_t index) const;

      private:
        const nlohmann::json* Find(std::string_view name);
        const nlohmann::json* FindList(std::string_view name);
        std::optional<int> ReadEnumValue(std::string_view name, std::span<const std::string_view> names);
        template <typename T>
        void ReadScalar(std::string_view name, T& out);
        template <typename T>
        void ReadList(std::string_view name, std::vector<T>& out);

        const CatalogueReader& reader_;
        const nlohmann::json& object_;
        std::string path_;
        std::vector<std::string> known_;
    };

  private:
    std::string file_;
    mutable int problems_ = 0;
    std::optional<nlohmann::json> root_;
};

/// Content checks made after reading: an index field that points outside its list.
/// The value is kept (every use is checked) but the designer is told at load.
void CheckCatalogueIndex(const CatalogueReader& reader, const std::string& path, int value, size_t listSize,
                         std::string_view listName);

/// A list that must run parallel to another: reported and padded or cut to `size`,
/// so that reads by position stay inside the list.
template <typename T>
void MatchCatalogueListLength(const CatalogueReader& reader, std::string_view name, std::vector<T>& list,
                              size_t size, std::string_view otherName) {
    if (list.size() == size) return;
    reader.Report(name, "has " + std::to_string(list.size()) + " entries but " + std::string(otherName) +
                            " has " + std::to_string(size) + "; the list is made to match");
    list.resize(size);
}
