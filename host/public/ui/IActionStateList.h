#pragma once
// The actions whose states the host asks for, with their states. Not an
// interface of an object: a value the host passes to UpdateActionStates.
#include <utility>
#include <vector>
#include "base/HostTypes.h"

// Action states: bits; 1 enabled, 2 checked (3: enabled with a check mark).
constexpr int16 kDisabled_Unselected = 0;
constexpr int16 kEnabledAction = 1;
constexpr int16 kSelectedAction = 2;

class IActionStateList {
public:
    int32 Length() const { return static_cast<int32>(fEntries.size()); }
    // kInvalidAction (0) or kDisabled_Unselected outside the list.
    ActionID GetNthAction(int32 n) const { return InRange(n) ? fEntries[n].first : 0; }
    int16 GetNthActionState(int32 n) const { return InRange(n) ? fEntries[n].second : kDisabled_Unselected; }
    void SetNthActionState(int32 n, int16 state) {
        if (InRange(n)) fEntries[n].second = state;
    }
    void AddAction(ActionID id, int16 state) { fEntries.emplace_back(id, state); }

private:
    bool InRange(int32 n) const { return n >= 0 && n < Length(); }
    std::vector<std::pair<ActionID, int16>> fEntries;
};
