#pragma once
// A workspace's character styles (IID_ICHARSTYLENAMETABLE) or paragraph styles (IID_IPARASTYLENAMETABLE). Index
// 0 is the root style, which every story uses until another is applied.
#include "base/PMString.h"
#include "base/UID.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IStyleNameTable : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ICHARSTYLENAMETABLE };
    virtual UID GetRootStyleUID() const = 0;
    // kInvalidUID when no style has that name (exact match).
    virtual UID FindByName(const PMString& name) const = 0;
    virtual int32 GetNumStyles() const = 0;
    virtual UID GetNthStyle(int32 index) const = 0;
    // Adds a style object of the table's kind (the host and tests use it).
    virtual void AddStyle(UID style) = 0;

protected:
    ~IStyleNameTable() = default;
};
