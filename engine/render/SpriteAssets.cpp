/*
 * Turns sprite names into small integers, so that files are read on a name's first use and drawing
 * works with numbers. Find splits "sheet#frame", has FindTexture read the picture's size from its
 * PNG header, applies the optional JSON beside it and appends the result to a vector, whose index
 * is the number returned. All of this sits in one process-wide Store, which also remembers
 * failures. Numbers stay valid until ClearCaches swaps the Store and raises the generation.
 */
#include "engine/render/SpriteAssets.h"
#include "engine/ContentJson.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Contract.h"
#include "engine/Resources.h"

namespace engine {
namespace {
using nlohmann::json;

// Positions in textures and sprites are the numbers handed out, so entries are not reordered or
// removed one by one. Growth can move them in memory, so keep the number, not a reference, across
// a lookup of a new name.
struct Store {
    std::vector<TextureInfo> textures;
    std::vector<SpriteInfo> sprites;
    std::map<std::string, int, std::less<>> spriteByName;  // -1 remembers a failure
    std::map<std::string, std::string, std::less<>> failures;
    std::map<std::string, int, std::less<>> textureByName;
    std::map<std::string, json, std::less<>> sheets;  // parsed sheet files ("null" when absent)
    uint32_t generation = 1;
};
Store& S() {
    static Store store;
    return store;
}

std::string SpritesDir() { return Content::Root() + "/sprites/"; }

/// The optional JSON next to a picture: pixels per unit, pivot and frames.
const json& SheetData(const std::string& picture, std::string& error) {
    auto& sheets = S().sheets;
    if (auto it = sheets.find(picture); it != sheets.end()) return it->second;
    json data = nullptr;
    if (auto text = ReadTextFile(SpritesDir() + picture + ".json")) {
        std::string problem;
        data = ParseContentJson(*text, problem).value_or(json());
        if (!problem.empty()) {
            error = "sprites/" + picture + ".json: " + problem;
            data = nullptr;
        } else if (!data.is_object()) {
            error = "sprites/" + picture + ".json is not a JSON object";
            data = nullptr;
        }
    }
    // A std::map leaves its nodes in place, so the returned reference stays good as more sheets
    // are added.
    return sheets.emplace(picture, std::move(data)).first->second;
}

// Sizes, pivots and frames of pictures: finite and far within what drawing converts to whole pixels.
bool ReadNumber(const json& j, float& out) {
    constexpr double kLargest = 1 << 24;
    // Written as a negated <= so that NaN, for which the comparison is false, is refused too. The
    // limit is 16777216, up to which a float holds every whole number exactly.
    if (!j.is_number() || !(std::fabs(j.get<double>()) <= kLargest)) return false;
    out = j.get<float>();
    return true;
}

bool ReadVec2(const json& j, Vec2& out) {
    Vec2 v;
    if (!j.is_array() || j.size() != 2 || !ReadNumber(j[0], v.x) || !ReadNumber(j[1], v.y)) return false;
    // Written only once both numbers are good, so a bad pivot leaves the caller's earlier value in
    // place.
    out = v;
    return true;
}

bool ReadFrameRect(const json& frame, Rect& r) {
    const json* rect = frame.is_object() && frame.contains("rect") ? &frame["rect"] : nullptr;
    if (!rect || !rect->is_array() || rect->size() != 4) return false;
    Rect read;
    if (!ReadNumber((*rect)[0], read.x) || !ReadNumber((*rect)[1], read.y) ||
        !ReadNumber((*rect)[2], read.width) || !ReadNumber((*rect)[3], read.height))
        return false;
    r = read;
    return r.width > 0 && r.height > 0;
}

bool ReadCellSize(const json& grid, const char* key, int& out) {
    const json* v = grid.contains(key) ? &grid[key] : nullptr;
    // A size written as 32.0 is a float to the parser and is refused.
    if (!v || !v->is_number_integer() || v->get<long long>() <= 0 || v->get<long long>() > (1 << 24))
        return false;
    out = v->get<int>();
    return true;
}

/// A frame of a grid sheet: "grid": {"cellWidth": 32, "cellHeight": 32}, frames numbered row by row.
bool GridFrame(const json& sheet, const TextureInfo& tex, std::string_view frame, Rect& r) {
    if (!sheet.contains("grid") || !sheet["grid"].is_object()) return false;
    const json& g = sheet["grid"];
    int cw = 0, ch = 0;
    if (!ReadCellSize(g, "cellWidth", cw) || !ReadCellSize(g, "cellHeight", ch)) return false;
    long long index = 0;
    // The end must reach the last character, so "3" passes while "3a" does not; from_chars itself
    // takes no leading space or plus sign.
    const auto [end, problem] = std::from_chars(frame.data(), frame.data() + frame.size(), index);
    if (frame.empty() || problem != std::errc() || end != frame.data() + frame.size() || index < 0)
        return false;
    // Only whole cells count: a 100 by 64 picture with 32 by 32 cells has 3 columns and 2 rows, so
    // frames 0 to 5. Frame 4 starts at x 32, y 32, and the rightmost 4 pixels belong to no frame.
    const long long columns = tex.width / cw, rows = tex.height / ch;
    if (columns <= 0 || index >= columns * rows) return false;
    r = {static_cast<float>(index % columns * cw), static_cast<float>(index / columns * ch),
         static_cast<float>(cw), static_cast<float>(ch)};
    return true;
}

int MakeSprite(std::string_view name, std::string& error) {
    const size_t hash = name.find('#');
    const std::string picture(name.substr(0, hash));
    const int texture = SpriteAssets::FindTexture(picture, &error);
    if (texture < 0) return -1;
    // No texture is added further down, so this reference into the vector holds for the rest of
    // the function.
    const TextureInfo& tex = S().textures[texture];
    const json& sheet = SheetData(picture, error);
    if (!error.empty()) return -1;
    SpriteInfo info;
    info.name = std::string(name);
    info.texture = texture;
    info.pixels = {0, 0, static_cast<float>(tex.width), static_cast<float>(tex.height)};
    if (sheet.is_object()) {
        float perUnit = 0;
        // worldSize() divides by this value, so zero, negative and tiny numbers are passed over
        // and the default of 100 stays.
        if (sheet.contains("pixelsPerUnit") && ReadNumber(sheet["pixelsPerUnit"], perUnit) &&
            perUnit >= 1e-3f)
            info.pixelsPerUnit = perUnit;
        if (sheet.contains("pivot")) ReadVec2(sheet["pivot"], info.pivot);
    }
    if (hash != std::string_view::npos) {
        const std::string frame(name.substr(hash + 1));
        const json* frames = sheet.is_object() && sheet.contains("frames") ? &sheet["frames"] : nullptr;
        // A named frame wins over the grid, so one sheet may name some frames and number the rest.
        // A frame's own pivot replaces the sheet's.
        if (frames && frames->is_object() && frames->contains(frame)) {
            const json& f = (*frames)[frame];
            if (!ReadFrameRect(f, info.pixels)) {
                error = "sprites/" + picture + ".json: frame \"" + frame +
                        "\": expected \"rect\": [x, y, width, height]";
                return -1;
            }
            if (f.contains("pivot")) ReadVec2(f["pivot"], info.pivot);
        } else if (!GridFrame(sheet, tex, frame, info.pixels)) {
            error = "sprites/" + picture + ".json has no frame \"" + frame + "\"";
            return -1;
        }
    }
    S().sprites.push_back(std::move(info));
    return static_cast<int>(S().sprites.size()) - 1;
}
}  // namespace

bool ReadPngSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes cover the signature (8), the length and type of the IHDR chunk (8), and the width
    // and height (8).
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != kSignature[i]) return false;
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
    // PNG stores numbers with the high byte first: bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
    auto be32 = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

