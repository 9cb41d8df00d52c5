#include "help/reader/html_help_file.h"

#include <chm_lib.h>

#include <algorithm>

namespace brisko::help {
namespace {

uint32_t ReadLittleEndian32(std::string_view bytes, std::size_t offset) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

uint16_t ReadLittleEndian16(std::string_view bytes, std::size_t offset) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                 (static_cast<unsigned char>(bytes[offset + 1]) << 8));
}

// The text up to the first zero byte.
std::string ZeroTerminated(std::string_view bytes) { return std::string(bytes.substr(0, bytes.find('\0'))); }

std::string WithLeadingSlash(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || path.front() != '/')
        path.insert(path.begin(), '/');
    return path;
}

} // namespace

std::string ObjectPathOfLink(std::string_view strLink) {
    if (const auto separator = strLink.find("::"); separator != std::string_view::npos)
        strLink.remove_prefix(separator + 2);
    return WithLeadingSlash(std::string(strLink));
}

HtmlHelpFile::~HtmlHelpFile() { Close(); }

bool HtmlHelpFile::Open(const std::string& strPath) {
    Close();
    m_file = chm_open(strPath.c_str());
    if (m_file == nullptr)
        return false;
    ReadSystem();
    ReadContextMap();
    return true;
}

void HtmlHelpFile::Close() {
    if (m_file != nullptr)
        chm_close(m_file);
    m_file = nullptr;
    m_contextMap.clear();
    m_contentsFile.clear();
    m_indexFile.clear();
    m_defaultTopic.clear();
    m_title.clear();
}

std::optional<std::string> HtmlHelpFile::Read(std::string_view strObject) const {
    if (m_file == nullptr)
        return std::nullopt;
    const std::string path = WithLeadingSlash(std::string(strObject));
    chmUnitInfo info{};
    if (chm_resolve_object(m_file, path.c_str(), &info) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // A damaged file may claim any length; no topic of a help file comes near this.
    constexpr LONGUINT64 kLargestObject = 64ull << 20;
    if (info.length > kLargestObject)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(info.length), '\0');
    if (info.length == 0)
        return bytes;
    const LONGINT64 read = chm_retrieve_object(m_file, &info, reinterpret_cast<unsigned char*>(bytes.data()),
                                               0, static_cast<LONGINT64>(info.length));
    if (read <= 0)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(read));
    return bytes;
}

bool HtmlHelpFile::Contains(std::string_view strObject) const {
    if (m_file == nullptr)
        return false;
    const std::string path = WithLeadingSlash(std::string(strObject));
    chmUnitInfo info{};
    return chm_resolve_object(m_file, path.c_str(), &info) == CHM_RESOLVE_SUCCESS;
}

void HtmlHelpFile::ReadSystem() {
    // A 32-bit version, then records: 16-bit code, 16-bit length, data.
    const std::optional<std::string> system = Read("/#SYSTEM");
    if (!system || system->size() < 4)
        return;
    const std::string_view bytes(*system);
    for (std::size_t at = 4; at + 4 <= bytes.size();) {
        const uint16_t code = ReadLittleEndian16(bytes, at);
        const uint16_t length = ReadLittleEndian16(bytes, at + 2);
        at += 4;
        if (at + length > bytes.size())
            break;
        const std::string text = ZeroTerminated(bytes.substr(at, length));
        switch (code) {
        case 0:
            m_contentsFile = text.empty() ? text : WithLeadingSlash(text);
            break;
        case 1:
            m_indexFile = text.empty() ? text : WithLeadingSlash(text);
            break;
        case 2:
            m_defaultTopic = text.empty() ? text : WithLeadingSlash(text);
            break;
        case 3:
            m_title = text;
            break;
        default:
            break;
        }
        at += length;
    }
}

void HtmlHelpFile::ReadContextMap() {
    const std::optional<std::string> ivb = Read("/#IVB");
    const std::optional<std::string> strings = Read("/#STRINGS");
    if (!ivb || !strings || ivb->size() < 4)
        return;
    const std::string_view pairs(*ivb);
    const std::size_t stated = ReadLittleEndian32(pairs, 0);
    const std::size_t available = std::min(stated, pairs.size() - 4);
    for (std::size_t at = 4; at + 8 <= 4 + available; at += 8) {
        const uint32_t context = ReadLittleEndian32(pairs, at);
        const uint32_t offset = ReadLittleEndian32(pairs, at + 4);
        if (offset >= strings->size())
            continue;
        m_contextMap.emplace_back(context, ZeroTerminated(std::string_view(*strings).substr(offset)));
    }
}

std::string HtmlHelpFile::ResolveStoredPath(std::string_view strStored) const {
    std::string candidate = ObjectPathOfLink(strStored);
    while (!candidate.empty()) {
        if (Contains(candidate))
            return candidate;
        const auto next = candidate.find('/', 1);
        if (next == std::string::npos)
            break;
        candidate.erase(0, next);
    }
    return {};
}

std::string HtmlHelpFile::TopicOfContext(uint32_t lngContextID) const {
    for (const auto& [context, stored] : m_contextMap) {
        if (context == lngContextID)
            return ResolveStoredPath(stored);
    }
    return {};
}

} // namespace brisko::help
