/*
 * Creates, fills and deletes stories, and offers these operations to the layout through the
 * StoryHooks table. The functions look a story up with StoryOf and do nothing when the UID does
 * not lead to one. Items anchored in the text are page items of their own, so code that removes
 * text or a story must delete them as well.
 */
#include "text/TextStory.h"

#include <vector>

#include "text/StoryImpl.h"
#include "text/InlineGraphics.h"
#include "application/HostSetup.h"
#include "layout/StoryHooks.h"
#include "text/TextComposer.h"
#include "ids/HostClassIDs.h"
#include "layout/LayoutBuilder.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace host {

// The frame is attached only after the story has its UID, because AddFrameToStory looks the story
// up by it.
UID CreateStory(IDataBase* db, UID frame) {
    if (!db) return kInvalidUID;
    UID story = db->NewUID(kTextStoryBoss);
    if (story != kInvalidUID && frame != kInvalidUID) AddFrameToStory(db, story, frame);
    return story;
}

void AddFrameToStory(IDataBase* db, UID story, UID frame) {
    if (text::StoryImpl* s = text::StoryOf(db, story)) s->AddFrame(frame);
}

void RemoveFrameFromStory(IDataBase* db, UID story, UID frame) {
    if (text::StoryImpl* s = text::StoryOf(db, story)) s->RemoveFrame(frame);
}

void DeleteInlineGraphic(IDataBase* db, UID inlineItem) {
    // With its frame, the frame's image and link, and any story in it.
    if (db) layout::DeletePageItem(db, inlineItem);
}

void DeleteStory(IDataBase* db, UID story) {
    text::StoryImpl* s = text::StoryOf(db, story);
    if (!s) return;
    // The UIDs are copied first so that the deletions do not run while the story's own list is
    // being walked. Owned items of every class go, not just inline graphics, and they go before
    // the story that lists them.
    std::vector<UID> owned;
    for (const OwnedItemData& d : s->OwnedItems()) owned.push_back(d.fUID);
    for (UID u : owned) DeleteInlineGraphic(db, u);
    // Scripted lines are keyed by UID; left behind, they would apply to a later story given the
    // same UID.
    text::ClearScriptedLines(UIDRef(db, story));
    db->DeleteUID(story);
}

namespace {
// The layout asks the text model for stories through these hooks.
host::ClassDeclarer gStoryHooks([] {
    StoryHooks& h = GetStoryHooks();
    h.fNewStory = [](IDataBase* db, UID frame) { return CreateStory(db, frame); };
    h.fInlinesOfStory = [](IDataBase* db, UID story) {
        std::vector<UID> out;
        if (text::StoryImpl* s = text::StoryOf(db, story))
            for (const OwnedItemData& d : s->OwnedItems())
                if (d.fClassID == kInlineBoss) out.push_back(d.fUID);
        return out;
    };
    h.fDeleteStory = [](IDataBase* db, UID story) { DeleteStory(db, story); };
    // Returns a copy, so a caller can add or remove frames while going through the list.
    h.fFramesOfStory = [](IDataBase* db, UID story) {
        text::StoryImpl* s = text::StoryOf(db, story);
        return s ? s->Frames() : std::vector<UID>();
    };
    h.fAddFrame = [](IDataBase* db, UID story, UID frame) { AddFrameToStory(db, story, frame); };
    h.fRemoveFrame = [](IDataBase* db, UID story, UID frame) { RemoveFrameFromStory(db, story, frame); };
    h.fSetPlainText = [](IDataBase* db, UID story, const std::u16string& t) { SetPlainText(db, story, t); };
    h.fComposeStory = [](IDataBase* db, UID story) {
        text::StoryImpl* s = text::StoryOf(db, story);
        PMReal width = 0.0;
        if (s && text::ColumnWidthOf(db, *s, &width)) text::ComposeStory(db, *s, width);
    };
    h.fInlineColumn = [](IDataBase* db, UID inlineItem, UID anchoredIn) {
        return text::ShowingColumn(db, inlineItem, anchoredIn);
    };
    h.fTextRangeOfColumn = [](IDataBase* db, UID story, UID column) {
        text::StoryImpl* s = text::StoryOf(db, story);
        const text::StoryFlow* flow = s ? text::ComposedFlow(db, story) : nullptr;
        const int32 k = s ? text::ThreadIndexOf(db, *s, column) : -1;
        // An empty range at 0 answers for a UID that is no story, a story without a flow and a
        // column outside the thread.
        if (!flow || k < 0 || k >= static_cast<int32>(flow->fRanges.size())) return std::make_pair(0, 0);
        return flow->fRanges[static_cast<size_t>(k)];
    };
});
}  // namespace

void SetPlainText(IDataBase* db, UID story, const std::u16string& text) {
    text::StoryImpl* s = text::StoryOf(db, story);
    if (!s) return;
    std::vector<UID> removed;
    // Everything but the final paragraph end is deleted: a story of length 3 loses 2 characters,
    // an empty one none. Delete only hands back the UIDs of the anchored items; the items
    // themselves are deleted afterwards.
    s->Delete(0, s->TotalLength() - 1, &removed);
    for (UID u : removed) DeleteInlineGraphic(db, u);
    // Inserting at 0 puts the text before the paragraph end that was kept, so the new text need
    // not bring its own.
    s->Insert(0, text);
}

}  // namespace host
