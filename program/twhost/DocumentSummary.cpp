#include "DocumentSummary.h"

#include "document/IDocument.h"
#include "layout/IDocumentLayer.h"
#include "layout/ILayerList.h"
#include "layout/IPageList.h"
#include "layout/ISpreadList.h"
#include "links/IDataLink.h"
#include "links/ILinksManager.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace {
const char* StateText(IDataLink::StateType s) {
    switch (s) {
        case IDataLink::kLinkMissing: return "missing";
        case IDataLink::kLinkOutOfDate: return "out of date";
        default: return "ok";
    }
}
}  // namespace

void PrintDocumentSummary(IDocument* doc, FILE* out) {
    if (!doc) return;
    PMString name;
    doc->GetName(name);
    IDataBase* db = doc->GetDocumentDataBase();
    InterfacePtr<ISpreadList> spreads(doc, UseDefaultIID());
    InterfacePtr<IPageList> pages(doc, UseDefaultIID());
    std::fprintf(out, "Document %s: %d spread(s), %d page(s)\n", name.GrabCString(),
                 spreads ? spreads->GetSpreadCount() : 0, pages ? pages->GetPageCount() : 0);
    if (InterfacePtr<ILayerList> layers{doc, UseDefaultIID()}) {
        // Layer 0 is the host's own, never shown to the user.
        for (int32 i = 1; i < layers->GetCount(); ++i) {
            InterfacePtr<IDocumentLayer> layer(layers->QueryLayer(i));
            if (!layer) continue;
            std::fprintf(out, "  layer %s%s%s\n", layer->GetName().GrabCString(), layer->IsVisible() ? "" : " (hidden)",
                         layer->IsLocked() ? " (locked)" : "");
        }
    }
    InterfacePtr<ILinksManager> links(doc, UseDefaultIID());
    int32 count = links ? links->GetLinkCount() : 0;
    std::fprintf(out, "  %d linked file(s)\n", count);
    for (int32 i = 0; i < count; ++i) {
        InterfacePtr<IDataLink> link(db, links->GetNthLinkUID(i), UseDefaultIID());
        if (!link) continue;
        PMString file;
        link->GetFullName(&file);
        uint64 size = 0, time = 0;
        IDataLink::StateType state = link->GetStoredState(&size, &time);
        std::fprintf(out, "    %s (%s, %llu bytes)\n", file.GrabCString(), StateText(state),
                     static_cast<unsigned long long>(size));
    }
}