int SpriteAssets::Find(std::string_view name, std::string* error) {
    Store& s = S();
    if (auto it = s.spriteByName.find(name); it != s.spriteByName.end()) {
        if (it->second < 0 && error) *error = s.failures[std::string(name)];
        return it->second;
    }
    std::string problem;
    int id = MakeSprite(name, problem);
    // Failures are stored as well, so a bad name is not tried again, and a picture added later is
    // found only after ClearCaches.
    s.spriteByName.emplace(std::string(name), id);
    if (id < 0) {
        s.failures[std::string(name)] = problem;
        if (error) *error = problem;
    }
    return id;
}

const SpriteInfo& SpriteAssets::Get(int sprite) { return At(S().sprites, sprite, "sprite number"); }

int SpriteAssets::FindTexture(std::string_view name, std::string* error) {
    Store& s = S();
    if (auto it = s.textureByName.find(name); it != s.textureByName.end()) {
        if (it->second < 0 && error) *error = "no picture sprites/" + std::string(name) + ".png";
        return it->second;
    }
    int id = -1;
    TextureInfo tex;
    tex.name = std::string(name);
    tex.file = SpritesDir() + tex.name + ".png";
    // The name is checked before the file is opened, so a refused name causes no disk access.
    if (!Content::IsSafeRelativeName(name)) {
        if (error)
            *error = "sprite name \"" + std::string(name) + "\" is not a plain name inside content/sprites";
    } else if (!ReadPngSize(tex.file, tex.width, tex.height)) {
        if (error) *error = "no picture sprites/" + std::string(name) + ".png";
    } else {
        s.textures.push_back(std::move(tex));
        id = static_cast<int>(s.textures.size()) - 1;
    }
    s.textureByName.emplace(std::string(name), id);
    return id;
}

const TextureInfo& SpriteAssets::Texture(int texture) { return At(S().textures, texture, "texture number"); }
int SpriteAssets::textureCount() { return static_cast<int>(S().textures.size()); }

void SpriteAssets::ClearCaches() {
    // Taken before the Store is replaced: a fresh one starts again at 1, and a front end comparing
    // generations could miss the change.
    uint32_t next = S().generation + 1;
    S() = Store{};
    S().generation = next;
}
uint32_t SpriteAssets::generation() { return S().generation; }

}  // namespace engine
