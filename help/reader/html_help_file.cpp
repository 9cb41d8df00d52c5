#include "help/reader/html_help_file.h"

#include "help/reader/regular_file.h"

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
    std::string bytes;
    switch (ReadRegularFile(strPath, kLargestChmFile, bytes)) {
    case RegularFileStatus::Read:
        return OpenBytes(bytes);
    case RegularFileStatus::TooLarge:
        m_problem = HelpFileProblem::Damaged;
        return false;
    case RegularFileStatus::Unreadable:
    case RegularFileStatus::NotRegular:
        break;
    }
    m_problem = HelpFileProblem::Unreadable;
    return false;
}

bool HtmlHelpFile::OpenBytes(std::string_view bytes) {
    Close();
    std::optional<ChmObjects> objects = ReadChmObjects(bytes);
    if (!objects) {
        m_problem = HelpFileProblem::Damaged;
        return false;
    }
    m_objects = std::move(*objects);
    m_open = true;
    ReadSystem();
    ReadContextMap();
    return true;
}

void HtmlHelpFile::Close() {
    m_open = false;
    m_problem = HelpFileProblem::None;
    m_objects.clear();
    m_contextMap.clear();
    m_contentsFile.clear();
    m_indexFile.clear();
    m_defaultTopic.clear();
    m_title.clear();
}

std::optional<std::string> HtmlHelpFile::Read(std::string_view strObject) const {
    const auto object = m_objects.find(LowerAscii(WithLeadingSlash(std::string(strObject))));
    if (object == m_objects.end())
        return std::nullopt;
    return object->second;
}

bool HtmlHelpFile::Contains(std::string_view strObject) const {
    return m_objects.count(LowerAscii(WithLeadingSlash(std::string(strObject)))) != 0;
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
