/*
 * Finds page items in a document by walking its layers, groups, frames and the frames anchored in
 * text, and resolves the names an actions file uses. Walk and WalkInlines call each other, so
 * graphics anchored inside other anchored frames are reached too. LinkedImages builds on that walk
 * to list each frame whose image has a link, and LabelFrames and FindNamedItem build on that list.
 * Names given in a description are kept in a table by document, which SetItemNames fills and
 * FindNamedItem consults before it tries file names.
 */
#include "DocumentItems.h"

#include "ITWTGLabelInfo.h"
#include "base/Failure.h"
#include "base/MessageText.h"
#include "document/IDocument.h"
#include "ids/HostClassIDs.h"
#include "layout/IHierarchy.h"
#include "layout/IMasterSpreadList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "layout/ITextFrame.h"
#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "links/IGraphicFrameData.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "text/IFrameList.h"
#include "text/IItemStrand.h"
#include "text/ITextModel.h"

namespace {
void Walk(IDataBase* db, UID uid, int32 depth, const std::function<void(UID, int32)>& visit);

// The frames anchored in the text a column shows, in text order: no
// children list names them. The last frame of a thread also gives those
// anchored in the text past it (overset), which no frame shows.
void WalkInlines(IDataBase* db, UID column, int32 depth, const std::function<void(UID, int32)>& visit) {
    InterfacePtr<ITextFrame> tf(db, column, UseDefaultIID());
    UID story = tf ? tf->GetTextModelUID() : kInvalidUID;
    InterfacePtr<IFrameList> frames(db, story, UseDefaultIID());
    InterfacePtr<IItemStrand> strand(db, story, UseDefaultIID());
    InterfacePtr<ITextModel> model(db, story, UseDefaultIID());
    if (!frames || !strand || !model || frames->GetFrameCount() == 0) return;
    // Only the last frame reads on to the end of the story. A frame that starts at 100 and spans
    // 50 covers positions 100 to 149; if it is the last one and the story is 180 long, it covers
    // 100 to 179. Other frames stop at their own span, so no anchor is reported twice along the
    // thread.
    const bool last = frames->GetNthFrameUID(frames->GetFrameCount() - 1) == tf->GetFrameUID();
    const int32 end = last ? model->TotalLength() : tf->TextStart() + tf->TextSpan();
    OwnedItemDataList owned;
    if (end > tf->TextStart()) strand->CollectOwnedItems(tf->TextStart(), end - tf->TextStart(), &owned);
    for (const OwnedItemData& o : owned)
        if (o.fClassID == kInlineBoss) Walk(db, o.fUID, depth, visit);
}

// Visits what lies below uid, but not uid itself. Each child comes before its own children, and
// those come before the frames anchored in its text.
void Walk(IDataBase* db, UID uid, int32 depth, const std::function<void(UID, int32)>& visit) {
    InterfacePtr<IHierarchy> h(db, uid, UseDefaultIID());
    if (!h) return;
    for (int32 i = 0; i < h->GetChildCount(); ++i) {
        UID child = h->GetChildUID(i);
        visit(child, depth);
        Walk(db, child, depth + 1, visit);
        WalkInlines(db, child, depth + 1, visit);
    }
}

// Only a forward slash separates folders: "art/tag.png" gives "tag.png", and a path without one
// comes back whole.
std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The label facts of an image: on its frame.
UID LabelOf(IDataBase* db, UID frame) {
    // The frame can still hold the UID of a label that has since been deleted, so the UID is
    // checked against the database before it counts as a label.
    InterfacePtr<ITWTGLabelInfo> facts(db, frame, IID_ITWTGLABELINFO);
    if (!facts) return kInvalidUID;
    UID label = facts->GetLabelUID();
    return label != kInvalidUID && db->IsValidUID(label) ? label : kInvalidUID;
}
}  // namespace

