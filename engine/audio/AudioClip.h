#pragma once
#include <string>
#include <string_view>

#include "engine/Fields.h"

namespace engine {

/// A sound under content/sounds/: "jump" names jump.wav or jump.ogg. Designer fields of
/// this type are checked when the scene loads.
struct AudioClip {
    std::string name;
    int id = -1;  ///< number in AudioClips, -1 for none
    bool empty() const { return id < 0; }
    explicit operator bool() const { return id >= 0; }
    bool operator==(const AudioClip& o) const { return id == o.id && name == o.name; }

    /// The clip of that name, or an empty one with `error` set.
    static AudioClip Find(std::string_view name, std::string* error = nullptr);
};

struct ClipInfo {
    std::string name;
    std::string file;
    float length = 0;  ///< seconds; 0 when the file header could not tell
};

/// Every clip used so far, by number.
class AudioClips {
  public:
    static const ClipInfo& Get(int id);
    static void ClearCaches();
};

/// Length in seconds of a PCM WAV or an Ogg Vorbis file from its headers; 0 when unknown.
float ReadSoundLength(const std::string& file);

template <>
struct FieldCodec<AudioClip> {
    static const char* Kind() { return "clip"; }
    static bool Read(const nlohmann::json& j, AudioClip& v, FieldContext&, std::string& err);
    static nlohmann::json Write(const AudioClip& v) { return v.name; }
};

}  // namespace engine
