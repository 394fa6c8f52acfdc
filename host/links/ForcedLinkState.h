#pragma once
// Link states forced for tests.
#include <optional>
#include "base/HostTypes.h"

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
