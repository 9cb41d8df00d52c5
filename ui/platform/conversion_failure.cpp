#include "ui/platform/conversion_failure.h"

#include <QCoreApplication>

#include <new>

#include <fwl/conversion_errors.h>

namespace brisko::ui {

ConversionFailure KindOfConversionFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const fwl::KeyNotFoundError&) {
        return ConversionFailure::NoChain;
    } catch (const fwl::OverflowError&) {
        return ConversionFailure::TooLarge;
    } catch (const std::bad_alloc&) {
        return ConversionFailure::OutOfMemory;
    } catch (...) {
        return ConversionFailure::Unexpected;
    }
}

QString ConversionFailureReason(ConversionFailure failure) {
    switch (failure) {
    case ConversionFailure::NoChain:
        return QCoreApplication::translate("ConversionFailure", "no conversion links the two units.");
    case ConversionFailure::TooLarge:
        return QCoreApplication::translate("ConversionFailure", "the result is too large.");
    case ConversionFailure::OutOfMemory:
        return QCoreApplication::translate("ConversionFailure", "there is not enough memory.");
    case ConversionFailure::Unexpected:
        break;
    }
    return QCoreApplication::translate("ConversionFailure", "an unexpected error stopped the conversion.");
}

} // namespace brisko::ui
