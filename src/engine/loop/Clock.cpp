/*
 * Reads steady_clock as fractional seconds, unaffected by changes to the system time.
 */
#include "engine/loop/Clock.h"

#include <chrono>

namespace engine {

double RealClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
