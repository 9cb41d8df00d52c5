#pragma once

// The errors FWLUnitConverter raises to its callers. Each kind is its own class
// so that a caller can tell them apart; each derives from the standard
// exception that best matches it, so a generic handler still works.

#include <stdexcept>
#include <string>

#include <fwl/unit_converter_export.h>

namespace fwl {

// Item() was given a position outside 1 .. Count().
class FWLUNITCONVERTER_EXPORT SubscriptOutOfRangeError : public std::out_of_range {
public:
    explicit SubscriptOutOfRangeError(const std::string& what)
        : std::out_of_range(what) {}
};

// A key (a category name, or "unit1|unit2") that is not stored was looked up,
// by Item() or by ConvertValue().
class FWLUNITCONVERTER_EXPORT KeyNotFoundError : public std::invalid_argument {
public:
    explicit KeyNotFoundError(const std::string& what)
        : std::invalid_argument(what) {}
};

// A conversion whose result does not fit in a double.
class FWLUNITCONVERTER_EXPORT OverflowError : public std::overflow_error {
public:
    explicit OverflowError(const std::string& what)
        : std::overflow_error(what) {}
};

// Convert() was given text that is not numeric text.
class FWLUNITCONVERTER_EXPORT TypeMismatchError : public std::runtime_error {
public:
    explicit TypeMismatchError(const std::string& what)
        : std::runtime_error(what) {}
};

} // namespace fwl
