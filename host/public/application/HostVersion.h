#pragma once
// The version of the host a plug-in is built for. The load glue compiles the
// version of the host headers it was built with into every plug-in image, as
// the exported kPlugInHostVersion, and the host loads only an image built
// for its own major and minor version: the interfaces and the object layout
// a plug-in relies on are those of one host version.
#include "base/HostTypes.h"

struct HostVersion {
    int32 fMajor;
    int32 fMinor;
};

inline constexpr HostVersion kHostVersion = {1, 0};

// The name under which a plug-in image exports the version it was built for.
inline constexpr const char* kPlugInHostVersionSymbol = "kPlugInHostVersion";
