#include "platform/StatusReporter.h"

#include <cmath>

namespace tv {

int roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless somebody changed it; do it by hand to be independent of that.
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return static_cast<int>(floor) + 1;
    if (diff < 0.5) return static_cast<int>(floor);
    long long f = static_cast<long long>(floor);
    return static_cast<int>(f % 2 == 0 ? f : f + 1);
}

void reportRunProgress(StatusReporter& status, qsizetype i, qsizetype n) {
    if (i <= 0) return;
    status.setProgressVisible(true);
    if (n > 1 && i < n - 1)
        status.setProgressValue(roundHalfEven(100.0 * double(i) / double(n - 1)));
}

void reportProgressAt(StatusReporter& status, qsizetype p, qsizetype n) {
    status.setProgressVisible(true);
    if (n > 0 && p < n)
        status.setProgressValue(roundHalfEven(double(p) / double(n) * 100.0));
}

}  // namespace tv
