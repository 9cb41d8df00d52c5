#pragma once

// Why a conversion gave no value, told apart for the user. The converter
// reports two failures of its own: no stored chain links the two units, and
// a result beyond the range of a double. Anything else (running out of
// memory among it) is no fault of the units picked and must not be reported
// as if it were.

#include <QString>

#include <exception>

namespace brisko::ui {

enum class ConversionFailure { NoChain, TooLarge, OutOfMemory, Unexpected };

// The kind of the failure held by failure (a caught exception).
ConversionFailure KindOfConversionFailure(const std::exception_ptr& failure);

// The reason for a message, one sentence ending with a period, such as "no
// conversion links the two units.".
QString ConversionFailureReason(ConversionFailure failure);

} // namespace brisko::ui
