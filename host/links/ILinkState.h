#pragma once
// Link state queries: whether the link needs an update, and whether the
// update may be done now.
#include <optional>

#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ILinkState : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ILINKSTATE };
    // 1 when the file is out of date or missing, else 0.
    virtual int32 GetLinkNeedsUpdate() const = 0;
    // Non-zero when the link's file is missing (`interactive` kept for callers).
    virtual int32 IsUpdateBlocked(int16 interactive) const = 0;

protected:
    ~ILinkState() = default;
};

namespace host {
// Test hook: while set, every link state gives these answers instead of the
// file system's, so that a test can meet a link that goes stale between two
// steps of one operation. std::nullopt restores the file system's answers.
struct ForcedLinkState {
    int32 fNeedsUpdate = 0;
    int32 fUpdateBlocked = 0;
};
void ForceLinkStateForTests(std::optional<ForcedLinkState> state);
}  // namespace host
