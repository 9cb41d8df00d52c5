#pragma once

// Writing numbers for the user: the fixed and scientific forms of FormatValue
// and the general form of FactorDesc, both in the regional number format.

#include <cstdint>
#include <string>

#include <fwl/number_text.h>

namespace fwl::detail {

std::string FormatValue(double value, uint8_t decPlaces, uint8_t useSciBig, uint8_t useSciSmall,
                        const RegionalNumberSettings& settings);

// At most 15 significant digits, no grouping, trailing zeros dropped;
// scientific ("1E-05", "1.5E+15") below 1E-4 and from 1E15 on.
std::string GeneralNumberText(double value, const RegionalNumberSettings& settings);

// The rule in words for a record's factor and offset, the numbers already
// written: the offset without its sign, which the words carry.
std::string RuleText(const std::string& factor, const std::string& offset, double offsetValue,
                     bool offsetFirst);

} // namespace fwl::detail
