/*
 * Turns sound names into small numbers and measures how long each file plays. AudioClip::Find
 * looks a name up in a shared library, or else finds its file, reads the length from the headers
 * and adds an entry; the clip's id is the index of that entry. The field codec goes through Find
 * too, so reading a field already loads the clip's details.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <vector>

#include "engine/Contract.h"
#include "engine/Resources.h"

namespace engine {
namespace {
struct Library {
    std::vector<ClipInfo> clips;
    std::map<std::string, int, std::less<>> byName;
};
Library& L() {
    static Library library;
    return library;
}

// Bytes are joined by hand, lowest first, so the result does not depend on the machine's byte
// order. The top byte is widened to unsigned before the shift to keep it out of the sign bit of an
// int.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint64_t Le64(const unsigned char* p) { return Le32(p) | (uint64_t(Le32(p + 4)) << 32); }

float WavLength(std::ifstream& in) {
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) ||
        std::string(reinterpret_cast<char*>(header), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(header) + 8, 4) != "WAVE")
        return 0;
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    // Walks the chunks until "data"; "fmt " has to come before it, or the byte rate is still 0 and
    // the length is unknown. With 176400 data bytes at 88200 bytes per second the result is 2
    // seconds.
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::string id(reinterpret_cast<char*>(chunk), 4);
        const uint32_t size = Le32(chunk + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            byteRate = Le32(fmt + 8);
            // 16 bytes of the chunk are already read. RIFF pads chunks of odd size with one byte,
            // which the size does not include.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

/// Sample rate from the identification header, sample count from the last page's position.
float OggLength(std::ifstream& in) {
    std::vector<unsigned char> head(64);
    if (!in.read(reinterpret_cast<char*>(head.data()), 64) ||
        std::string(head.begin(), head.begin() + 4) != "OggS")
        return 0;
    const size_t segments = head[26];
    // An Ogg page header takes 27 bytes plus one byte per segment, and the first packet follows
    // it.
    const size_t packet = 27 + segments;
    if (packet + 16 > head.size() || head[packet] != 1 ||
        std::string(head.begin() + packet + 1, head.begin() + packet + 7) != "vorbis")
        return 0;
    // The rate follows the type byte, "vorbis", a 4-byte version and a channel byte: 1 + 6 + 4 + 1
    // = 12.
    const uint32_t rate = Le32(&head[packet + 12]);
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // An Ogg page is smaller than 64 KiB, so the start of the last page lies within this tail.
    const std::streamoff tail = std::min<std::streamoff>(size, 65536);
    std::vector<unsigned char> end(static_cast<size_t>(tail));
    in.seekg(size - tail);
    if (!rate || !in.read(reinterpret_cast<char*>(end.data()), tail)) return 0;
    // Searches backwards so that the last page is met first. Starting 14 bytes before the end
    // keeps the 8-byte position at offset 6 inside the buffer.
    for (size_t i = end.size() >= 14 ? end.size() - 14 : 0; i-- > 0;)
        if (end[i] == 'O' && end[i + 1] == 'g' && end[i + 2] == 'g' && end[i + 3] == 'S')
            return static_cast<float>(Le64(&end[i + 6])) / static_cast<float>(rate);
    return 0;
}
}  // namespace

float ReadSoundLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0;
    char magic[4];
    if (!in.read(magic, 4)) return 0;
    in.seekg(0);
    if (std::string(magic, 4) == "RIFF") return WavLength(in);
    if (std::string(magic, 4) == "OggS") return OggLength(in);
    return 0;
}

AudioClip AudioClip::Find(std::string_view name, std::string* error) {
    Library& l = L();
    AudioClip clip;
    clip.name = std::string(name);
    if (auto it = l.byName.find(name); it != l.byName.end()) {
        clip.id = it->second;
        return clip;
    }
    // Checked before the name becomes part of a path. Names already in the library passed this
    // check when they were added.
    if (!Content::IsSafeRelativeName(name)) {
        if (error) *error = "sound name \"" + clip.name + "\" is not a plain name inside content/sounds";
        return clip;
    }
    // With both files present, the .wav wins. A name that is not found is not remembered, so the
    // next Find tries the disk again.
    for (const char* ext : {".wav", ".ogg"}) {
        std::string file = Content::Root() + "/sounds/" + clip.name + ext;
        if (!std::ifstream(file, std::ios::binary)) continue;
        l.clips.push_back({clip.name, file, ReadSoundLength(file)});
        clip.id = static_cast<int>(l.clips.size()) - 1;
        l.byName.emplace(clip.name, clip.id);
        return clip;
    }
    if (error) *error = "no sound file sounds/" + clip.name + ".wav or .ogg";
    return clip;
}

// Adding a clip can move the vector's elements, so don't hold the returned reference across a
// Find.
const ClipInfo& AudioClips::Get(int id) { return At(L().clips, id, "clip number"); }
// Numbering starts again at 0 afterwards, so ids handed out earlier no longer match.
void AudioClips::ClearCaches() { L() = Library{}; }

bool FieldCodec<AudioClip>::Read(const nlohmann::json& j, AudioClip& v, FieldContext&, std::string& err) {
    if (!j.is_string()) return err = "expected a sound name", false;
    v = AudioClip{};
    // An empty name is valid and means no clip; an unknown name fails the read.
    if (j.get<std::string>().empty()) return true;
    v = AudioClip::Find(j.get<std::string>(), &err);
    return v.id >= 0;
}

}  // namespace engine
