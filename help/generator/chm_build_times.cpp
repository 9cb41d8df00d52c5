#include "help/generator/chm_build_times.h"

#include <fstream>
#include <iterator>
#include <string_view>

#include "help/reader/chm_archive.h"

namespace brisko::help {
namespace {

// The header: "ITSF", then version, header length and an unknown word, then
// the compile time (4 bytes) at this offset.
constexpr std::size_t kHeaderTimeOffset = 0x10;
constexpr std::size_t kHeaderTimeLength = 4;
// #SYSTEM: a version word, then entries of a 16-bit code, a 16-bit length and
// that many bytes; code 10 holds the compile time.
constexpr std::size_t kSystemVersionLength = 4;
constexpr unsigned kSystemTimeCode = 10;

unsigned ReadWord16(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8);
}

} // namespace

std::optional<std::string> ClearCompileTimes(const std::string& path) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof())
            return "cannot read " + path;
    }
    const std::optional<ChmObjects> objects = ReadChmObjects(bytes);
    if (!objects || bytes.size() < kHeaderTimeOffset + kHeaderTimeLength)
        return path + " is not a help file";
    // chmcmd stores #SYSTEM uncompressed: its bytes stand in the file as they
    // are, once.
    const auto found = objects->find("/#system");
    if (found == objects->end() || found->second.size() < kSystemVersionLength)
        return path + " has no #SYSTEM object";
    const std::size_t offset = bytes.find(found->second);
    if (offset == std::string::npos || bytes.find(found->second, offset + 1) != std::string::npos)
        return path + " does not hold its #SYSTEM object uncompressed, once";
    bytes.replace(kHeaderTimeOffset, kHeaderTimeLength, kHeaderTimeLength, '\0');

    const std::size_t end = offset + found->second.size();
    for (std::size_t at = offset + kSystemVersionLength; at + 4 <= end;) {
        const unsigned code = ReadWord16(bytes, at);
        const std::size_t length = ReadWord16(bytes, at + 2);
        at += 4;
        if (length > end - at)
            return "an entry of #SYSTEM runs past its end in " + path;
        if (code == kSystemTimeCode)
            bytes.replace(at, length, length, '\0');
        at += length;
    }

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out)
        return "cannot write " + path;
    return std::nullopt;
}

} // namespace brisko::help
