#pragma once
// A document: the root object of its own database.
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "object/UIDRef.h"
#include "ids/HostInterfaceIDs.h"

class IDataBase;

class IDocument : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDOCUMENT };
    // The document workspace (class kDocWorkSpaceBoss) in the document's database.
    virtual UIDRef GetDocWorkSpace() const = 0;
    virtual IDataBase* GetDocumentDataBase() const = 0;
    // The name as the host reports it, with its extension ("Untitled-1" when unsaved).
    virtual void GetName(PMString& name) const = 0;
    virtual void SetName(const PMString& name) = 0;

protected:
    ~IDocument() = default;
};
