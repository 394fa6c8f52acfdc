#pragma once
#include "base/HostTypes.h"

// An object's number inside one database. Numbers are never reused.
typedef uint32 UID;
constexpr UID kInvalidUID = 0;
