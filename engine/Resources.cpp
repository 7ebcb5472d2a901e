/*
 * Finds, reads and caches the packaged content. A resource path passes the name check, then its
 * text comes from the provider if one is set or else from a file under the root, and the parsed
 * result is cached by path. The root, the provider and the cache are shared by the whole process
 * and created on first use, with no locking.
 */
#include "engine/Resources.h"
#include "engine/ContentJson.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/ContentCaches.h"
#include "engine/Log.h"

namespace engine {
namespace {
std::string& RootStorage() {
    static std::string root = [] {
        const char* env = std::getenv("KESTRO_CONTENT");
        return std::string(env && *env ? env : "content");
    }();
    return root;
}
ResourceProvider& Provider() {
    static ResourceProvider provider;
    return provider;
}
// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, nlohmann::json, std::less<>>& Cache() {
    static std::map<std::string, nlohmann::json, std::less<>> cache;
    return cache;
}
}  // namespace

const std::string& Content::Root() { return RootStorage(); }
// Cached content is keyed by name and not by root, so entries from the old folder must not outlive
// the change.
void Content::SetRoot(std::string root) {
    RootStorage() = std::move(root);
    ResetContentCaches();
}

// Checks the name part by part: "a//b" fails on its empty part and "a/../b" on "..". The second
// character may not be ':' because that would be a drive prefix.
bool Content::IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// An empty file gives an empty string, while a file that cannot be opened gives no value.
std::optional<std::string> ReadTextFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::nullopt;  // it opens, and reads as empty
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string Resources::FilePath(std::string_view path) {
    if (!Content::IsSafeRelativeName(path)) return "";
    return Content::Root() + "/resources/" + std::string(path) + ".json";
}

// Only successes are cached, so a failed path is tried and logged again on the next call. The
// caller gets its own copy of the JSON.
std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    if (!Content::IsSafeRelativeName(path)) {
        Log::Error("resource path \"" + std::string(path) +
                   "\" is refused: it is not a plain name inside the content");
        return std::nullopt;
    }
    std::optional<std::string> text = Provider() ? Provider()(path) : ReadTextFile(FilePath(path));
    if (!text) {
        Log::Error("resource \"" + std::string(path) + "\" was not found");
        return std::nullopt;
    }
    std::string error;
    std::optional<nlohmann::json> json = ParseContentJson(*text, error);
    if (!json) {
        Log::Error("resource \"" + std::string(path) + "\": " + error);
        return std::nullopt;
    }
    cache.emplace(std::string(path), *json);
    return json;
}

// Results from the former provider would otherwise still be served.
void Resources::SetProvider(ResourceProvider provider) {
    Provider() = std::move(provider);
    ClearCaches();
}
void Resources::ClearCaches() { Cache().clear(); }

}  // namespace engine
