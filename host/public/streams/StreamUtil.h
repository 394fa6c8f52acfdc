#pragma once
// File streams. A write stream replaces its file only when it is closed
// after a complete write, through a temporary file in the same folder.
#include "files/IDFile.h"
#include "streams/IPMStream.h"

enum { kOpenIn = 1, kOpenOut = 2, kOpenTrunc = 4 };

namespace StreamUtil {
// Referenced reader over the file, nil when it is missing or unreadable.
IPMStream* CreateFileStreamRead(const IDFile& file, uint32 mode = kOpenIn, uint32 type = 0, uint32 creator = 0);
// Referenced writer, nil when the file has no path or its folder is missing.
IPMStream* CreateFileStreamWrite(const IDFile& file, uint32 mode = kOpenOut, uint32 type = 0, uint32 creator = 0);
// A reader over bytes in memory, and a writer into memory.
IPMStream* CreateMemoryStreamRead(const void* bytes, size_t count);
IPMStream* CreateMemoryStreamWrite();
}  // namespace StreamUtil
