/*
 * Passes a subscriber's failure to the fault report first, then to the listeners of `OnError`.
 */
#include "core/DelegateExtensions.h"

#include "engine/base/Faults.h"

namespace brimhold {

void DelegateExtensions::LogError(const std::exception& exception) {
    Faults::Report(exception.what());
    OnError.Raise(exception);
}

}  // namespace brimhold
