// The converter's two failures keep their own reasons; running out of memory
// and any other failure are not passed off as units that do not link.

#include "ui/platform/conversion_failure.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include <fwl/conversion_errors.h>

namespace brisko::ui {
namespace {

template <typename Failure> std::exception_ptr Caught(Failure failure) {
    try {
        throw failure;
    } catch (...) {
        return std::current_exception();
    }
}

TEST(ConversionFailure, EachFailureHasItsOwnReason) {
    const struct {
        const char* name;
        std::exception_ptr failure;
        ConversionFailure kind;
        const char* reason;
    } cases[] = {
        {"no chain", Caught(fwl::KeyNotFoundError("no conversion")), ConversionFailure::NoChain,
         "no conversion links the two units."},
        {"beyond a double", Caught(fwl::OverflowError("too large")), ConversionFailure::TooLarge,
         "the result is too large."},
        {"out of memory", Caught(std::bad_alloc()), ConversionFailure::OutOfMemory,
         "there is not enough memory."},
        {"another standard failure", Caught(std::length_error("long")), ConversionFailure::Unexpected,
         "an unexpected error stopped the conversion."},
        {"not a standard exception", Caught(42), ConversionFailure::Unexpected,
         "an unexpected error stopped the conversion."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindOfConversionFailure(c.failure), c.kind) << c.name;
        EXPECT_EQ(ConversionFailureReason(c.kind), QString::fromLatin1(c.reason)) << c.name;
    }
    EXPECT_NE(ConversionFailureReason(ConversionFailure::OutOfMemory),
              ConversionFailureReason(ConversionFailure::NoChain));
}

} // namespace
} // namespace brisko::ui
