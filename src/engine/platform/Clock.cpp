/*
 * Answers with the system clock, or with a simulated time once one is set. The optional simulation
 * decides for both readings, so UTC and local time never mix the two sources. It lasts for one
 * run.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

struct Simulation {
    double utc;
    double zoneOffset;
};
PerRun<std::optional<Simulation>> simulation;

double DeviceZoneOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Seconds east of UTC, so a zone two hours ahead gives 7200.
    return localtime_r(&now, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}

}  // namespace

double Clock::Utc() {
    if (*simulation) return (*simulation)->utc;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Clock::Local() {
    return Utc() + (*simulation ? (*simulation)->zoneOffset : DeviceZoneOffset());
}

void Clock::Simulate(double utc, double zoneOffset) {
    *simulation = Simulation{utc, zoneOffset};
}

void Clock::Advance(double seconds) {
    if (*simulation) (*simulation)->utc += seconds;
}

}  // namespace engine
