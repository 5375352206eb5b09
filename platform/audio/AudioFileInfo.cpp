// Sound file headers.
#include "platform/audio/AudioFileInfo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace Engine {
namespace {

// Works out sample rate, channel count and length from a sound file's headers, without decoding.
// Read checks the first bytes and passes the open stream to ReadWav, which walks the chunks, or to
// ReadOgg, which reads the first page and then searches the end of the file for the last one. Both
// fetch bytes by absolute offset through ReadAt and assemble numbers with the little-endian
// helpers. A failure returns no info and puts the reason in problem.
std::uint32_t Le32(const unsigned char* p) {
    // Widened before shifting, since a byte would otherwise promote to signed int and a shift by
    // 24 could reach the sign bit. Bytes 44 AC 00 00 in hex give 44100.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::int64_t Le64(const unsigned char* p) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(Le32(p)) |
                                     static_cast<std::uint64_t>(Le32(p + 4)) << 32);
}

bool ReadAt(std::ifstream& in, std::uint64_t offset, unsigned char* into, std::size_t count) {
    // A short read leaves the fail bit set, which would make the next seek fail; clearing it keeps
    // each call independent of the one before.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in.gcount()) == count;
}

std::optional<AudioFileInfo> ReadWav(std::ifstream& in, std::uint64_t size, std::string& problem) {
    std::uint64_t offset = 12;
    std::optional<AudioFileInfo> info;
    std::uint16_t blockAlign = 0;
    for (;;) {
        std::array<unsigned char, 8> header{};
        // A failed header read is the normal way out of the loop when the chunks run out.
        if (!ReadAt(in, offset, header.data(), header.size())) break;
        const std::uint64_t length = Le32(header.data() + 4);
        const std::uint64_t body = offset + header.size();
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> format{};
            if (length < format.size() || !ReadAt(in, body, format.data(), format.size())) {
                problem = "its format chunk is cut short";
                return std::nullopt;
            }
            info = AudioFileInfo{static_cast<int>(Le32(format.data() + 4)), Le16(format.data() + 2), 0};
            blockAlign = Le16(format.data() + 12);
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            // The format chunk has to come first: blockAlign divides the data size below, and a
            // rate above the int range shows up here as negative.
            if (!info || blockAlign == 0 || info->frequency <= 0) {
                problem = "it has no usable format chunk before its data";
                return std::nullopt;
            }
            // Streamed files leave the length open; the data then runs to the end of the file.
            const std::uint64_t bytes = std::min(length, size - body);
            // One block holds a sample for every channel, so 176400 bytes with a blockAlign of 4
            // make 44100 frames. The subtraction cannot wrap, because the header ending at body
            // was read from the file.
            info->frames = static_cast<std::int64_t>(bytes / blockAlign);
            return info;
        }
        // Chunks are padded to an even size and the length leaves the pad byte out: a body at 44
        // with length 5 puts the next header at 50.
        offset = body + length + (length % 2);
    }
    problem = "it has no data chunk";
    return std::nullopt;
}

std::optional<AudioFileInfo> ReadOgg(std::ifstream& in, std::uint64_t size, std::string& problem) {
    std::array<unsigned char, 27 + 255> page{};
    // Byte 26 counts the entries of the segment table that follows the fixed 27 bytes, so it must
    // be read first; the packet data starts after that table.
    if (!ReadAt(in, 0, page.data(), 27) || !ReadAt(in, 27, page.data() + 27, page[26])) {
        problem = "its first page is cut short";
        return std::nullopt;
    }
    const std::uint32_t serial = Le32(page.data() + 14);
    std::array<unsigned char, 16> identification{};
    if (!ReadAt(in, 27 + page[26], identification.data(), identification.size()) || identification[0] != 1 ||
        std::memcmp(identification.data() + 1, "vorbis", 6) != 0) {
        problem = "it is not an Ogg Vorbis stream";
        return std::nullopt;
    }
    AudioFileInfo info{static_cast<int>(Le32(identification.data() + 12)), identification[11], 0};
    if (info.frequency <= 0) {
        problem = "its sample rate is 0";
        return std::nullopt;
    }
    // The last page of the stream carries the number of samples in its granule position.
    constexpr std::uint64_t LARGEST_PAGE = 65307;
    // The last page fits within this many bytes of the end, so a long file needs just its tail in
    // memory; a shorter file is read whole.
    const std::uint64_t tailStart = size > LARGEST_PAGE ? size - LARGEST_PAGE : 0;
    std::vector<unsigned char> tail(size - tailStart);
    if (!ReadAt(in, tailStart, tail.data(), tail.size())) {
        problem = "it could not be read to its end";
        return std::nullopt;
    }
    // Searches backwards so that the first match is the last page. A 100-byte tail starts at 73,
    // the last place where a 27-byte page header still fits; a tail under 27 bytes skips the loop.
    // The serial must match so that another stream's page is not taken.
    for (std::size_t at = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; at-- > 0;) {
        if (std::memcmp(tail.data() + at, "OggS", 4) == 0 && Le32(tail.data() + at + 14) == serial) {
            // The position is signed, and a negative one counts as no samples.
            info.frames = std::max<std::int64_t>(0, Le64(tail.data() + at + 6));
            return info;
        }
    }
    problem = "its last page is missing";
    return std::nullopt;
}

}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "it cannot be opened";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(in.tellg());
    std::array<unsigned char, 12> magic{};
    if (!ReadAt(in, 0, magic.data(), magic.size())) {
        problem = "it is too short for a sound file";
        return std::nullopt;
    }
    if (std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(magic.data() + 8, "WAVE", 4) == 0) {
        return ReadWav(in, size, problem);
    }
    if (std::memcmp(magic.data(), "OggS", 4) == 0) return ReadOgg(in, size, problem);
    problem = "it is neither WAV nor Ogg";
    return std::nullopt;
}

}  // namespace Engine
