// Writes small sound files for tests: real 16-bit PCM WAV, and Ogg pages carrying only what a header
// reader needs (the Vorbis identification header and a last page with the sample count).
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace SoundFiles {

inline void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

inline void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

inline void Save(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A 440 Hz tone; with streamed, the data chunk's size is left open as recorders do.
inline void WriteWav(const std::filesystem::path& file, int rate, int channels, int frames,
                     bool streamed = false) {
    std::vector<unsigned char> out{'R', 'I', 'F', 'F'};
    const auto dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'L', 'I', 'S', 'T'});
    // An unrelated chunk of odd length first, padded as the format asks.
    Put32(out, 3);
    out.insert(out.end(), {'a', 'b', 'c', 0});
    out.insert(out.end(), {'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, streamed ? 0xFFFFFFFFu : dataBytes);
    for (int frame = 0; frame < frames; ++frame) {
        const auto sample = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * frame / rate));
        for (int c = 0; c < channels; ++c) Put16(out, static_cast<std::uint16_t>(sample));
    }
    Save(file, out);
}

inline void PutOggPage(std::vector<unsigned char>& out, std::uint8_t type, std::int64_t granule,
                       std::uint32_t serial, std::uint32_t sequence,
                       const std::vector<unsigned char>& packet) {
    out.insert(out.end(), {'O', 'g', 'g', 'S', 0, type});
    Put32(out, static_cast<std::uint32_t>(granule));
    Put32(out, static_cast<std::uint32_t>(static_cast<std::uint64_t>(granule) >> 32));
    Put32(out, serial);
    Put32(out, sequence);
    Put32(out, 0);
    out.push_back(1);
    out.push_back(static_cast<unsigned char>(packet.size()));
    out.insert(out.end(), packet.begin(), packet.end());
}

inline void WriteOggVorbis(const std::filesystem::path& file, int rate, int channels, std::int64_t frames) {
    std::vector<unsigned char> identification{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0};
    identification.push_back(static_cast<unsigned char>(channels));
    Put32(identification, static_cast<std::uint32_t>(rate));
    identification.resize(30, 0);
    std::vector<unsigned char> out;
    PutOggPage(out, 2, 0, 77, 0, identification);
    PutOggPage(out, 0, frames / 2, 77, 1, std::vector<unsigned char>(200, 0x55));
    // A page of another stream after ours must not be taken for our last one.
    PutOggPage(out, 4, frames, 77, 2, std::vector<unsigned char>(20, 0x55));
    PutOggPage(out, 4, 999999, 78, 0, std::vector<unsigned char>(20, 0x55));
    Save(file, out);
}

}  // namespace SoundFiles
