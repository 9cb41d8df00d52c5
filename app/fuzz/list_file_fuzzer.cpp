// Fuzzes the list-file reader with any bytes as the file. Besides not
// crashing, what it reads must keep the format's rules: at most kMaxListRows
// rows, numbered 1 to N, each row's line within kMaxListLineBytes, every
// field UTF-8 without a separator or a line end; and the rows must survive a
// save: the file FormatListFile makes of them reads back as the same rows,
// whole and unchanged.

#include "app/list_file.h"
#include "app/text_encoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "list_file_fuzzer: %s\n", what);
    std::abort();
}

std::string g_listFile;

void WriteFile(const std::string& bytes) {
    std::ofstream file(g_listFile, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        Fail("cannot write the list file");
}

void CheckRows(const std::vector<brisko::ListRow>& rows) {
    if (rows.size() > static_cast<std::size_t>(brisko::kMaxListRows))
        Fail("more rows than the list holds");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i][brisko::NumberField] != std::to_string(i + 1))
            Fail("the rows are not numbered 1 to N");
        if (brisko::FormatListLine(rows[i]).size() > brisko::kMaxListLineBytes)
            Fail("a row's line is longer than the most read");
        for (const std::string& field : rows[i]) {
            if (!brisko::IsValidUtf8(field))
                Fail("a field is not UTF-8");
            if (field.find_first_of(";\r\n") != std::string::npos)
                Fail("a field holds a separator or a line end");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char folder[] = "/tmp/brisko-list-fuzz-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        Fail("no scratch folder");
    g_listFile = std::string(folder) + "/list.bsk";
    static std::string scratch = folder;
    std::atexit([] {
        std::remove(g_listFile.c_str());
        ::rmdir(scratch.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteFile(std::string(reinterpret_cast<const char*>(data), size));
    const brisko::ListReadResult read = brisko::ReadListFile(g_listFile);
    if (!read.blnOk) {
        // Only a file with a zero byte is refused.
        if (std::string_view(reinterpret_cast<const char*>(data), size).find('\0') == std::string_view::npos)
            Fail("a regular file could not be read");
        return 0;
    }
    if (read.problem)
        Fail("a problem came with rows read");
    CheckRows(read.rows);

    WriteFile(brisko::FormatListFile(read.rows));
    const brisko::ListReadResult again = brisko::ReadListFile(g_listFile);
    if (!again.blnOk || again.ReadInPart() || again.blnRenumbered || again.problem)
        Fail("the saved rows are not read back whole");
    if (again.rows != read.rows)
        Fail("the saved rows read back differently");
    return 0;
}
