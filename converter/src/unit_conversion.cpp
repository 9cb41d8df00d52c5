#include <fwl/conversion_errors.h>
#include <fwl/number_text.h>
#include <fwl/unit_conversion.h>

#include <cmath>
#include <utility>

#include "folded_key.h"
#include "format_value.h"
#include "record_store.h"

namespace fwl {

UnitConversion::UnitConversion()
    : m_store(std::make_shared<detail::RecordStore>()) {
    m_position = m_store->AppendUnindexed();
}

UnitConversion::UnitConversion(std::shared_ptr<detail::RecordStore> store, std::uint32_t position)
    : m_store(std::move(store))
    , m_position(position) {}

UnitConversion::~UnitConversion() = default;

double UnitConversion::ConversionFactor() const { return m_store->Record(m_position).factor; }
void UnitConversion::SetConversionFactor(double dblNewValue) {
    m_store->Record(m_position).factor = dblNewValue;
}

double UnitConversion::ConversionOffset() const { return m_store->Record(m_position).offset; }
void UnitConversion::SetConversionOffset(double dblNewValue) {
    m_store->Record(m_position).offset = dblNewValue;
}

bool UnitConversion::OffsetFirst() const { return m_store->Record(m_position).offsetFirst != 0; }
void UnitConversion::SetOffsetFirst(bool blnNewValue) {
    m_store->Record(m_position).offsetFirst = blnNewValue ? 1 : 0;
}

const std::string& UnitConversion::Unit1() const { return m_store->Name(m_store->Record(m_position).unit1); }
void UnitConversion::SetUnit1(std::string strNewValue) { m_store->RenameUnit(m_position, true, strNewValue); }

const std::string& UnitConversion::Unit2() const { return m_store->Name(m_store->Record(m_position).unit2); }
void UnitConversion::SetUnit2(std::string strNewValue) {
    m_store->RenameUnit(m_position, false, strNewValue);
}

std::string UnitConversion::FactorDesc() const {
    const auto& settings = CurrentRegionalNumberSettings();
    const double offset = ConversionOffset();
    return detail::RuleText(detail::GeneralNumberText(ConversionFactor(), settings),
                            detail::GeneralNumberText(std::fabs(offset), settings), offset, OffsetFirst());
}

double UnitConversion::Convert(double dblValue) const {
    return detail::ApplyConversion(m_store->Record(m_position), dblValue);
}

double UnitConversion::Convert(std::string_view strValue) const {
    const std::optional<double> value = ParseNumericText(strValue);
    if (!value)
        throw TypeMismatchError("not a number: \"" + std::string(strValue) + "\"");
    return Convert(*value);
}

bool UnitConversion::Match(std::string_view strUnit1, std::string_view strUnit2) const {
    return detail::EqualsIgnoringCase(strUnit1, Unit1()) && detail::EqualsIgnoringCase(strUnit2, Unit2());
}

} // namespace fwl
