#include "DocumentSummary.h"

#include <functional>

#include "DocumentItems.h"
#include "ITWTGLabelInfo.h"
#include "ITWTGPrefs.h"
#include "base/MessageText.h"
#include "layout/IHierarchy.h"
#include "layout/IMasterPage.h"
#include "layout/IMasterSpread.h"
#include "layout/IMasterSpreadList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadLayer.h"
#include "links/IDataLinkReference.h"
#include "links/IGraphicFrameData.h"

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

namespace {
std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The linked file of a graphic frame's image; "" when it has none.
std::string LinkedFile(IDataBase* db, UID frame) {
    InterfacePtr<IGraphicFrameData> data(db, frame, UseDefaultIID());
    UID image = data && data->IsGraphicFrame() ? data->GetGraphicContentUID() : kInvalidUID;
    InterfacePtr<IDataLinkReference> ref(db, image, UseDefaultIID());
    InterfacePtr<IDataLink> link(db, ref ? ref->GetUID() : kInvalidUID, UseDefaultIID());
    if (!link || !link->GetFullName()) return std::string();
    return link->GetFullName()->GetUTF8String();
}

// The item and everything in it, parents first.
void WithChildren(IDataBase* db, UID item, const std::function<void(UID)>& visit) {
    visit(item);
    InterfacePtr<IHierarchy> h(db, item, UseDefaultIID());
    for (int32 i = 0; h && i < h->GetChildCount(); ++i) WithChildren(db, h->GetChildUID(i), visit);
}

bool LabelHidden(IDataBase* db, UID frame) {
    InterfacePtr<ITWTGLabelInfo> facts(db, frame, IID_ITWTGLABELINFO);
    return facts && facts->GetNoLabel();
}

// Why an image on the pages has no label, as far as the document shows it.
std::string WhyUnlabelled(IDataBase* db, UID frame) {
    InterfacePtr<ITWTGLabelInfo> facts(db, frame, IID_ITWTGLABELINFO);
    if (facts && facts->GetNoLabel()) return "the user hid its label (\"Shown\" off in the panel)";
    InterfacePtr<IHierarchy> h(db, frame, UseDefaultIID());
    InterfacePtr<ISpreadLayer> spreadLayer(db, h ? h->GetLayerUID() : kInvalidUID, UseDefaultIID());
    InterfacePtr<IDocumentLayer> layer(db, spreadLayer ? spreadLayer->GetDocLayerUID() : kInvalidUID, UseDefaultIID());
    std::string name = layer ? host::QuotedForMessage(layer->GetName().GetUTF8String()) : std::string("of its own");
    if (spreadLayer && !spreadLayer->IsVisible()) return "it is on the hidden layer " + name;
    if (spreadLayer && spreadLayer->IsLocked()) return "it is on the locked layer " + name;
    if (!facts) return "it carries no label facts";
    return "the plug-in made no label for it";
}
}  // namespace

LabellingSummary SummarizeLabelling(IDocument* doc) {
    LabellingSummary s;
    if (!doc) return s;
    IDataBase* db = doc->GetDocumentDataBase();
    for (const LinkedImage& li : LinkedImages(doc)) {
        ++s.linked;
        if (LabelHidden(db, li.frame)) {
            ++s.hiddenLabels;
        } else {
            ++s.pageRows;
            InterfacePtr<IHierarchy> h(db, li.frame, UseDefaultIID());
            InterfacePtr<ISpreadLayer> layer(db, h ? h->GetLayerUID() : kInvalidUID, UseDefaultIID());
            if (layer && !layer->IsVisible()) ++s.hiddenLayerRows;
        }
        if (li.label != kInvalidUID) {
            ++s.labelled;
            continue;
        }
        s.unlabelled.push_back({BaseName(li.file), WhyUnlabelled(db, li.frame)});
    }
    InterfacePtr<ITWTGPrefs> prefs(doc->GetDocWorkSpace(), IID_ITWTGPREFS);
    bool omitted = prefs && prefs->GetOmitMasterPages();
    InterfacePtr<IMasterSpreadList> masters(doc, UseDefaultIID());
    for (int32 m = 0; masters && m < masters->GetMasterSpreadCount(); ++m) {
        UID uid = masters->GetNthMasterSpreadUID(m);
        InterfacePtr<ISpread> spread(db, uid, UseDefaultIID());
        InterfacePtr<IMasterSpread> master(db, uid, UseDefaultIID());
        std::string name = master ? master->GetName().GetUTF8String() : std::string();
        for (int32 l = 0; spread && l < spread->GetNumLayers(); ++l) {
            ForEachItem(db, spread->GetNthLayerUID(l), [&](UID item, int32) {
                std::string file = LinkedFile(db, item);
                if (file.empty()) return;
                ++s.linked;
                InterfacePtr<ITWTGLabelInfo> facts(db, item, IID_ITWTGLABELINFO);
                UID label = facts ? facts->GetLabelUID() : kInvalidUID;
                if (label != kInvalidUID && db->IsValidUID(label)) {
                    ++s.labelled;
                    return;
                }
                s.unlabelled.push_back({BaseName(file), omitted ? "it is on the master " + host::QuotedForMessage(name) +
                                                                      ", and master pages are left unlabelled "
                                                                      "(menu \"Leave master pages unlabelled\")"
                                                                : WhyUnlabelled(db, item)});
            });
        }
    }
    // Each page reports the images of its master page.
    InterfacePtr<ISpreadList> spreads(doc, UseDefaultIID());
    for (int32 n = 0; spreads && n < spreads->GetSpreadCount(); ++n) {
        InterfacePtr<ISpread> spread(db, spreads->GetNthSpreadUID(n), UseDefaultIID());
        for (int32 p = 0; spread && p < spread->GetNumPages(); ++p) {
            InterfacePtr<IMasterPage> based(db, spread->GetNthPageUID(p), UseDefaultIID());
            InterfacePtr<ISpread> master(db, based ? based->GetMasterSpreadUID() : kInvalidUID, UseDefaultIID());
            if (!master) continue;
            UIDList items(db);
            master->GetItemsOnPage(based->GetMasterSpreadPageIndex(), &items, kFalse, kFalse);
            for (int32 i = 0; i < items.Length(); ++i)
                WithChildren(db, items[i], [&](UID item) {
                    if (!LinkedFile(db, item).empty() && !LabelHidden(db, item)) ++s.masterRows;
                });
        }
    }
    return s;
}

std::string ReportRowsText(const LabellingSummary& s, int rows) {
    std::string text = std::to_string(rows) + " row(s)";
    if (s.pageRows + s.masterRows != rows) {
        // Not as the document shows it (a report of fewer columns, say): the rule only.
        return text + ": one for each image on the pages and one for each master-page image on every page based "
                      "on it; an image whose label the user hid has none";
    }
    text += ": " + std::to_string(s.pageRows) + " for the images on the pages";
    if (s.hiddenLayerRows > 0) text += " (" + std::to_string(s.hiddenLayerRows) + " of them on hidden layers)";
    if (s.masterRows > 0)
        text += ", " + std::to_string(s.masterRows) + " for master-page images, once on every page based on them";
    if (s.hiddenLabels > 0)
        text += "; " + std::to_string(s.hiddenLabels) + " image(s) whose label the user hid have none";
    return text;
}
