#pragma once
// The benchmarks' own timing: a steady clock and the figures of a measured time.
#include <chrono>

namespace benchtiming {

using BenchClock = std::chrono::steady_clock;

inline double Nanoseconds(BenchClock::duration time) {
    return std::chrono::duration<double, std::nano>(time).count();
}

inline double NanosecondsPerItem(BenchClock::duration time, double items) {
    return Nanoseconds(time) / items;
}

inline double ObjectsPerMillisecond(BenchClock::duration time, double objects) {
    return objects / std::chrono::duration<double, std::milli>(time).count();
}

}  // namespace benchtiming
