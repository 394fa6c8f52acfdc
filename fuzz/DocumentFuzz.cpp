// A saved document: open it, walk it as the labeller walks it (every page
// item with its hierarchy, bounds, link and label facts), save it and open
// the copy.
#include "FuzzHost.h"

#include "ITWTGLabelInfo.h"
#include "application/UtilsBoss.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "layout/ICollectionUtils.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "object/DataBase.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "streams/BufferStream.h"

namespace {
// Calls the getters for their own sake and drops the results: what counts is that they run on
// whatever the file held. Interfaces an item does not have are passed over.
void Walk(IDocument* doc) {
    IDataBase* db = doc->GetDocumentDataBase();
    InterfacePtr<ICollectionUtils> utils(QueryUtils<ICollectionUtils>());
    InterfacePtr<IPMUnknown> all(doc, IID_IDOCUMENTPAGEITEMS);
    if (!utils || !all) return;
    UIDList items = utils->GetCollection(all, kPageItemObjectClass, kTrue);
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IHierarchy> h(db, items[i], UseDefaultIID());
        if (h) {
            for (int32 c = 0; c < h->GetChildCount(); ++c) (void)h->GetChildUID(c);
            (void)h->GetLayerUID();
            (void)h->GetSpreadUID();
        }
        if (InterfacePtr<IGeometry> g(db, items[i], UseDefaultIID()); g) (void)g->GetStrokeBoundingBox();
        // The link is a separate object. The item holds only its UID, which comes from the file
        // and may lead to no link, so the pointer is tested before use.
        if (InterfacePtr<IDataLinkReference> ref(db, items[i], UseDefaultIID()); ref) {
            InterfacePtr<IDataLink> link(db, ref->GetUID(), UseDefaultIID());
            PMString name;
            if (link) (void)link->GetFullName(&name);
        }
        if (InterfacePtr<ITWTGLabelInfo> facts(db, items[i], IID_ITWTGLABELINFO); facts) {
            (void)facts->GetLabelUID();
            (void)facts->GetComment();
            (void)facts->GetImageName();
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    twfuzz::StartHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::DocumentManager& dm = host::DocumentManager::Get();
    std::string error, warning;
    IDocument* doc = dm.OpenBytes(twfuzz::Bytes(data, size), "fuzz.twd", &error, &warning);
    // Input that does not open as a document is an ordinary outcome and ends the run here.
    if (!doc) return 0;
    Walk(doc);
    // The writer is held by a plain pointer, so it has to be released by hand, after its bytes
    // have been copied out.
    host::BufferStream* w = host::BufferStream::NewWriter();
    host::DataBase* db = dm.DataBaseOf(doc);
    std::vector<uchar> saved;
    // The bytes are taken only after a successful write. Otherwise saved stays empty and the
    // second half is left out.
    if (db && db->Write(w) == kSuccess) saved = w->Bytes();
    w->Release();
    // The database belongs to this document, so closing comes after the write. The reopened copy
    // then depends on the saved bytes alone.
    dm.Close(doc);
    if (!saved.empty()) {
        if (IDocument* again = dm.OpenBytes(saved, "again.twd", &error, &warning)) {
            Walk(again);
            dm.Close(again);
        }
    }
    return 0;
}
