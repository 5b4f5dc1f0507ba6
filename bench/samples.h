#pragma once
// Times in milliseconds, and where the worst of them was taken.
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace bench {

inline double millisecondsOn(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Processor time of all threads, which other work on the machine disturbs less than it does the wall clock.
template <class Work>
double processorTimeOf(Work&& work) {
    const double start = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    work();
    return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - start;
}

class Samples {
public:
    void add(double milliseconds, const std::string& where = "") {
        if (sorted_.empty() || milliseconds > sorted_.back()) worstAt_ = where;
        sorted_.insert(std::ranges::upper_bound(sorted_, milliseconds), milliseconds);
    }
    size_t count() const { return sorted_.size(); }
    // 0.5 gives the median, 1 the worst.
    double quantile(double q) const { return sorted_.empty() ? 0 : sorted_[size_t(q * double(sorted_.size() - 1))]; }
    const std::string& worstAt() const { return worstAt_; }

private:
    std::vector<double> sorted_;
    std::string worstAt_;
};

}  // namespace bench
