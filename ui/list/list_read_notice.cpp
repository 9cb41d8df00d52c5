/*
 * Builds the notice by collecting whole sentences in a list and joining them at the end. Which
 * optional sentences go in depends on the flags and counts in the ListReadResult; each is tested
 * by itself, so one file can bring several. The opening and closing sentences are added whatever
 * the result holds, so it is the caller who decides whether a notice is due.
 */
#include "ui/list/list_read_notice.h"

#include <QCoreApplication>
#include <QStringList>

namespace brisko::ui {
namespace {

// One sentence for one, another for more, so that English reads
// right without a translation loaded. The callers mark both with
// QT_TRANSLATE_NOOP, so that lupdate finds them under this context.
QString LinesSentence(int count, const char* one, const char* many) {
    // Any count but 1, 0 included, takes the plural text; the callers ask only for counts above 0.
    // arg(count) fills the lowest-numbered marker, so a %2 stays open for the caller: with 3
    // lines, "%1 lines were longer than %2 bytes" comes back as "3 lines were longer than %2
    // bytes".
    return count == 1 ? QCoreApplication::translate("ListReadNotice", one)
                      : QCoreApplication::translate("ListReadNotice", many).arg(count);
}

} // namespace

QString ListReadInPartNotice(const QString& strFile, const ListReadResult& read) {
    const QString most = QString::number(kMaxListRows);
    const QString longest = QString::number(kMaxListLineBytes);
    // The file name is the last text put into its sentence, so a percent sign in the name is not
    // taken for a marker.
    QStringList notice{
        QCoreApplication::translate("ListReadNotice", "%1 was only read in part.").arg(strFile)};
    // Both places of %1 get the number, since arg replaces each occurrence of the lowest marker.
    if (read.blnTruncated)
        notice << QCoreApplication::translate("ListReadNotice",
                                              "It holds more than %1 rows; only the first %1 were read.")
                      .arg(most);
    if (read.blnTooLarge)
        notice << QCoreApplication::translate("ListReadNotice",
                                              "It is larger than %1 bytes; only the first %1 were read.")
                      .arg(kMaxListFileBytes);
    // The singular text has no %1, yet arg(longest) still fills its %2, by then the lowest marker
    // left in either text.
    if (read.intLinesCut > 0)
        notice << LinesSentence(
                      read.intLinesCut,
                      QT_TRANSLATE_NOOP("ListReadNotice",
                                        "1 line was longer than %2 bytes and cut to that length."),
                      QT_TRANSLATE_NOOP("ListReadNotice",
                                        "%1 lines were longer than %2 bytes and cut to that length."))
                      .arg(longest);
    if (read.intLinesSkipped > 0)
        notice << LinesSentence(
            read.intLinesSkipped,
            QT_TRANSLATE_NOOP("ListReadNotice", "1 line had fewer than six fields and was left out."),
            QT_TRANSLATE_NOOP("ListReadNotice", "%1 lines had fewer than six fields and were left out."));
    if (read.intLinesExtraFields > 0)
        notice << LinesSentence(
            read.intLinesExtraFields,
            QT_TRANSLATE_NOOP("ListReadNotice", "1 line had fields after the sixth; they were left out."),
            QT_TRANSLATE_NOOP("ListReadNotice", "%1 lines had fields after the sixth; they were left out."));
    if (read.intLinesEightBit > 0)
        notice << LinesSentence(
            read.intLinesEightBit,
            QT_TRANSLATE_NOOP("ListReadNotice", "1 line was not UTF-8 and was read as Windows-1252."),
            QT_TRANSLATE_NOOP("ListReadNotice", "%1 lines were not UTF-8 and were read as Windows-1252."));
    if (read.intBadUtf16Units > 0)
        notice << LinesSentence(
            read.intBadUtf16Units,
            QT_TRANSLATE_NOOP("ListReadNotice", "1 character was not valid UTF-16 and was replaced."),
            QT_TRANSLATE_NOOP("ListReadNotice", "%1 characters were not valid UTF-16 and were replaced."));
    if (read.intLinesGrown > 0)
        notice << LinesSentence(
                      read.intLinesGrown,
                      QT_TRANSLATE_NOOP(
                          "ListReadNotice",
                          "1 line grew past %2 bytes when renumbered or brought to UTF-8, and was cut to "
                          "that length."),
                      QT_TRANSLATE_NOOP(
                          "ListReadNotice",
                          "%1 lines grew past %2 bytes when renumbered or brought to UTF-8, and were cut "
                          "to that length."))
                      .arg(longest);
    notice << QCoreApplication::translate("ListReadNotice",
                                          "The list is not saved over it: Save asks for a file name.");
    // Carriage returns stand between the sentences, as in the Quick List's failure message, with
    // none after the last.
    return notice.join(QLatin1Char('\r'));
}

} // namespace brisko::ui
