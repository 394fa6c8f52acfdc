/*
 * Reads a document's layers, links and linked images and turns them into text for the host: a
 * listing printed to a stream, and a labelling summary to be joined later with a written report.
 * SummarizeLabelling walks the linked images, then the pages of the spreads, and predicts how many
 * rows a report holds. ReportRowsText counts the rows the report file does hold and adds the
 * predicted details only where both counts agree. So the summary has to describe the document as
 * it was when that report was written.
 */
#include "DocumentSummary.h"

#include <algorithm>
#include <fstream>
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
// Any state other than missing or out of date prints as "ok", including one added to the enum
// later.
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
    // A document lacking either list prints 0 for it instead of failing.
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
        // A link that cannot be opened is skipped but stays in the count printed above, so the
        // listing may be shorter than that number.
        InterfacePtr<IDataLink> link(db, links->GetNthLinkUID(i), UseDefaultIID());
        if (!link) continue;
        PMString file;
        (void)link->GetFullName(&file);  // fails only for a link with no name, printed empty
        uint64 size = 0, time = 0;
        IDataLink::StateType state = link->GetStoredState(&size, &time);
        // The cast is needed because %llu takes exactly unsigned long long, and uint64 may be
        // another type of the same width.
        std::fprintf(out, "    %s (%s, %llu bytes)\n", file.GrabCString(), StateText(state),
                     static_cast<unsigned long long>(size));
    }
}

