#pragma once
// Data of the import command: target database, file, options and the
// page-item parent (kInvalidUID: an unconnected new frame).
#include "base/UID.h"
#include "files/IDFile.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IDataBase;

class IImportCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IIMPORTCMDDATA };
    virtual void Set(IDataBase* db, const IDFile& file, int32 uiFlags = 0, int16 retainFormat = 1,
                     int16 convertQuotes = 0, int16 applyCJKGrid = 0, UID parent = kInvalidUID) = 0;
    virtual IDataBase* GetDataBase() const = 0;
    virtual const IDFile& GetFile() const = 0;
    virtual UID GetParent() const = 0;

protected:
    ~IImportCmdData() = default;
};
