#pragma once
// A persistent implementation that grows at its end (a list that is only
// added to, most of the time) and can bring its committed bytes up to date
// with what was added since the last commit, instead of being streamed
// whole (host-internal). The database asks it on each commit; every other
// way the committed bytes are set or the implementation is read makes the
// next commit stream it whole.
#include <vector>

#include "base/HostTypes.h"

namespace host {
class IncrementalCommit {
public:
    // Brings `committed`, the bytes last committed from this implementation,
    // up to its current stream. False when it cannot: it is then streamed whole.
    virtual bool UpdateCommitted(std::vector<uchar>& committed) = 0;
    // Its whole stream was just committed.
    virtual void CommittedWhole() = 0;
    // The committed bytes were set another way (undo, a command's after-state).
    virtual void CommittedElsewhere() = 0;

protected:
    ~IncrementalCommit() = default;
};
}  // namespace host
