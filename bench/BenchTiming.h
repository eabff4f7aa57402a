#pragma once
// The benchmarks' own timing: a steady clock and the figures of a measured time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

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

// The ms per iteration of a subject (counter `subjectCounter`) and of its baseline timed beside it
// (`baselineCounter`), and their ratio (`ratioCounter`).
inline void ReportBesideBaseline(benchmark::State& state, const std::string& subjectCounter,
                                 BenchClock::duration subject, const std::string& baselineCounter,
                                 BenchClock::duration baseline, const std::string& ratioCounter) {
    const double iterations = static_cast<double>(state.iterations());
    state.counters[subjectCounter] = Nanoseconds(subject) / iterations / 1e6;
    state.counters[baselineCounter] = Nanoseconds(baseline) / iterations / 1e6;
    state.counters[ratioCounter] = Nanoseconds(subject) / Nanoseconds(baseline);
}

// The ms per step of a subject (counter `subjectCounter`) and of its bare baseline ("ms_bare_step")
// over the run's steps, their ratio "x_of_bare" and the subject's share of a 60 Hz frame
// "x_of_frame".
inline void ReportStepsBesideBare(benchmark::State& state, const std::string& subjectCounter,
                                  BenchClock::duration subject, BenchClock::duration bare,
                                  int stepsPerIteration) {
    const double steps = static_cast<double>(state.iterations()) * stepsPerIteration;
    const double subjectMs = Nanoseconds(subject) / steps / 1e6;
    const double bareMs = Nanoseconds(bare) / steps / 1e6;
    state.counters[subjectCounter] = subjectMs;
    state.counters["ms_bare_step"] = bareMs;
    state.counters["x_of_bare"] = subjectMs / bareMs;
    state.counters["x_of_frame"] = subjectMs / (1000.0 / 60.0);
}

}  // namespace benchtiming
