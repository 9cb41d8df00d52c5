#pragma once

// HtmlHelpFile: read access to a compiled HTML help file (.chm). Open reads
// the file whole and takes every object out of it (chm_archive.h), so that a
// damaged file is refused at once and never shows as a damaged page. It hands out the file's objects (topics,
// pictures, style sheets, the table of contents and the index) by their path inside the file, and answers
// which topic a context number names.
//
// The context map lives in two internal objects: /#IVB holds a byte count
// and then pairs of 32-bit little-endian numbers (context number, offset
// into /#STRINGS), and /#STRINGS holds zero-terminated texts. The text is
// the topic's path as the help compiler saw it, which need not be the path
// inside the file: chmcmd writes the full path of the topic on the build
// machine ("/build/help/chm/overview.htm"), other compilers a path relative
// to the project ("overview.htm"). The topic is therefore the longest tail
// of that path, on a "/" boundary, that names an object of the file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "help/reader/chm_archive.h"

namespace brisko::help {

// Why Open failed.
enum class HelpFileProblem {
    None,
    Unreadable, // missing, not a regular file, or no permission
    Damaged,    // not a compiled help file, or not one that can be read whole
};

class HtmlHelpFile {
public:
    HtmlHelpFile() = default;
    ~HtmlHelpFile();
    HtmlHelpFile(const HtmlHelpFile&) = delete;
    HtmlHelpFile& operator=(const HtmlHelpFile&) = delete;

    // Opens strPath (closing any file open before); false when it cannot be
    // read as a compiled help file, and Problem() says why.
    bool Open(const std::string& strPath);
    // The same for the bytes of a help file already in memory.
    bool OpenBytes(std::string_view bytes);
    void Close();
    bool IsOpen() const { return m_open; }
    HelpFileProblem Problem() const { return m_problem; }

    // The bytes of the object at strObject ("/overview.htm"; the leading "/"
    // may be left out), or nothing when the file has no such object.
    std::optional<std::string> Read(std::string_view strObject) const;
    bool Contains(std::string_view strObject) const;

    // The path of the topic that lngContextID names ("/overview.htm"), or ""
    // when the file maps no topic to it or the topic is not in the file.
    std::string TopicOfContext(uint32_t lngContextID) const;
    // Every (context number, topic path as stored) pair of the map.
    const std::vector<std::pair<uint32_t, std::string>>& ContextMap() const { return m_contextMap; }

    // From the file's system data: the names of the table of contents and
    // the index (as object paths, "" when there is none), the first topic
    // and the title.
    const std::string& ContentsFile() const { return m_contentsFile; }
    const std::string& IndexFile() const { return m_indexFile; }
    const std::string& DefaultTopic() const { return m_defaultTopic; }
    const std::string& Title() const { return m_title; }

private:
    void ReadSystem();
    void ReadContextMap();
    std::string ResolveStoredPath(std::string_view strStored) const;

    bool m_open = false;
    HelpFileProblem m_problem = HelpFileProblem::None;
    ChmObjects m_objects;
    std::vector<std::pair<uint32_t, std::string>> m_contextMap;
    std::string m_contentsFile;
    std::string m_indexFile;
    std::string m_defaultTopic;
    std::string m_title;
};

// The object path of a link inside the file: "overview.htm" and
// "ms-its:brisko.chm::/overview.htm" both give "/overview.htm"; backslashes
// become slashes. A fragment ("#c2") is kept.
std::string ObjectPathOfLink(std::string_view strLink);

} // namespace brisko::help
