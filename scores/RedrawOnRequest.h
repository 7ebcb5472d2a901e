#pragma once
#include <cstdint>

#include "shared/SharedFlags.h"

/// The redraw cycle of a score display: it redraws once for every raise of its request it has
/// not served, whatever the phase or order of the raise; after a frame in which it redrew on
/// request it lowers the request and has the level's score conditions tested again.
class RedrawOnRequest {
  public:
    explicit RedrawOnRequest(RefreshRequest& request) : request_(request) {}
    /// In the per-frame hook: true when a redraw is due.
    bool Due() {
        if (!request_.TakeNew(served_)) return false;
        drewOnRequest_ = true;
        return true;
    }
    /// At every redraw, whatever its cause: the requests so far are served.
    void Drawn() { served_ = request_.requests(); }
    /// In the after-frame hook.
    void AfterFrame() {
        if (!drewOnRequest_) return;
        drewOnRequest_ = false;
        request_ = false;
        SharedFlags::verificateIfWin = true;
    }

  private:
    RefreshRequest& request_;
    uint64_t served_ = 0;
    bool drewOnRequest_ = false;
};
