/*
 * Reads the process's peak memory from Linux's /proc, where it stands in kB, so that 204800 kB
 * gives 200, and prints figures to three decimals.
 */
#include "bench/Measures.h"

#include <fmt/format.h>

#include <fstream>
#include <string>

namespace Bench {

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void PrintFigure(const char* key, double value) { fmt::print("{} {:.3f}\n", key, value); }

}  // namespace Bench
