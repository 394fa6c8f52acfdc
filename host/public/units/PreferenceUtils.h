#pragma once
// Finding preferences for an object: a document's own (on its workspace),
// else the session workspace's.
#include "object/IPMUnknown.h"

// Referenced preferences interface, nil when neither workspace carries it.
// A nil object, the session or any object outside a document gives the
// session workspace's.
IPMUnknown* QueryPreferences(PMIID iid, const IPMUnknown* object);

template <typename T>
T* QueryPreferences(const IPMUnknown* object) {
    return static_cast<T*>(QueryPreferences(static_cast<PMIID>(T::kDefaultIID), object));
}
