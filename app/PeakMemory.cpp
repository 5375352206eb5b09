// Peak resident memory from /proc, or from the resource usage where /proc is not mounted.
#include "app/PeakMemory.h"

#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>

namespace App {

std::optional<double> PeakMemory::ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        double kilobytes = 0.0;
        if (fields >> kilobytes) return kilobytes / 1024.0;
    }
    rusage usage{};
    // Linux counts ru_maxrss in kilobytes.
    if (getrusage(RUSAGE_SELF, &usage) == 0 && usage.ru_maxrss > 0)
        return static_cast<double>(usage.ru_maxrss) / 1024.0;
    return std::nullopt;
}

}  // namespace App
