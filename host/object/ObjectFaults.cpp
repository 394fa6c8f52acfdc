/*
 * Keeps one process-wide record of armed creation faults and hidden interfaces, which the arming
 * calls fill and the object model's hooks consult. TakeCreateObjectFault both counts a creation
 * and uses up a fault, so it must run once per creation. IsInterfaceHidden only reads.
 * gInterfacesHidden mirrors whether a hidden set has entries, so a change to those sets must be
 * followed by UpdateHiddenFlag.
 */
#include "object/ObjectFaults.h"

#include <map>
#include <set>
#include <utility>

#include "object/Boss.h"
#include "object/DataBase.h"
#include "object/ObjectModel.h"
#include "application/HostSetup.h"

namespace host {
bool gInterfacesHidden = false;

namespace {
struct State {
    std::map<ClassID, int32> fFailClass;  // remaining failures, -1: always
    int32 fNth = 0;                        // 0: none armed
    int32 fCalls = 0;
    std::set<std::pair<std::pair<const IDataBase*, UID>, PMIID>> fHiddenInDB;
    std::set<std::pair<const Boss*, PMIID>> fHiddenBoss;
    std::set<std::pair<ClassID, PMIID>> fHiddenClass;
};
State& S() {
    static State s;
    return s;
}
void UpdateHiddenFlag() {
    gInterfacesHidden = !S().fHiddenInDB.empty() || !S().fHiddenBoss.empty() || !S().fHiddenClass.empty();
}
ShutdownHook gObjectFaultsReset([] { ClearObjectFaults(); });
}  // namespace

void FailCreateObject(ClassID cls, int32 times) {
    if (times == 0) S().fFailClass.erase(cls);
    else S().fFailClass[cls] = times < 0 ? -1 : times;
}
// Stored as an absolute call number: after 5 calls, k = 2 arms call 7. Zero or less disarms.
void FailNthCreateObject(int32 k) { S().fNth = k > 0 ? S().fCalls + k : 0; }
int32 CreateObjectCalls() { return S().fCalls; }

void HideInterface(const UIDRef& object, PMIID iid) {
    if (!object.GetDataBase() || object.GetUID() == kInvalidUID || iid == IID_IUNKNOWN) return;
    S().fHiddenInDB.insert({{object.GetDataBase(), object.GetUID()}, iid});
    UpdateHiddenFlag();
}
void HideInterface(const IPMUnknown* object, PMIID iid) {
    const Boss* b = Boss::Of(object);
    if (!b || iid == IID_IUNKNOWN) return;
    if (b->GetDataBase()) {
        // Keyed by database and UID rather than by address, so the entry does not depend on this
        // particular Boss.
        HideInterface(UIDRef(b->GetDataBase(), b->GetUID()), iid);
        return;
    }
    S().fHiddenBoss.insert({b, iid});
    UpdateHiddenFlag();
}
void HideInterfaceOnClass(ClassID cls, PMIID iid) {
    if (iid == IID_IUNKNOWN) return;
    S().fHiddenClass.insert({cls, iid});
    UpdateHiddenFlag();
}

void ClearObjectFaults() {
    State& s = S();
    s.fFailClass.clear();
    s.fNth = 0;
    s.fCalls = 0;
    s.fHiddenInDB.clear();
    s.fHiddenBoss.clear();
    s.fHiddenClass.clear();
    UpdateHiddenFlag();
}

bool TakeCreateObjectFault(ClassID cls) {
    State& s = S();
    ++s.fCalls;
    // Tested before the class faults, so a call failed here leaves their remaining counts alone.
    if (s.fNth > 0 && s.fCalls == s.fNth) {
        s.fNth = 0;
        return true;
    }
    for (auto it = s.fFailClass.begin(); it != s.fFailClass.end(); ++it) {
        if (!ObjectModel::Get().IsKindOf(cls, it->first)) continue;
        // Only the first matching entry is charged. A count of 2 fails two calls and is then
        // erased, while -1 is never decremented. The return must follow, as the erase invalidates
        // the iterator.
        if (it->second > 0 && --it->second == 0) s.fFailClass.erase(it);
        return true;
    }
    return false;
}

bool IsInterfaceHidden(const Boss* boss, PMIID iid) {
    const State& s = S();
    if (boss->GetDataBase() && s.fHiddenInDB.count({{boss->GetDataBase(), boss->GetUID()}, iid})) return true;
    if (s.fHiddenBoss.count({boss, iid})) return true;
    for (const auto& h : s.fHiddenClass)
        if (h.second == iid && ObjectModel::Get().IsKindOf(boss->GetClass(), h.first)) return true;
    return false;
}
}  // namespace host