// Whether an item hangs in overset text: in an inline graphic whose anchor
// lies outside the text its column shows.
bool InOversetText(IDataBase* db, UID item) {
    // Climbs from the item to the root and tests each inline on the way, so an item deep inside an
    // anchored group is found as well. The guard ends the climb after 1000 steps should the parent
    // chain loop.
    for (int32 guard = 0; item != kInvalidUID && guard < 1000; ++guard) {
        InterfacePtr<IHierarchy> h(db, item, UseDefaultIID());
        if (!h) return false;
        const UID parent = h->GetParentUID();
        if (db->GetClass(item) == kInlineBoss) {
            InterfacePtr<ITextFrame> column(db, parent, UseDefaultIID());
            InterfacePtr<IItemStrand> strand(db, column ? column->GetTextModelUID() : kInvalidUID, UseDefaultIID());
            InterfacePtr<ITextModel> model(strand, UseDefaultIID());
            if (column && strand && model) {
                OwnedItemDataList owned;
                // Collects over the whole story, not just the column's range, because the anchor
                // looked for may lie outside that range.
                strand->CollectOwnedItems(0, model->TotalLength(), &owned);
                for (const OwnedItemData& o : owned)
                    if (o.fUID == item && (o.fAt < column->TextStart() || o.fAt >= column->TextStart() + column->TextSpan()))
                        return true;
            }
        }
        item = parent;
    }
    return false;
}

// The spread layer is not visited; its direct children have depth 0.
void ForEachItem(IDataBase* db, UID spreadLayer, const std::function<void(UID item, int32 depth)>& visit) {
    Walk(db, spreadLayer, 0, visit);
}

void ForEachItemIn(IDataBase* db, UID item, const std::function<void(UID item, int32 depth)>& visit) {
    visit(item, 0);
    Walk(db, item, 1, visit);
    // Walk covers the anchored frames of the item's descendants only, so those in the item's own
    // text need this extra call.
    WalkInlines(db, item, 1, visit);
}

// Lists images on ordinary spreads first, then those on masters, layer by layer in walking order.
// FindNamedItem counts along this order for names such as "tag.png#2", so changing it changes
// which image such a name means.
std::vector<LinkedImage> LinkedImages(IDocument* doc) {
    std::vector<LinkedImage> out;
    IDataBase* db = doc ? doc->GetDocumentDataBase() : nullptr;
    InterfacePtr<ISpreadList> spreads(doc, UseDefaultIID());
    InterfacePtr<IMasterSpreadList> masters(doc, UseDefaultIID());
    const int32 spreadCount = spreads ? spreads->GetSpreadCount() : 0;
    const int32 masterCount = masters ? masters->GetMasterSpreadCount() : 0;
    // One index runs over both lists: with 3 spreads and 2 masters, 3 and 4 stand for masters 0
    // and 1.
    for (int32 s = 0; s < spreadCount + masterCount; ++s) {
        const bool master = s >= spreadCount;
        const UID spreadUID = master ? masters->GetNthMasterSpreadUID(s - spreadCount) : spreads->GetNthSpreadUID(s);
        InterfacePtr<ISpread> spread(db, spreadUID, UseDefaultIID());
        for (int32 l = 0; spread && l < spread->GetNumLayers(); ++l) {
            ForEachItem(db, spread->GetNthLayerUID(l), [&](UID item, int32) {
                InterfacePtr<IGraphicFrameData> frame(db, item, UseDefaultIID());
                UID image = frame && frame->IsGraphicFrame() ? frame->GetGraphicContentUID() : kInvalidUID;
                if (image == kInvalidUID) return;
                InterfacePtr<IDataLinkReference> ref(db, image, UseDefaultIID());
                InterfacePtr<IDataLink> link(db, ref ? ref->GetUID() : kInvalidUID, UseDefaultIID());
                if (!link) return;
                LinkedImage li;
                li.frame = item;
                li.image = image;
                // A link without a full name is still listed, with an empty file.
                li.file = link->GetFullName() ? link->GetFullName()->GetUTF8String() : std::string();
                li.label = LabelOf(db, item);
                li.master = master ? spreadUID : kInvalidUID;
                li.overset = InOversetText(db, item);
                out.push_back(li);
            });
        }
    }
    return out;
}

