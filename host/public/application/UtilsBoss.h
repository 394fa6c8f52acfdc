#pragma once
// The host's utilities object, which carries stateless utility interfaces.
#include "object/IPMUnknown.h"

namespace UtilsBoss {
// Referenced interface of the utilities object, nil when it lacks it.
IPMUnknown* QueryUtils(PMIID iid);
}

template <typename T>
T* QueryUtils() {
    return static_cast<T*>(UtilsBoss::QueryUtils(static_cast<PMIID>(T::kDefaultIID)));
}
