// Fuzzes the help file reader with any bytes as a whole .chm file, the way
// the help window uses it: open, then read the contents, the index, the
// first topic and the topics of the context map. Besides not crashing or
// hanging, a file that opens must hand out every object it claims: what
// Contains names, Read gives.

#include "help/reader/html_help_file.h"
#include "help/reader/html_help_sitemap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    brisko::help::HtmlHelpFile file;
    if (!file.OpenBytes(std::string_view(reinterpret_cast<const char*>(data), size))) {
        if (file.Problem() != brisko::help::HelpFileProblem::Damaged)
            std::abort();
        return 0;
    }
    for (const std::string& sitemap : {file.ContentsFile(), file.IndexFile()}) {
        if (const auto html = file.Read(sitemap))
            (void)brisko::help::ParseSitemap(*html);
    }
    (void)file.Read(file.DefaultTopic());
    for (const auto& [context, stored] : file.ContextMap()) {
        const std::string topic = file.TopicOfContext(context);
        if (!topic.empty() && !file.Read(topic))
            std::abort();
    }
    return 0;
}
