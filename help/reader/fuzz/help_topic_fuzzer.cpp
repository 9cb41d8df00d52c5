// Fuzzes the way a help topic reaches the screen: any bytes as a topic, cut
// to the size and layout bounds as the help window cuts them, then laid out
// by Qt's text engine at the help window's width. A topic whose layout
// crashes, overflows the stack or takes seconds fails the run.

#include "help/reader/html_layout_bound.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QString>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "help_topic_fuzzer";
    static char* argv[] = {name, nullptr};
    // Text layout needs the fonts of a GUI application; it lives as long as
    // the process.
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view topic(reinterpret_cast<const char*>(data), size);
    if (topic.size() > brisko::help::kMaxTopicBytes)
        return 0; // the help window shows a notice instead
    const std::string bounded = brisko::help::BoundHtmlLayout(topic);
    QTextDocument document;
    document.setHtml(QString::fromUtf8(bounded.data(), static_cast<qsizetype>(bounded.size())));
    document.setTextWidth(640);
    (void)document.documentLayout()->documentSize();
    return 0;
}
