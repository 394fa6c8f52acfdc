#pragma once
// Operations on one file.
#include "files/IDFile.h"
#include "base/HostTypes.h"

class AFile {
public:
    // Removes the file; kFailure when it is missing, a folder, or cannot be removed.
    [[nodiscard]] static ErrorCode Delete(const IDFile& file);
};