std::vector<UID> LabelFrames(IDocument* doc) {
    std::vector<UID> out;
    for (const LinkedImage& li : LinkedImages(doc))
        if (li.label != kInvalidUID) out.push_back(li.label);
    return out;
}

namespace {
// Keyed by the document's address; it does not own the document.
std::map<IDocument*, std::map<std::string, UID>>& Names() {
    static std::map<IDocument*, std::map<std::string, UID>> names;
    return names;
}
}  // namespace

// Replaces all names held for the document, so passing an empty map clears them.
void SetItemNames(IDocument* doc, const std::map<std::string, UID>& names) { Names()[doc] = names; }

// Tries the names from the description first, then linked files by path, file name or trailing
// part of a path. The prefix "label of " asks for the label of what is found instead of the frame.
bool FindNamedItem(IDocument* doc, const std::string& name, UID* item, std::string* why) {
    static const std::string kLabelOf = "label of ";
    bool label = name.compare(0, kLabelOf.size(), kLabelOf) == 0;
    std::string file = label ? name.substr(kLabelOf.size()) : name;
    IDataBase* db = doc->GetDocumentDataBase();
    auto named = Names()[doc].find(file);
    if (named != Names()[doc].end()) {
        UID uid = named->second;
        // A known name settles the search even when its item is gone; it does not fall back to a
        // file of the same name.
        if (uid == kInvalidUID || !db->IsValidUID(uid))
            return host::FailWith(why, "the item \"" + file + "\" is not there any more");
        if (!label) {
            *item = uid;
            return true;
        }
        *item = LabelOf(db, uid);
        if (*item == kInvalidUID) *why = "the item \"" + file + "\" has no label";
        return *item != kInvalidUID;
    }
    int32 nth = 1;
    // A trailing "#" with digits picks one of several images that link the same file: "tag.png#2"
    // means the second. In "a#b.png" the rest is not all digits, so it stays part of the name.
    // Given names were compared with the "#" still in place, so an item named "Box#2" is found
    // before this point.
    size_t hash = file.rfind('#');
    if (hash != std::string::npos && hash + 1 < file.size() &&
        file.find_first_not_of("0123456789", hash + 1) == std::string::npos) {
        nth = std::atoi(file.c_str() + hash + 1);
        file.erase(hash);
    }
    int32 seen = 0;
    for (const LinkedImage& li : LinkedImages(doc)) {
        // The slash test makes a partial path match whole folder names only: "art/tag.png" fits
        // "/work/art/tag.png" but not "/work/smart/tag.png". The size test before it keeps the
        // index from going below zero.
        bool match = li.file == file || BaseName(li.file) == file ||
                     (li.file.size() > file.size() && li.file.compare(li.file.size() - file.size(), file.size(), file) == 0 &&
                      li.file[li.file.size() - file.size() - 1] == '/');
        // The count rises only on a match, because the right-hand side is not evaluated otherwise.
        if (!match || ++seen < nth) continue;
        if (!label) {
            *item = li.frame;
            return true;
        }
        // The chosen image decides: if it has no label the search fails here and does not move on
        // to a later image that has one.
        if (li.label == kInvalidUID) return host::FailWith(why, "the image \"" + file + "\" has no label");
        *item = li.label;
        return true;
    }
    // Reached when too few images matched: "tag.png#3" with two links reports that only 2 link it.
    return host::FailWith(why, seen == 0
                                   ? "no image links a file " + host::QuotedForMessage(file)
                                   : "only " + std::to_string(seen) + " image(s) link " + host::QuotedForMessage(file));
}
