#pragma once

// FWLTextStream: a text file read or written one line at a time, the way the
// program reads its conversion data file and reads and writes list files.
//
// A stream takes a file number (1 to 255) when it is created, from one table
// shared by the whole process: the lowest number that no open file holds at
// that moment. Two streams created one after the other before either opens a
// file therefore get the same number, and the second one's open fails with
// "File already open"; callers create a stream for each file and open it at
// once. A stream only ever reads, writes or closes the file it opened itself.
//
//   created ──OpenTextFile──▶ open (read: mode 1, write: any other mode)
//      │                         │ ReadLine finds the end ──▶ AtEndOfStream
//      └────────── CloseFile / destruction ──▶ closed (file number 0)
//
// Lines are bytes as they stand in the file; nothing is converted. A read
// line ends at CR LF, at a CR alone or at a LF alone (files edited on Linux
// end their lines with LF); the last line needs no terminator. Written lines
// end with CR LF and go to the file at once, so a failing write shows at the
// WriteLine that caused it.
//
// File errors are thrown as FileError, numbered as the classic BASIC runtime
// numbers them, so callers can tell them apart:
//   52 Bad file name or number   the stream has no file open (never opened,
//                                open failed, or closed), or was closed
//                                before OpenTextFile
//   53 File not found            a file to read, or to measure, is missing
//   54 Bad file mode             reading a stream opened for writing, or the
//                                other way round
//   55 File already open         the stream's file number holds an open file
//   57 Device I/O error          the system reported a read or write failure
//   61 Disk full                 no space left (or quota exceeded) on writing
//   67 Too many files            all 255 numbers, or the process's or the
//                                system's file handles, are in use
//   75 Path/File access error    no permission, a folder where a file was
//                                expected, a file to read that is not a
//                                regular file (a named pipe, a device), a
//                                read-only file system
//   76 Path not found            a folder on the path is missing

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/line_reader.h"

namespace brisko {

class FileError : public std::runtime_error {
public:
    enum Code : int32_t {
        BadFileNameOrNumber = 52,
        FileNotFound = 53,
        BadFileMode = 54,
        FileAlreadyOpen = 55,
        DeviceIOError = 57,
        DiskFull = 61,
        TooManyFiles = 67,
        PathFileAccessError = 75,
        PathNotFound = 76,
    };

    // The message is the runtime's text for the number ("File not found"),
    // followed by ": " and the path when there is one.
    FileError(int32_t lngNumber, const std::string& strPath);

    int32_t Number() const { return m_number; }
    const std::string& Path() const { return m_path; }

    // The runtime's text for an error number; "File error" for a number not
    // listed above.
    static const char* Description(int32_t lngNumber);

private:
    int32_t m_number;
    std::string m_path;
};

class FWLTextStream {
public:
    // Takes the lowest free file number. Throws FileError 67 when all 255
    // are held by open files.
    FWLTextStream();
    // Closes the stream's file; errors of that close are dropped, as nothing
    // could be done with them here (call CloseFile to see them).
    ~FWLTextStream();

    FWLTextStream(const FWLTextStream&) = delete;
    FWLTextStream& operator=(const FWLTextStream&) = delete;

    // False, changing nothing, for an empty strFile. Otherwise FileName,
    // the mode and the format are stored and AtEndOfStream is cleared before
    // the file is opened: mode 1 reads; every other mode creates the file or
    // empties an existing one, then writes. intFormat is kept, never used
    // (callers pass -1). Throws FileError when the file cannot be opened.
    bool OpenTextFile(const std::string& strFile, int32_t intOpenMode, int32_t intFormat);

    // True when the stream held a file number (which is then 0, the file
    // closed); false when it was already closed. Throws FileError when the
    // system reports a failure while closing a written file; the stream is
    // closed even then.
    bool CloseFile();

    // The next line without its terminator. At the end of the file, or when
    // the stream is closed, sets AtEndOfStream and returns "". A read loop
    // (`while (!AtEndOfStream()) ReadLine();`) therefore reads one empty
    // line after the last one.
    std::string ReadLine();

    const std::string& FileName() const { return m_fileName; }
    // Only stores the path; opens nothing.
    void SetFileName(const std::string& strNewValue) { m_fileName = strNewValue; }

    // True when the file named by FileName is longer than 32768 bytes. Throws
    // FileError when it cannot be measured (missing, a folder).
    bool FileTooBig() const;

    // Lines longer than maxBytes are cut to that length when read (the rest
    // is read past without being kept); takes effect at the next open.
    void SetLineLimit(std::size_t maxBytes) { m_lineLimit = maxBytes; }
    // True when the line ReadLine gave last was cut.
    bool LineCut() const { return m_lines && m_lines->LineCut(); }

    // Writes the text and CR LF; true. False when the stream is closed.
    bool WriteLine(const std::string& strWrite);

    bool AtEndOfStream() const { return m_atEndOfStream; }
    void SetAtEndOfStream(bool blnNewValue) { m_atEndOfStream = blnNewValue; }

    // The file number, 1 to 255 while the stream lives; 0 once closed.
    int16_t FileNumber() const { return m_fileNumber; }
    int32_t OpenMode() const { return m_openMode; }
    int32_t Format() const { return m_format; }

    // The longest file FileTooBig accepts.
    static constexpr std::int64_t kMaxFileLength = 0x8000;

private:
    bool IsOpen() const { return m_fd >= 0; }
    void RequireOpen(bool blnForReading) const;

    int16_t m_fileNumber = 0;
    std::string m_fileName;
    int32_t m_openMode = 0;
    int32_t m_format = 0;
    bool m_atEndOfStream = false;

    int m_fd = -1;
    bool m_reading = false;
    std::optional<LineReader> m_lines; // while open for reading
    std::size_t m_lineLimit = LineReader::kNoLimit;
};

// Every line of a text file read whole, for files read once at start. Nothing
// when the file is larger than maxFileBytes, measured before reading and
// while reading (a file may grow, or report no size at all). A line longer
// than maxLineBytes is left out. Throws FileError when the file cannot be
// opened, as OpenTextFile does.
std::optional<std::vector<std::string>>
ReadBoundedLines(const std::string& strFile, std::uint64_t maxFileBytes, std::size_t maxLineBytes);

} // namespace brisko
