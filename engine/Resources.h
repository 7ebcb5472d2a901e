#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Where the game's packaged data lives: scenes, templates, read-only resources, sprites, sounds.
class Content {
  public:
    /// The content folder (default: $KESTRO_CONTENT, else "content").
    static const std::string& Root();
    static void SetRoot(std::string root);
    /// True for a name that may be used inside the content folder: not empty, no path
    /// separator other than '/', no "..", no absolute prefix, no NUL, no backslash.
    static bool IsSafeRelativeName(std::string_view name);
};

/// Reads packaged read-only text by resource path ("Data/LevelsManager" is
/// content/resources/Data/LevelsManager.json). Tests swap the provider.
using ResourceProvider = std::function<std::optional<std::string>(std::string_view path)>;

class Resources {
  public:
    /// The JSON of a read-only resource, or empty (with an error naming the path) when it
    /// is missing, unsafe or not valid JSON. Results are cached until ClearCaches().
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    /// The file a resource path resolves to inside the content root ("" when unsafe).
    static std::string FilePath(std::string_view path);
    static void SetProvider(ResourceProvider provider);  ///< empty: read from the content folder
    static void ClearCaches();
};

std::optional<std::string> ReadTextFile(const std::string& path);

}  // namespace engine
