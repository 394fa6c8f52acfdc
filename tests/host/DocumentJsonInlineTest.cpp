// Inline graphics in JSON document descriptions: items anchored at the
// U+FFFC characters of a text frame's text, nested two deep.
#include <gtest/gtest.h>

#include "DocumentTestSupport.h"
#include "application/UtilsBoss.h"
#include "ids/HostClassIDs.h"
#include "layout/ICollectionUtils.h"
#include "layout/IHierarchy.h"
#include "layout/LayoutBuilder.h"
#include "text/IItemStrand.h"
#include "text/ITextModel.h"

namespace {
// A text frame with two inline items: an image frame, and a group whose
// text frame holds one more inline frame (two deep).
const char* kInlines = R"({
  "spreads": [ { "pages": [ {} ], "items": [
    { "type": "text", "bounds": [0, 0, 200, 100], "text": "a\uFFFCb\uFFFC", "inlines": [
      { "type": "frame", "bounds": [0, 0, 30, 20] },
      { "type": "group", "items": [
        { "type": "text", "bounds": [0, 0, 80, 40], "text": "\uFFFC", "inlines": [
          { "type": "frame", "bounds": [0, 0, 10, 10] } ] } ] } ] } ] } ] })";

// Walks from a text frame to the items anchored in its story. Owned lists the entries of the
// story's owned-item strand, and OnlyChild steps from such an entry to the single page item below
// it. The first test makes that walk twice, for the outer frame and for the text frame inside the
// group; the second feeds parsed JSON straight to the builder and compares the refusals.
class DocumentJsonInlineTest : public twtest::HostFixture {
protected:
    // Asks for the range from 0 to the story's total length, so an anchor at either end is
    // included. A story without a text model or strand gives an empty list, which is why callers
    // assert the length before they index it.
    OwnedItemDataList Owned(IDataBase* db, UID story) {
        OwnedItemDataList out;
        InterfacePtr<ITextModel> model(db, story, UseDefaultIID());
        InterfacePtr<IItemStrand> strand(
            model ? static_cast<IItemStrand*>(model->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)) : nullptr);
        if (strand) strand->CollectOwnedItems(0, model->TotalLength(), &out);
        return out;
    }
    // No hierarchy, no child and several children all give kInvalidUID, so a wrong child count
    // shows up at the caller as a failed class check.
    static UID OnlyChild(IDataBase* db, UID item) {
        InterfacePtr<IHierarchy> h(db, item, UseDefaultIID());
        return h && h->GetChildCount() == 1 ? h->GetChildUID(0) : kInvalidUID;
    }
};

TEST_F(DocumentJsonInlineTest, ItemsAreAnchoredAtTheAnchorsInOrderAndNest) {
    std::string error;
    IDocument* doc = host::LoadDocumentJson(twtest::WriteFile(fTemp, "inl.json", kInlines), &error);
    ASSERT_NE(doc, nullptr) << error;
    IDataBase* db = doc->GetDocumentDataBase();
    UIDList top = twtest::ItemsOnPage(doc, 0, 0);
    ASSERT_EQ(top.Length(), 1) << "inline items leave the spread layer";
    OwnedItemDataList owned = Owned(db, host::layout::StoryOf(db, top.At(0)));
    ASSERT_EQ(owned.Length(), 2);
    // In the outer text "a" is at 0, the first anchor at 1, "b" at 2 and the second anchor at 3.
    EXPECT_EQ(owned[0].fAt, 1);
    EXPECT_EQ(owned[1].fAt, 3);
    // The strand owns an inline object, not the page item itself, so the frame and the group are
    // reached one level further down.
    EXPECT_EQ(owned[0].fClassID, kInlineBoss);
    UID frame = OnlyChild(db, owned[0].fUID), group = OnlyChild(db, owned[1].fUID);
    EXPECT_EQ(db->GetClass(frame), kSplineItemBoss);
    // Fatal, unlike the frame check before it, because the following lines go on through the
    // group's hierarchy.
    ASSERT_EQ(db->GetClass(group), kGroupItemBoss);
    InterfacePtr<IHierarchy> gh(db, group, UseDefaultIID());
    ASSERT_EQ(gh->GetChildCount(), 1);
    OwnedItemDataList inner = Owned(db, host::layout::StoryOf(db, gh->GetChildUID(0)));
    ASSERT_EQ(inner.Length(), 1);
    UID deepest = OnlyChild(db, inner[0].fUID);
    EXPECT_EQ(db->GetClass(deepest), kSplineItemBoss);

    InterfacePtr<ICollectionUtils> collect(QueryUtils<ICollectionUtils>());
    InterfacePtr<IPMUnknown> items(doc, IID_IDOCUMENTPAGEITEMS);
    // The collection has to reach items that hang below stories, at both depths, although they are
    // absent from the page's top-level list.
    UIDList all = collect->GetCollection(items, kPageItemObjectClass, kTrue);
    for (UID u : {frame, group, deepest}) EXPECT_TRUE(all.Contains(u)) << u;
}

TEST_F(DocumentJsonInlineTest, RefusesInlinesThatDoNotMatchTheAnchors) {
    struct Case {
        const char* item;
        const char* message;
    };
    // In order: an empty list is still counted against the anchors, a list without any text is
    // refused, an inline item may not name a layer, and a plain frame may not carry inlines. The
    // last case fixes just the place of the error.
    const Case cases[] = {
        {R"({"type": "text", "bounds": [0, 0, 9, 9], "text": "ab\uFFFC", "inlines": []})",
         "at /spreads/0/items/0/inlines: the text has 1 anchors (U+FFFC) for 0 inline items"},
        {R"({"type": "text", "bounds": [0, 0, 9, 9], "inlines": [{"type": "frame", "bounds": [0, 0, 5, 5]}]})",
         "at /spreads/0/items/0/inlines: inline items need the text that anchors them"},
        {R"({"type": "text", "bounds": [0, 0, 9, 9], "text": "\uFFFC",
             "inlines": [{"type": "frame", "layer": "Layer 1", "bounds": [0, 0, 5, 5]}]})",
         "at /spreads/0/items/0/inlines/0/layer: only top-level items name a layer"},
        {R"({"type": "frame", "bounds": [0, 0, 9, 9], "inlines": []})", "at /spreads/0/items/0"},
    };
    for (const Case& c : cases) {
        std::string error;
        nlohmann::json d = nlohmann::json::parse(std::string(R"({"spreads": [{"pages": [{}], "items": [)") + c.item + "]}]}");
        EXPECT_EQ(host::BuildDocumentJson(d, "d.json", "", &error), nullptr) << c.item;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
