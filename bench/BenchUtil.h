#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

// Timing helpers shared by the benchmark programs. Each comparison runs the
// program's code and a baseline in the same process, so the ratio does not
// depend on how fast this machine is today.
namespace tv::bench {

// Seconds of one call of fn.
inline double timeOnce(const std::function<void()>& fn) {
    auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Best of reps calls; setup runs before each call and is not timed.
inline double timeBest(int reps, const std::function<void()>& setup, const std::function<void()>& fn) {
    double best = 1e300;
    for (int i = 0; i < reps; ++i) {
        if (setup) setup();
        best = std::min(best, timeOnce(fn));
    }
    return best;
}

inline void printComparison(const std::string& name, double ours, double baseline, double goal) {
    std::printf("%s: ours %.4f s, baseline %.4f s, ratio %.2f (goal <= %g)\n", name.c_str(), ours, baseline,
                baseline > 0 ? ours / baseline : 0.0, goal);
    std::fflush(stdout);
}

inline void printRatio(const std::string& name, double ratio, double goal) {
    std::printf("%s: ratio %.2f (goal <= %g)\n", name.c_str(), ratio, goal);
    std::fflush(stdout);
}

}  // namespace tv::bench
