#include <fwl/unit_converter.h>

#include <cmath>

#include "folded_key.h"
#include "format_value.h"
#include "record_store.h"

namespace fwl {

std::size_t UnitConverter::CategoryHash::operator()(std::string_view strCategory) const {
    return detail::FoldedKeyHash{}(strCategory);
}

bool UnitConverter::CategoryEqual::operator()(std::string_view strCategory1,
                                              std::string_view strCategory2) const {
    return detail::EqualsIgnoringCase(strCategory1, strCategory2);
}

UnitConversions* UnitConverter::Find(std::string_view strCategory) const {
    const auto it = m_keys.find(strCategory);
    return it == m_keys.end() ? nullptr : m_sets[it->second].get();
}

void UnitConverter::Add(const std::string& strUnit1, const std::string& strUnit2,
                        const std::string& strCategory, double dblConversionFactor,
                        double dblConversionOffset, bool blnOffsetFirst) {
    UnitConversions* set = Find(strCategory);
    if (set == nullptr) {
        auto created = std::make_shared<UnitConversions>();
        created->SetCategory(strCategory);
        set = created.get();
        // Both or neither, also when memory runs out: a key must never point
        // past the sets.
        m_sets.push_back(std::move(created));
        try {
            m_keys.emplace(detail::Folded(strCategory), m_sets.size() - 1);
        } catch (...) {
            m_sets.pop_back();
            throw;
        }
    }
    set->Add(strUnit1, strUnit2, dblConversionFactor, dblConversionOffset, blnOffsetFirst);
}

double UnitConverter::ConvertValue(double dblValue, std::string_view strUnit1, std::string_view strUnit2,
                                   std::string_view strCategory) const {
    if (strUnit1 == strUnit2)
        return dblValue;
    const UnitConversions* set = Find(strCategory);
    if (set == nullptr)
        return 0.0;
    return set->ConvertValue(dblValue, strUnit1, strUnit2);
}

bool UnitConverter::Exists(std::string_view strCategory) const { return Find(strCategory) != nullptr; }

std::string UnitConverter::SupportedUnits(std::string_view strCategory) const {
    const UnitConversions* set = Find(strCategory);
    return set == nullptr ? std::string() : set->SupportedUnits();
}

std::shared_ptr<UnitConversions> UnitConverter::Item(int32_t intPosition) const {
    if (intPosition < 1 || intPosition > Count())
        throw SubscriptOutOfRangeError("category position " + std::to_string(intPosition) +
                                       " out of range 1.." + std::to_string(Count()));
    return m_sets[static_cast<std::size_t>(intPosition - 1)];
}

std::shared_ptr<UnitConversions> UnitConverter::Item(std::string_view strCategory) const {
    const auto it = m_keys.find(strCategory);
    if (it == m_keys.end())
        throw KeyNotFoundError("no category \"" + std::string(strCategory) + "\"");
    return m_sets[it->second];
}

std::string UnitConverter::FormatValue(double dblValue, uint8_t bytDecPlaces, uint8_t bytUseSciBig,
                                       uint8_t bytUseSciSmall) {
    return detail::FormatValue(dblValue, bytDecPlaces, bytUseSciBig, bytUseSciSmall,
                               CurrentRegionalNumberSettings());
}

std::shared_ptr<UnitConversion> UnitConverter::FindConversion(std::string_view strUnit1,
                                                              std::string_view strUnit2,
                                                              std::string_view strCategory) const {
    const UnitConversions* set = Find(strCategory);
    if (set == nullptr)
        return nullptr;
    const auto position = set->m_store->Find(strUnit1, strUnit2);
    if (!position)
        return nullptr;
    return detail::RecordStore::Handle(set->m_store, *position);
}

std::string UnitConverter::ConvertDesc(std::string_view strUnit1, std::string_view strUnit2,
                                       std::string_view strCategory, uint8_t bytDecPlacesFactor,
                                       uint8_t bytDecPlacesOffset, uint8_t bytUseSciBig,
                                       uint8_t bytUseSciSmall) const {
    if (strCategory.empty() || strUnit1.empty() || strUnit2.empty())
        return {};
    if (strUnit1 == strUnit2)
        return "multiply by 1";
    const std::shared_ptr<UnitConversion> record = FindConversion(strUnit1, strUnit2, strCategory);
    if (!record)
        return {};
    const double offset = record->ConversionOffset();
    return detail::RuleText(
        FormatValue(record->ConversionFactor(), bytDecPlacesFactor, bytUseSciBig, bytUseSciSmall),
        FormatValue(std::fabs(offset), bytDecPlacesOffset, bytUseSciBig, bytUseSciSmall), offset,
        record->OffsetFirst());
}

} // namespace fwl
