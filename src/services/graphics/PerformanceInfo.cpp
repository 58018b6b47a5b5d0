/*
 * Keeps one record for the run, which callers read and change in place.
 */
#include "services/graphics/PerformanceInfo.h"

#include "core/Prelude.h"

namespace brimhold {
namespace {

PerRun<PerformanceInfo> current;

}  // namespace

PerformanceInfo& PerformanceInfo::Current() {
    return *current;
}

}  // namespace brimhold
