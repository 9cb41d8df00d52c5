// The conversion panel driven as a user drives it: typed keys, Enter, Tab,
// clicks; messages read through the message-box entry point.

#include <QPushButton>
#include <QToolButton>

#include "main_window_fixture.h"

namespace brisko::ui::testing {
namespace {

// Follows the panel's chain: the category decides which units are offered, the two units decide
// the rule shown in txtFactor, and the rule and the value give the result. Boxes are checked when
// the focus leaves them or on Enter; a refused text adds an entry to messages and the focus goes
// back to its box. Because of this the order of focus changes and keys matters in each test, and
// messages is cleared between steps so that a count covers one step. SetText puts text into a box
// without typing, which is how the tests get in entries that type-ahead would discard.
const QString kCategoryMessage = QStringLiteral("You must select a category from the list.");
const QString kUnitMessage = QStringLiteral("You must select a unit from the list.");
// The two sentences are separated by a bare carriage return, and the tests compare the text
// exactly, so it must stay.
const QString kValueMessage = QStringLiteral(
    "You must enter an numeric value.\rFractions should be entered as their decimal equivalent.");

class ConversionPanelTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
    }
};

TEST_F(ConversionPanelTest, TypingPicksCategoryAndUnitsAndEnterConverts) {
    // The short texts are completed by type-ahead to Length, foot and inch. The focus ends in the
    // value box, which lets Type follow directly.
    Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("in"));
    EXPECT_EQ(Panel().cboCategory->Text(), QStringLiteral("Length"));
    EXPECT_EQ(Panel().cboUnitFrom->Text(), QStringLiteral("foot"));
    EXPECT_EQ(Panel().cboUnitTo->Text(), QStringLiteral("inch"));
    EXPECT_EQ(Panel().txtFactor->text(), QStringLiteral("multiply by 12.00000"));
    EXPECT_EQ(QApplication::focusWidget(), Panel().txtValue);

    Type(QStringLiteral("1,000.5"));
    EXPECT_EQ(Panel().txtResult->text(), QString()) << "typing alone does not convert";
    Key(Qt::Key_Return);
    // 1,000.5 times 12 is 12,006. The grouping comma is accepted in the value and written in the
    // result.
    EXPECT_EQ(Panel().txtResult->text(), QStringLiteral("12,006.000"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ConversionPanelTest, RepickingTheCategoryKeepsUnitsAnotherEmptiesThem) {
    Choose(QStringLiteral("te"), QStringLiteral("c"), QStringLiteral("f"));
    Type(QStringLiteral("100"));
    Key(Qt::Key_Return);
    // 100 times 1.8 is 180, and adding 32 gives 212.
    ASSERT_EQ(Panel().txtResult->text(), QStringLiteral("212.000"));
    EXPECT_EQ(Panel().txtFactor->text(), QStringLiteral("multiply by 1.80000 then add 32.000"));

    Focus(Panel().cboCategory);
    // Picking the category already shown must count as no change; otherwise the units and the
    // result would be lost.
    Panel().cboCategory->SetListIndex(Panel().cboCategory->findText(QStringLiteral("Temperature")));
    EXPECT_EQ(Panel().cboUnitFrom->Text(), QStringLiteral("Celsius"));
    EXPECT_EQ(Panel().txtResult->text(), QStringLiteral("212.000"));

    Panel().cboCategory->SetListIndex(Panel().cboCategory->findText(QStringLiteral("Length")));
    EXPECT_EQ(Panel().cboUnitFrom->Text(), QString());
    EXPECT_EQ(Panel().cboUnitTo->Text(), QString());
    EXPECT_EQ(Panel().txtFactor->text(), QString());
    EXPECT_EQ(Panel().txtResult->text(), QString());
    QStringList units;
    for (int i = 0; i < Panel().cboUnitTo->ListCount(); ++i)
        units.append(Panel().cboUnitTo->List(i));
    // The unit lists now hold Length's units in alphabetical order, with nothing left over from
    // Temperature.
    EXPECT_EQ(units, (QStringList{QStringLiteral("foot"), QStringLiteral("inch"), QStringLiteral("meter"),
                                  QStringLiteral("mile"), QStringLiteral("millimeter")}));
}

TEST_F(ConversionPanelTest, LeavingTheCategoryBox) {
    Choose(QStringLiteral("te"), QStringLiteral("c"), QStringLiteral("f"));
    Type(QStringLiteral("100"));
    Key(Qt::Key_Return);

    // Text that is in no list (pasted, say) is refused when the box is left;
    // the older rule and result stay in view.
    Focus(Panel().cboCategory);
    Panel().cboCategory->SetText(QStringLiteral("Volume"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(MessageTexts(), QStringList{kCategoryMessage});
    EXPECT_EQ(messages.at(0).icon, MessageIcon::Information);
    EXPECT_EQ(messages.at(0).buttons, MessageButtons::Ok);
    EXPECT_EQ(QApplication::focusWidget(), Panel().cboCategory);
    // The refused category leaves no units to choose from, even though the rule and result of the
    // last valid choice are still shown.
    EXPECT_EQ(Panel().cboUnitFrom->ListCount(), 0);
    EXPECT_EQ(Panel().cboUnitFrom->Text(), QString());
    EXPECT_EQ(Panel().txtFactor->text(), QStringLiteral("multiply by 1.80000 then add 32.000"));
    EXPECT_EQ(Panel().txtResult->text(), QStringLiteral("212.000"));

    // An empty category empties the units without a word.
    messages.clear();
    Panel().cboCategory->SetText(QString());
    Key(Qt::Key_Tab);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Panel().cboUnitTo->ListCount(), 0);

    // Enter in the category box runs the same check.
    Focus(Panel().cboCategory);
    Panel().cboCategory->SetText(QStringLiteral("Volume"));
    Key(Qt::Key_Return);
    EXPECT_EQ(MessageTexts(), QStringList{kCategoryMessage});
}

TEST_F(ConversionPanelTest, LeavingAUnitBox) {
    struct Case {
        const char* name;
        QString category;
        QString unit;
        bool message;
    };
    // A message needs a known category and a unit that is not among its units. The comparison is
    // exact, so "Inch" is refused where "inch" passes. With an empty or unknown category there is
    // nothing to hold the unit against, and the unit box stays silent.
    const Case cases[] = {
        {"unit of the category", QStringLiteral("Length"), QStringLiteral("inch"), false},
        {"unit of another category", QStringLiteral("Length"), QStringLiteral("Celsius"), true},
        {"case differs", QStringLiteral("Length"), QStringLiteral("Inch"), true},
        {"no category", QString(), QStringLiteral("inch"), false},
        {"unknown category", QStringLiteral("Volume"), QStringLiteral("inch"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // After a refused case the focus is still in this box with the bad text. Unless the box is
        // emptied first, moving to the category would run the check again and could pull the focus
        // back.
        Panel().cboUnitFrom->SetText(QString());
        Focus(Panel().cboCategory);
        Panel().cboCategory->SetText(QStringLiteral("Length"));
        // Enter makes the panel take Length and fill the unit lists before the category text is
        // swapped below.
        Key(Qt::Key_Return);
        Focus(Panel().cboUnitFrom);
        // The category changes behind the unit box's back.
        Panel().cboCategory->SetText(c.category);
        // Drops anything the preparation may have raised, so the count after Tab belongs to the
        // unit check alone.
        messages.clear();
        Panel().cboUnitFrom->SetText(c.unit);
        Key(Qt::Key_Tab);
        EXPECT_EQ(messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(messages.at(0).text, kUnitMessage);
            EXPECT_EQ(QApplication::focusWidget(), Panel().cboUnitFrom);
            EXPECT_EQ(Panel().cboUnitFrom->Text(), c.unit) << "the text stays as typed";
            EXPECT_EQ(Panel().txtFactor->text(), QString());
        }
    }
}

TEST_F(ConversionPanelTest, ValueCheckOnLeaving) {
    Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("in"));
    // A fraction is not taken as a number; one half has to be typed as 0.5, as further down.
    Type(QStringLiteral("1/2"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(MessageTexts(), QStringList{kValueMessage});
    EXPECT_EQ(QApplication::focusWidget(), Panel().txtValue);
    EXPECT_EQ(Panel().txtResult->text(), QString());

    // Enter with the same text converts nothing and says nothing.
    messages.clear();
    // Enter and leaving the box differ here: only leaving reports the bad value.
    Key(Qt::Key_Return);
    EXPECT_TRUE(messages.empty());

    Panel().txtValue->clear();
    Type(QStringLiteral("0.5"));
    Key(Qt::Key_Tab);
    EXPECT_TRUE(messages.empty());
    // 0.5 times 12 is 6, and leaving the box converts just as Enter does.
    EXPECT_EQ(Panel().txtResult->text(), QStringLiteral("6.000"));

    Focus(Panel().txtValue);
    Panel().txtValue->clear();
    Key(Qt::Key_Tab);
    EXPECT_TRUE(messages.empty()) << "an empty value passes";
    // Leaving the box empty also removes the 6.000 from before, so no result stands beside a
    // missing value.
    EXPECT_EQ(Panel().txtResult->text(), QString());
}

TEST_F(ConversionPanelTest, AFailedCheckDoesNotRunTheNextBoxCheck) {
    Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("in"));
    Panel().cboUnitTo->SetText(QStringLiteral("yard")); // would be refused if its check ran
    Focus(Panel().txtValue);
    Type(QStringLiteral("abc"));
    // The click takes the focus to the unit box and the failed value check takes it back. That
    // return also leaves the unit box, whose own check would add a second message for "yard" if it
    // were not held off.
    QTest::mouseClick(Panel().cboUnitTo, Qt::LeftButton);
    EXPECT_EQ(MessageTexts(), QStringList{kValueMessage});
    EXPECT_EQ(QApplication::focusWidget(), Panel().txtValue);
}

TEST_F(ConversionPanelTest, AddToListWithoutEnterTakesTheRecomputedResult) {
    Choose(QStringLiteral("le"), QStringLiteral("mi"), QStringLiteral("mete"));
    Type(QStringLiteral(" 1e2"));
    // Enter is not pressed, so the result has to be computed on the way to the button, before the
    // row is added.
    QTest::mouseClick(Panel().cmdAddToList, Qt::LeftButton);
    ASSERT_EQ(window->RowCount(), 1);
    const auto& row = window->Results().RowAt(0);
    EXPECT_EQ(row[ResultsModel::NumberColumn], QStringLiteral("1"));
    EXPECT_EQ(row[ResultsModel::CategoryColumn], QStringLiteral("Length"));
    // The value is stored as typed, leading space included, while the result is formatted: 100
    // miles of 1,609.344 meters make 160,934.400.
    EXPECT_EQ(row[ResultsModel::ValueColumn], QStringLiteral(" 1e2"));
    EXPECT_EQ(row[ResultsModel::UnitFromColumn], QStringLiteral("mile"));
    EXPECT_EQ(row[ResultsModel::ResultColumn], QStringLiteral("160,934.400"));
    EXPECT_EQ(row[ResultsModel::UnitToColumn], QStringLiteral("meter"));
    EXPECT_EQ(row[ResultsModel::SortColumn], QStringLiteral("000001"));
    EXPECT_TRUE(window->ListChanged());
}

TEST_F(ConversionPanelTest, ButtonsFollowWhatIsFilledIn) {
    auto* add = Panel().cmdAddToList;
    auto* fill = QuickList().cmdFillList;
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(fill->isEnabled());
    Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("in"));
    EXPECT_FALSE(add->isEnabled());
    Type(QStringLiteral("x"));
    EXPECT_TRUE(add->isEnabled()) << "emptiness only: the value need not be numeric";
    Key(Qt::Key_Backspace);
    Type(QStringLiteral("1"));
    Focus(QuickList().txtStartValue);
    Type(QStringLiteral("1"));
    // A start value alone is not enough; the increment has to be there too.
    EXPECT_FALSE(fill->isEnabled());
    Focus(QuickList().txtIncrement);
    Type(QStringLiteral("2"));
    EXPECT_TRUE(fill->isEnabled()) << "end value and count are not needed";
    Focus(Panel().cboUnitTo);
    // Puts the cursor at the start with nothing selected. Backspace there empties the whole box,
    // where in an ordinary text box it would delete nothing.
    Panel().cboUnitTo->SetSelection(0, 0);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Panel().cboUnitTo->Text(), QString());
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(fill->isEnabled());
}

TEST_F(ConversionPanelTest, ResultsThatCannotBeGiven) {
    struct Case {
        const char* name;
        QString category, from, to, value, result, rule;
    };
    // A result that cannot be given is left empty, without a message. With no stored pair the rule
    // is empty too. When the number is too large the rule is still shown: 1e10 times 1e300 is
    // 1e310, above the largest double of about 1.8e308. A unit converted to itself has the plain
    // rule "multiply by 1", with no decimals.
    const Case cases[] = {
        {"same unit twice", QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("f"),
         QStringLiteral("2.5"), QStringLiteral("2.500"), QStringLiteral("multiply by 1")},
        {"pair not stored", QStringLiteral("j"), QStringLiteral("a"), QStringLiteral("d"),
         QStringLiteral("1"), QString(), QString()},
        {"beyond a double", QStringLiteral("h"), QStringLiteral("t"), QStringLiteral("h"),
         QStringLiteral("1e10"), QString(), QStringLiteral("multiply by 1.00000E+300")},
        {"joined pair", QStringLiteral("j"), QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("1"),
         QStringLiteral("14.000"), QStringLiteral("multiply by 14.00000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Focus(Panel().cboCategory);
        // Emptied so that the next prefix is not typed after the last case's category.
        Panel().cboCategory->SetText(QString());
        Choose(c.category, c.from, c.to);
        Panel().txtValue->clear();
        Type(c.value);
        Key(Qt::Key_Return);
        EXPECT_EQ(Panel().txtResult->text(), c.result);
        EXPECT_EQ(Panel().txtFactor->text(), c.rule);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(ConversionPanelTest, TypeAheadInTheRealBox) {
    Focus(Panel().cboUnitFrom);
    Panel().cboCategory->SetText(QStringLiteral("Length"));
    // Called by hand because the focus is already in the unit box, so the category box is not left
    // after its text is set and no check fills the list.
    Panel().FillUnits();
    auto* box = Panel().cboUnitFrom;

    // The match ignores case and takes the first entry that fits. One character counts as typed
    // and the other four, "eter", are selected, so the next key replaces them.
    Type(QStringLiteral("M"));
    EXPECT_EQ(box->Text(), QStringLiteral("meter"));
    EXPECT_EQ(box->SelStart(), 1);
    EXPECT_EQ(box->SelLength(), 4);
    EXPECT_EQ(Panel().txtFactor->text(), QString()) << "no target unit yet";

    Type(QStringLiteral("i"));
    EXPECT_EQ(box->Text(), QStringLiteral("mile"));
    Type(QStringLiteral("l"));
    EXPECT_EQ(box->Text(), QStringLiteral("mile"));
    // "mil" still fits mile, but "mill" does not, so the completion moves on to millimeter with
    // four characters typed.
    Type(QStringLiteral("l"));
    EXPECT_EQ(box->Text(), QStringLiteral("millimeter"));
    EXPECT_EQ(box->SelStart(), 4);

    Type(QStringLiteral("q"));
    EXPECT_EQ(box->Text(), QStringLiteral("millimeter"))
        << "a character that continues no entry is discarded";
    EXPECT_EQ(box->SelStart(), 4);
    // The discarded key leaves the selection alone as well: four typed characters and the six of
    // "imeter".
    EXPECT_EQ(box->SelLength(), 6);

    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), QStringLiteral("millimeter")) << "pasting by keyboard does nothing";

    // Backspace shortens the typed part, not just the selection: "mill" becomes "mil", which
    // completes to mile again.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), QStringLiteral("mile"));
    EXPECT_EQ(box->SelStart(), 3);

    // With one character before the cursor, Backspace leaves no typed part to complete, so the box
    // becomes empty.
    box->SetSelection(1, 0);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), QString());

    Panel().cboUnitTo->SetText(QStringLiteral("inch"));
    // "fo" completes to foot, and the rule for foot to inch appears while the focus is still in
    // the box.
    Type(QStringLiteral("fo"));
    EXPECT_EQ(Panel().txtFactor->text(), QStringLiteral("multiply by 12.00000"))
        << "completion counts as a pick";
}

} // namespace
} // namespace brisko::ui::testing