namespace {
// "/a/b/chair.png" gives "chair.png"; a path with no slash comes back whole.
std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The linked file of a graphic frame's image; "" when it has none.
std::string LinkedFile(IDataBase* db, UID frame) {
    // Frame, image, link reference and link are looked up in turn. A step that fails hands
    // kInvalidUID to the next, so the single test of the link at the end covers every gap.
    InterfacePtr<IGraphicFrameData> data(db, frame, UseDefaultIID());
    UID image = data && data->IsGraphicFrame() ? data->GetGraphicContentUID() : kInvalidUID;
    InterfacePtr<IDataLinkReference> ref(db, image, UseDefaultIID());
    InterfacePtr<IDataLink> link(db, ref ? ref->GetUID() : kInvalidUID, UseDefaultIID());
    if (!link || !link->GetFullName()) return std::string();
    return link->GetFullName()->GetUTF8String();
}

// A frame without label facts counts as not hidden, so it still gets a row in the counts below.
bool LabelHidden(IDataBase* db, UID frame) {
    InterfacePtr<ITWTGLabelInfo> facts(db, frame, IID_ITWTGLABELINFO);
    return facts && facts->GetNoLabel();
}

// Why an image on the pages has no label, as far as the document shows it.
std::string WhyUnlabelled(IDataBase* db, UID frame) {
    // The first reason that applies wins: the user's own choice, then a hidden layer, then a
    // locked one. A layer both hidden and locked is told as hidden.
    InterfacePtr<ITWTGLabelInfo> facts(db, frame, IID_ITWTGLABELINFO);
    if (facts && facts->GetNoLabel()) return "the user hid its label (\"Shown\" off in the panel)";
    InterfacePtr<IHierarchy> h(db, frame, UseDefaultIID());
    // Visibility and locking are asked of the spread layer, but the name comes from the document
    // layer behind it. Without that, the message reads "the hidden layer of its own".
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
    InterfacePtr<ITWTGPrefs> prefs(doc->GetDocWorkSpace(), IID_ITWTGPREFS);
    const bool omitted = prefs && prefs->GetOmitMasterPages();
    for (const LinkedImage& li : LinkedImages(doc)) {
        ++s.linked;
        // Master-page and overset images count as linked but add neither a page row nor a hidden
        // label here.
        if (li.master == kInvalidUID && !li.overset) {
            if (LabelHidden(db, li.frame)) {
                ++s.hiddenLabels;
            } else {
                ++s.pageRows;
                InterfacePtr<IHierarchy> h(db, li.frame, UseDefaultIID());
                InterfacePtr<ISpreadLayer> layer(db, h ? h->GetLayerUID() : kInvalidUID, UseDefaultIID());
                // These rows are a subset of pageRows: a hidden layer does not take an image's row
                // away.
                if (layer && !layer->IsVisible()) ++s.hiddenLayerRows;
            }
        }
        // Having a label is counted apart from having a row, so this also applies to master-page
        // and overset images.
        if (li.label != kInvalidUID) {
            ++s.labelled;
            continue;
        }
        std::string why;
        // Only with the preference on does being on a master explain the missing label; otherwise
        // the image falls through to the reasons below.
        if (li.master != kInvalidUID && omitted) {
            InterfacePtr<IMasterSpread> master(db, li.master, UseDefaultIID());
            why = "it is on the master " + host::QuotedForMessage(master ? master->GetName().GetUTF8String() : std::string()) +
                  ", and master pages are left unlabelled (menu \"Leave master pages unlabelled\")";
        } else if (li.overset) {
            why = "it is anchored in overset text, past the last frame of its story, so no page shows it";
        } else {
            why = WhyUnlabelled(db, li.frame);
        }
        s.unlabelled.push_back({BaseName(li.file), why});
    }
    // Each page reports the images of its master page that the page shows.
    InterfacePtr<ISpreadList> spreads(doc, UseDefaultIID());
    // Counts once per page, not per image: one master image shown on three pages adds 3 to
    // masterRows but only 1 to linked.
    for (int32 n = 0; spreads && n < spreads->GetSpreadCount(); ++n) {
        InterfacePtr<ISpread> spread(db, spreads->GetNthSpreadUID(n), UseDefaultIID());
        for (int32 p = 0; spread && p < spread->GetNumPages(); ++p) {
            InterfacePtr<IMasterPage> based(db, spread->GetNthPageUID(p), UseDefaultIID());
            InterfacePtr<ISpread> master(db, based ? based->GetMasterSpreadUID() : kInvalidUID, UseDefaultIID());
            // Also guards the use of "based" below, since a page without it looks up kInvalidUID
            // here.
            if (!master) continue;
            UIDList items(db);
            master->GetItemsOnPage(based->GetMasterSpreadPageIndex(), &items, kFalse, kFalse);
            for (int32 i = 0; i < items.Length(); ++i)
                ForEachItemIn(db, items[i], [&](UID item, int32) {
                    // Groups and text frames are visited too, and drop out because they link no
                    // file. A master image with a hidden label is left out without being added to
                    // hiddenLabels.
                    if (!LinkedFile(db, item).empty() && !LabelHidden(db, item) && !InOversetText(db, item)) ++s.masterRows;
                });
        }
    }
    return s;
}

namespace {
// The rows of a written report: its first line holds the captions, then
// each row is followed by an empty line (a report of no columns has empty
// rows). The number of rows, and of them those that name a master page,
// when the report has the master column.
struct WrittenRows {
    int rows = 0;
    int masterRows = -1;  // -1: the report has no master column
};
// A file that cannot be opened or is empty gives 0 rows and no master column.
WrittenRows CountRows(const std::string& path) {
    WrittenRows w;
    std::ifstream in(path, std::ios::binary);
    std::string header, line;
    if (!std::getline(in, header)) return w;
    // A field counts only when a tab ends it: "a\tb\t" gives a and b, "a\tb" only a. The last
    // caption and value need their tab too.
    auto fields = [](const std::string& text) {
        std::vector<std::string> out;
        size_t from = 0;
        for (size_t tab = text.find('\t'); tab != std::string::npos; from = tab + 1, tab = text.find('\t', from))
            out.push_back(text.substr(from, tab - from));
        return out;
    };
    const std::vector<std::string> captions = fields(header);
    const auto master = std::find(captions.begin(), captions.end(), "master");
    if (master != captions.end()) w.masterRows = 0;
    // The flag flips on every line, so lines are told apart by position and not by content; an
    // empty line in a row's place still counts as a row.
    for (bool row = true; std::getline(in, line); row = !row) {
        if (!row) continue;
        ++w.rows;
        const std::vector<std::string> values = fields(line);
        // Without a master column this is one past the last caption, which the masterRows test
        // below keeps from being used.
        const size_t at = static_cast<size_t>(master - captions.begin());
        if (w.masterRows >= 0 && at < values.size() && !values[at].empty()) ++w.masterRows;
    }
    return w;
}
}  // namespace

// With 9 rows, 4 of them naming a master, the text is "9 row(s): 5 for the images on the pages, 4
// for master-page images, ...". With no rows or no master column it stops after the row count.
std::string ReportRowsText(const LabellingSummary& s, const std::string& reportFile) {
    const WrittenRows w = CountRows(reportFile);
    std::string text = std::to_string(w.rows) + " row(s)";
    if (w.masterRows < 0 || w.rows == 0) return text;
    const int pageRows = w.rows - w.masterRows;
    text += ": " + std::to_string(pageRows) + " for the images on the pages";
    // What the document tells of the rows, only where the rows bear it out.
    const bool asTheDocumentSays = pageRows == s.pageRows && w.masterRows == s.masterRows;
    if (asTheDocumentSays && s.hiddenLayerRows > 0)
        text += " (" + std::to_string(s.hiddenLayerRows) + " of them on hidden layers)";
    if (w.masterRows > 0)
        text += ", " + std::to_string(w.masterRows) + " for master-page images, once on every page based on them";
    if (asTheDocumentSays && s.hiddenLabels > 0)
        text += "; " + std::to_string(s.hiddenLabels) + " image(s) whose label the user hid have none";
    return text;
}
