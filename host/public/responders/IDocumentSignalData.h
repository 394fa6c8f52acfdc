#pragma once
// Data of a document signal: the document.
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "object/UIDRef.h"
#include "ids/HostInterfaceIDs.h"

class IDocumentSignalData : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDOCUMENTSIGNALDATA };
    virtual UIDRef GetDocument() const = 0;
    // The file the document was opened from or will be saved to ("" when none).
    virtual const PMString& GetFile() const = 0;

protected:
    ~IDocumentSignalData() = default;
};
