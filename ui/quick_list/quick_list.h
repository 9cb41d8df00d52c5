#pragma once

// The Quick List, free of widgets: the checks "Fill List" runs before it
// generates anything, the reading of its four boxes into a start, an end, an
// increment and a count, the generated values, and the checks of each box
// when it loses the focus.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace brisko::ui {

// The most rows one run produces, and the count when none usable is given.
inline constexpr int16_t kQuickListMaxCount = 255;

// The texts of the boxes "Fill List" reads.
struct QuickListInput {
    QString category;
    QString unitFrom;
    QString unitTo;
    QString startValue;
    QString increment;
    QString endValue;
    QString count;
};

// The box a refusal sends the focus to.
enum class QuickListBox { Category, UnitFrom, UnitTo, StartValue, Increment, EndValue, Count };

struct QuickListRefusal {
    QString message;
    QuickListBox focus;

    bool operator==(const QuickListRefusal&) const = default;
};

// The first of the seven checks that fails, in their order; nothing when all
// pass.
std::optional<QuickListRefusal> CheckQuickList(const QuickListInput& input);

struct QuickListParameters {
    double start = 0;
    double end = 0;
    double increment = 0;
    int16_t count = 0;

    bool operator==(const QuickListParameters&) const = default;
};

// The boxes read as numbers: text that is not numeric counts as 0; a count
// above 255, of 0 or not given is 255; an end of 0 counts as no end, which
// puts the end at start + increment x count.
QuickListParameters ReadQuickListParameters(const QuickListInput& input);

// The values of one run: a running sum from the start, one increment added
// per row (so the sum's rounding decides whether a last value meant to equal
// the end is reached), stopping after count values or at the first value
// above the end.
std::vector<double> QuickListValues(const QuickListParameters& parameters);

// The message when a box is left holding text that is not numeric; nothing
// when its text is empty or numeric.
std::optional<QString> QuickListBoxRefusal(QuickListBox box, const QString& text);

// The Max Count box after it is left: numeric text rounded down to a whole
// number (towards minus infinity) as plain decimal digits; nothing when the
// text stays as it is (empty or not numeric).
std::optional<QString> RoundedDownCount(const QString& text);

} // namespace brisko::ui
