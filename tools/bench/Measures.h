#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace Bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The value below which that share of the samples lie, by the nearest rank; 0 for no samples.
inline double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    const auto rank = static_cast<std::size_t>(std::lround(share * static_cast<double>(samples.size() - 1)));
    std::ranges::nth_element(samples, samples.begin() + static_cast<std::ptrdiff_t>(rank));
    return samples[rank];
}

/// The most memory that the process has held at once, in megabytes of 2^20 bytes.
double PeakResidentMegabytes();

/// One figure on a line of its own: its key, then its number.
void PrintFigure(const char* key, double value);

}  // namespace Bench
