#pragma once

// The conversion data file: the program's only source of conversion
// knowledge, read once at start into the converter.
//
// One record a line, fields split at every comma (no quoting, no trimming):
//   category,unit from,unit to,factor[,offset,offset first]
// A value in the first unit converts as value × factor + offset, or, when the
// sixth field is a non-zero number, as (value + offset) × factor. Offset and
// flag count only on lines with six fields or more (a five-field line loses
// its offset); a field that is not a number reads as 0. A line that starts
// with "Version=" names the data's version instead (the last one wins). Lines
// with fewer than four fields, an empty category or unit, a category or unit
// holding ";" (the separator of the unit lists), or a factor that is not a
// number above 0 are skipped without a word.
//
// Names reach the converter as UTF-8, the form the windows use: a leading
// UTF-8 byte-order mark is dropped, and a file that is not well-formed UTF-8
// is read throughout as 8-bit text in the Western code page.
//
// Numbers are read in the file's own form, with a period as the decimal
// point, whatever the user's regional settings: the file is shipped with the
// program, and a comma could not be its decimal separator anyway.

#include <cstddef>
#include <cstdint>
#include <string>

#include <fwl/unit_converter.h>

#include "app/preferences.h"

namespace brisko {

// The largest data file read, far above the shipped one (tens of kilobytes);
// a larger one gets the data file's warning.
inline constexpr std::uint64_t kMaxDataFileBytes = 64ull << 20;
// The longest line that can be a record; a longer one is left out.
inline constexpr std::size_t kMaxDataLineBytes = 4096;

// Reads the data file into objConverter and its last version line into
// objPreferences.DataVersion. True when at least one record was handed to
// objConverter.Add (which may still have stored nothing for it); false when
// strFile is not an existing ordinary file, cannot be opened or read, is
// larger than kMaxDataFileBytes, or holds no record. A file whose conversions do not fit in memory gives
// false too, never an abort: the converter is then emptied and the data version left as it was.
bool LoadConversionData(const std::string& strFile, fwl::UnitConverter& objConverter,
                        Preferences& objPreferences);

} // namespace brisko
