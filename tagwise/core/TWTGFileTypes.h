#pragma once
// The type and creator code the plug-in's own files are written and read with.
#include "base/HostTypes.h"

// '????': any type, any creator.
constexpr uint32 kTWTGAnyFileType = 0x3F3F3F3F;
