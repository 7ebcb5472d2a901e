#pragma once
#include <cstdint>

/// A process-wide "redraw" flag that no reader can miss. Raising it (`flag = true`) also
/// counts a request; each reader keeps the count it last served and compares, so a raise is
/// seen by every reader whatever the phase or order it happened in, even after another
/// reader lowered the flag.
class RefreshRequest {
  public:
    RefreshRequest& operator=(bool raised) {
        if (raised) ++requests_;
        raised_ = raised;
        return *this;
    }
    operator bool() const { return raised_; }
    /// Requests made so far.
    uint64_t requests() const { return requests_; }
    /// True once for every reader that has not served the latest request; updates `served`.
    bool TakeNew(uint64_t& served) const {
        if (served == requests_) return false;
        served = requests_;
        return true;
    }

  private:
    bool raised_ = false;
    uint64_t requests_ = 0;
};
