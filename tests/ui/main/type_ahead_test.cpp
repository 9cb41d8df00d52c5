// Type-ahead as a table: what one key press does to a box's text, caret and
// selection, worked out without the box.

#include <gtest/gtest.h>

#include "ui/main/control_functions.h"

namespace {

using brisko::ui::TypeAhead;

const QStringList kUnits = {QStringLiteral("centimeter (cm)"), QStringLiteral("foot (ft)"),
                            QStringLiteral("inch (in)"),       QStringLiteral("meter (m)"),
                            QStringLiteral("Mile (mi)"),       QStringLiteral("millimeter (mm)")};

TEST(TypeAhead, KeyPressTable) {
    struct Case {
        const char* name;
        const char* text;
        int selStart;
        int key;
        int keyAfter;
        bool cleared;
        int listIndex; // -1: none
        int selStartAfter;
        int selLengthAfter;
    };
    const Case cases[] = {
        {"m in an empty box", "", 0, 'm', 0, false, 3, 1, 8},
        {"M picks the same entry", "", 0, 'M', 0, false, 3, 1, 8},
        {"next character keeps the entry", "meter (m)", 1, 'e', 0, false, 3, 2, 7},
        {"next character switches entries", "meter (m)", 1, 'i', 0, false, 4, 2, 7},
        {"narrows further", "Mile (mi)", 2, 'l', 0, false, 4, 3, 6},
        {"narrows to a later entry", "Mile (mi)", 3, 'l', 0, false, 5, 4, 11},
        {"no entry continues: discarded", "meter (m)", 1, 'x', 0, false, -1, 0, 0},
        {"text after the caret is ignored", "meter (m)", 0, 'f', 0, false, 1, 1, 8},
        {"whole entry typed", "inch (in", 8, ')', 0, false, 2, 9, 0},
        {"backspace at 1 empties", "meter (m)", 1, 8, 8, true, -1, 0, 0},
        {"backspace at 0 empties", "meter (m)", 0, 8, 8, true, -1, 0, 0},
        {"backspace searches one shorter", "millimeter (mm)", 3, 8, 0, false, 4, 2, 7},
        {"backspace after a stray character", "mx", 2, 8, 0, false, 3, 1, 8},
        {"backspace over an unknown prefix is discarded", "xyz", 3, 8, 0, false, -1, 0, 0},
        {"Enter matches nothing", "meter (m)", 9, 13, 0, false, -1, 0, 0},
        {"Escape matches nothing", "", 0, 27, 0, false, -1, 0, 0},
        {"Ctrl+V matches nothing", "", 0, 22, 0, false, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto step = TypeAhead(QString::fromLatin1(c.text), c.selStart, kUnits, c.key, true);
        EXPECT_EQ(step.keyAscii, c.keyAfter);
        EXPECT_EQ(step.clearText, c.cleared);
        EXPECT_EQ(step.listIndex.value_or(-1), c.listIndex);
        if (step.listIndex) {
            EXPECT_EQ(step.selStart, c.selStartAfter);
            EXPECT_EQ(step.selLength, c.selLengthAfter);
        }
    }
}

TEST(TypeAhead, WithoutTheLimitAnUnmatchedKeyPassesThrough) {
    const auto step = TypeAhead(QStringLiteral("me"), 2, kUnits, 'x', false);
    EXPECT_EQ(step.keyAscii, 'x');
    EXPECT_FALSE(step.listIndex.has_value());
    EXPECT_EQ(TypeAhead(QStringLiteral("me"), 2, kUnits, 't', false).keyAscii, 0);
}

} // namespace
