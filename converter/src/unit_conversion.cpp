#include <fwl/conversion_errors.h>
#include <fwl/number_text.h>
#include <fwl/unit_conversion.h>
#include <fwl/unit_conversions.h>

#include <cmath>
#include <utility>

#include <fwl/folded_key.h>

#include "format_value.h"

namespace fwl {

std::string UnitConversion::FactorDesc() const {
    const auto& settings = CurrentRegionalNumberSettings();
    return detail::RuleText(detail::GeneralNumberText(m_factor, settings),
                            detail::GeneralNumberText(std::fabs(m_offset), settings), m_offset,
                            m_offsetFirst);
}

void UnitConversion::SetUnit1(std::string strNewValue) {
    std::string old = std::exchange(m_unit1, std::move(strNewValue));
    if (m_owner != nullptr && old != m_unit1)
        m_owner->UnitChanged(*this, true, old, m_unit1);
}

void UnitConversion::SetUnit2(std::string strNewValue) {
    std::string old = std::exchange(m_unit2, std::move(strNewValue));
    if (m_owner != nullptr && old != m_unit2)
        m_owner->UnitChanged(*this, false, old, m_unit2);
}

double UnitConversion::Convert(double dblValue) const {
    const double result = m_offsetFirst ? (dblValue + m_offset) * m_factor : dblValue * m_factor + m_offset;
    if (!std::isfinite(result) && std::isfinite(dblValue))
        throw OverflowError("conversion result out of range");
    return result;
}

double UnitConversion::Convert(std::string_view strValue) const {
    const std::optional<double> value = ParseNumericText(strValue);
    if (!value)
        throw TypeMismatchError("not a number: \"" + std::string(strValue) + "\"");
    return Convert(*value);
}

bool UnitConversion::Match(std::string_view strUnit1, std::string_view strUnit2) const {
    return detail::EqualsIgnoringCase(strUnit1, m_unit1) && detail::EqualsIgnoringCase(strUnit2, m_unit2);
}

} // namespace fwl
