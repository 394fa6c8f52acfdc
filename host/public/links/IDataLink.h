#pragma once
// A link to a file by path. Its state comes from the file system: missing
// when the file is absent, out of date when its modification time differs
// from the one recorded when it was placed.
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IDataLink : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDATALINK };
    enum StateType { kLinkNormal = 0, kLinkOutOfDate = 1, kLinkMissing = 2 };
    enum FileState { kFileNormal = 0, kFileMissing = 1 };
    // The file name without its folder; kFailure when the link names none.
    [[nodiscard]] virtual ErrorCode GetBaseName(PMString* name) const = 0;
    [[nodiscard]] virtual ErrorCode GetFullName(PMString* name) const = 0;
    virtual const PMString* GetFullName() const = 0;
    // The state now; `fileSize` and `modTime` (seconds since 1970) are the file's own when given.
    virtual StateType GetStoredState(uint64* fileSize, uint64* modTime) const = 0;
    // The modification time recorded when it was placed.
    virtual uint64 GetRecordedModTime() const = 0;
    virtual void SetFile(const PMString& fullName, uint64 recordedModTime) = 0;

protected:
    ~IDataLink() = default;
};
