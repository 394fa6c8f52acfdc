// Where the described items are on the pasteboard when their parents place
// them: a frame anchored in text stands where the composed text leaves room
// for it and follows its text frame; a scaled group scales its items about
// its left-top.
#include <gtest/gtest.h>

#include "DocumentTestSupport.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/LayoutBuilder.h"
#include "layout/TransformUtils.h"
#include "text/IItemStrand.h"

namespace {
class PlacedGeometryTest : public twtest::HostFixture {
protected:
    IDocument* Load(const std::string& items) {
        std::string error;
        IDocument* doc = host::LoadDocumentJson(
            twtest::WriteFile(fTemp, "doc.json", R"({"spreads": [{"pages": [{}], "items": [)" + items + "]}]}"), &error);
        EXPECT_NE(doc, nullptr) << error;
        return doc;
    }
    static PMRect Box(IDataBase* db, UID item) {
        InterfacePtr<IGeometry> g(db, item, UseDefaultIID());
        return g ? PasteboardBounds(g) : PMRect();
    }
    // The frame anchored first in the text frame's story.
    static UID FirstInlineFrame(IDataBase* db, UID textFrame) {
        InterfacePtr<IItemStrand> strand(db, host::layout::StoryOf(db, textFrame), UseDefaultIID());
        OwnedItemDataList owned;
        if (strand) strand->CollectOwnedItems(0, 1000, &owned);
        InterfacePtr<IHierarchy> h(db, owned.empty() ? kInvalidUID : owned[0].fUID, UseDefaultIID());
        return h && h->GetChildCount() == 1 ? h->GetChildUID(0) : kInvalidUID;
    }
};

TEST_F(PlacedGeometryTest, AnInlineFrameStandsOnItsLineWhereTheTextLeavesRoomForIt) {
    // The text frame [100, 50, 300, 200] has insets of 2 pt; 12 pt Arial
    // advances 6 pt a character and makes lines 14.4 pt high.
    struct Case {
        const char* text;
        const char* frame;
        const char* textScale;
        PMReal dx, dy, width, height;  // from the text frame's left-top
    } cases[] = {
        {"ab\uFFFCc", "[0, 0, 30, 20]", "", 2 + 12, 2, 30, 20},            // raises its line to 20 pt
        {"ab\uFFFCc", "[5, 7, 35, 27]", "", 2 + 12, 2, 30, 20},            // its own box's left-top is placed
        {"ab \uFFFC", "[0, 0, 10, 5]", "", 2 + 18, 2 + 14.4 - 5, 10, 5},  // stands on the line's bottom
        {"ab\\n\uFFFC", "[0, 0, 30, 20]", "", 2, 2 + 14.4, 30, 20},        // on the second line
        {"ab\uFFFCc", "[0, 0, 30, 20]", R"(, "scale": [2, 2])", 28, 4, 60, 40},  // scaled with its text frame
    };
    for (const Case& c : cases) {
        IDocument* doc = Load(std::string(R"({"type": "text", "bounds": [100, 50, 300, 200], "text": ")") + c.text +
                              R"(")" + c.textScale + R"(, "inlines": [{"type": "frame", "bounds": )" + c.frame + "}]}");
        ASSERT_NE(doc, nullptr);
        IDataBase* db = doc->GetDocumentDataBase();
        const UID text = twtest::ItemsOnPage(doc, 0, 0).At(0);
        const UID frame = FirstInlineFrame(db, text);
        ASSERT_NE(frame, kInvalidUID) << c.text;
        const PMRect t = Box(db, text), f = Box(db, frame);
        EXPECT_NEAR(f.Left() - t.Left(), c.dx, 1e-9) << c.text << c.frame << c.textScale;
        EXPECT_NEAR(f.Top() - t.Top(), c.dy, 1e-9) << c.text << c.frame << c.textScale;
        EXPECT_NEAR(f.Width(), c.width, 1e-9) << c.text << c.frame << c.textScale;
        EXPECT_NEAR(f.Height(), c.height, 1e-9) << c.text << c.frame << c.textScale;

        // It follows its text frame.
        host::layout::MoveBy(db, text, 10, 5);
        const PMRect moved = Box(db, frame);
        EXPECT_NEAR(moved.Left(), f.Left() + 10, 1e-9);
        EXPECT_NEAR(moved.Top(), f.Top() + 5, 1e-9);
    }
}

TEST_F(PlacedGeometryTest, AScaledGroupScalesItsItemsAboutItsLeftTop) {
    IDocument* doc = Load(R"({"type": "group", "scale": [1.5, 0.5], "items": [
        {"type": "frame", "bounds": [40, 40, 100, 80]}, {"type": "frame", "bounds": [120, 60, 140, 100]}]})");
    ASSERT_NE(doc, nullptr);
    IDataBase* db = doc->GetDocumentDataBase();
    const UID group = twtest::ItemsOnPage(doc, 0, 0).At(0);
    InterfacePtr<IHierarchy> h(db, group, UseDefaultIID());
    ASSERT_EQ(h->GetChildCount(), 2);
    const PMRect g = Box(db, group), a = Box(db, h->GetChildUID(0)), b = Box(db, h->GetChildUID(1));
    EXPECT_NEAR(a.Left(), g.Left(), 1e-9);
    EXPECT_NEAR(a.Top(), g.Top(), 1e-9);
    EXPECT_NEAR(a.Width(), 90, 1e-9);
    EXPECT_NEAR(a.Height(), 20, 1e-9);
    EXPECT_NEAR(b.Left() - g.Left(), 120, 1e-9);
    EXPECT_NEAR(b.Top() - g.Top(), 10, 1e-9);
    EXPECT_NEAR(g.Width(), 150, 1e-9);

    std::string error;
    EXPECT_EQ(host::LoadDocumentJson(twtest::WriteFile(fTemp, "zero.json", R"({"spreads": [{"pages": [{}], "items": [
        {"type": "group", "scale": [0, 1], "items": [{"type": "frame", "bounds": [0, 0, 1, 1]}]}]}]})"), &error),
              nullptr);
    EXPECT_NE(error.find("at /spreads/0/items/0/scale: a scale cannot be 0"), std::string::npos) << error;
}
}  // namespace
