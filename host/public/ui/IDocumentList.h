#pragma once
// The application's open documents (0xE01). Its object has a subject that
// notifies under protocol 0xE01 (IID_IDOCUMENTLIST), once per event:
//   kDocumentAddedMessage (0xE0A)       a document was made or opened;
//   kDocumentListChangedMessage (0xE06) the front document changed, or a
//                                       document was closed (also the front one).
// A new or opened document does not come to the front by itself; bringing it
// there is a separate event. The sender pointer is the document concerned
// (nil when the front became none).
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IDocument;

class IDocumentList : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IDOCUMENTLIST };
    virtual int32 GetDocCount() const = 0;
    // Not referenced; nil outside 0 to GetDocCount() - 1.
    virtual IDocument* GetNthDoc(int32 index) const = 0;

protected:
    ~IDocumentList() = default;
};
