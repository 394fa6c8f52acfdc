#pragma once
// Fault injection for the object model, for tests that reach the paths where
// an object cannot be made or lacks an interface. Everything is cleared by
// ClearObjectFaults and at host shutdown.
//
// Creation faults apply to ::CreateObject (objects outside any database:
// attributes, data objects, utilities), not to command creation, which has
// its own faults (CommandFaults, CommandProcessor::FailCreate). A failed
// creation answers nil, as for an unknown class.
//
// A hidden interface makes QueryInterface (and so InterfacePtr and
// IDataBase::Instantiate) answer nil for it; the implementation stays in the
// object and keeps working for the host itself.
#include "base/HostTypes.h"
#include "object/UIDRef.h"

class IPMUnknown;

namespace host {
class Boss;

// ::CreateObject of the class (or of a class derived from it) answers nil:
// the next `times` calls, or every call until cleared (-1).
void FailCreateObject(ClassID cls, int32 times = -1);
// The k-th ::CreateObject call from now on (1 = the next one) answers nil,
// whatever its class.
void FailNthCreateObject(int32 k);
// ::CreateObject calls seen since the faults were last cleared (each counts,
// also those that failed), for a sweep to learn how many a run makes.
int32 CreateObjectCalls();

// The object answers nil for the interface. An object outside any database
// is named by its boss for its lifetime only: prefer HideInterfaceOnClass for those.
void HideInterface(const IPMUnknown* object, PMIID iid);
void HideInterface(const UIDRef& object, PMIID iid);
// Every object of the class, or of a class derived from it, answers nil for it.
void HideInterfaceOnClass(ClassID cls, PMIID iid);

void ClearObjectFaults();

// Host-internal hooks.
bool TakeCreateObjectFault(ClassID cls);
extern bool gInterfacesHidden;
bool IsInterfaceHidden(const Boss* boss, PMIID iid);
}  // namespace host
