// Documents built from their JSON description: the bundled example, and
// refusals that name the file, the place and what is wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "files/InputFile.h"
#include "layout/ICollectionUtils.h"
#include "layout/IDocumentLayer.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/ILayerList.h"
#include "layout/ILockPosition.h"
#include "layout/IMasterPage.h"
#include "layout/IMasterSpreadList.h"
#include "layout/IPageList.h"
#include "layout/ISpreadLayer.h"
#include "layout/ITextFrame.h"
#include "layout/ITextInset.h"
#include "layout/TextInsetDefault.h"
#include "layout/LayoutBuilder.h"
#include "layout/TransformUtils.h"
#include "text/ITextModel.h"
#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "links/IImageAttributes.h"
#include "links/ILinksManager.h"
#include "graphics/IPageSetupPrefs.h"
#include "ids/HostClassIDs.h"
#include "application/UtilsBoss.h"

namespace {
using twtest::ItemsOnPage;
using twtest::NthSpread;

class DocumentJsonTest : public twtest::HostFixture {
protected:
    // Reports a failed load without ending the test, so callers still have to assert that the
    // result is not null.
    IDocument* LoadCatalogue() {
        std::string error;
        IDocument* doc = host::LoadDocumentJson(twtest::SmallCatalogue(), &error);
        EXPECT_NE(doc, nullptr) << error;
        return doc;
    }
    // The image item under a frame, with its link.
    static UID ImageOf(IDataBase* db, UID frame) {
        InterfacePtr<IHierarchy> h(db, frame, UseDefaultIID());
        // Looks at direct children and returns the first image. An object without a hierarchy, or
        // a frame without an image, gives kInvalidUID.
        for (int32 i = 0; h && i < h->GetChildCount(); ++i)
            if (db->GetClass(h->GetChildUID(i)) == kImageItemBoss) return h->GetChildUID(i);
        return kInvalidUID;
    }
};

TEST_F(DocumentJsonTest, CatalogueHasItsLayersSpreadsPagesAndMasters) {
    IDocument* doc = LoadCatalogue();
    ASSERT_NE(doc, nullptr);
    IDataBase* db = doc->GetDocumentDataBase();
    PMString name;
    doc->GetName(name);
    EXPECT_EQ(name.GetUTF8String(), "Catalogue");

    InterfacePtr<ILayerList> layers(doc, UseDefaultIID());
    ASSERT_TRUE(layers);
    ASSERT_EQ(layers->GetCount(), 4);  // the hidden layer 0, then the three described
    const char* names[] = {"Background", "Pictures", "Notes"};
    // Starts at 1 to pass over the hidden layer, hence names[i - 1].
    for (int32 i = 1; i < 4; ++i) {
        InterfacePtr<IDocumentLayer> l(layers->QueryLayer(i));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->GetName().GetUTF8String(), names[i - 1]);
    }
    // Names are matched with their case: "Pictures" finds the layer at index 2, and "pictures"
    // finds none.
    EXPECT_EQ(layers->FindByName(PMString("Pictures")), layers->GetNthLayerUID(2));
    EXPECT_EQ(layers->FindByName(PMString("pictures")), kInvalidUID);

    InterfacePtr<IPageList> pages(doc, UseDefaultIID());
    ASSERT_EQ(pages->GetPageCount(), 3);
    for (int32 i = 0; i < 3; ++i) {
        PMString pn;
        pages->GetPageString(pages->GetNthPageUID(i), &pn);
        // Page names count through the document, not within a spread: the third page is "3"
        // although it is the second page of its spread.
        EXPECT_EQ(pn.GetUTF8String(), std::to_string(i + 1));
    }
    InterfacePtr<IMasterSpreadList> masters(doc, UseDefaultIID());
    ASSERT_EQ(masters->GetMasterSpreadCount(), 1);
    // The page refers to its master by the UID of the master spread plus the index of a page in
    // it, so both parts are checked.
    InterfacePtr<IMasterPage> mp(db, pages->GetNthPageUID(1), UseDefaultIID());
    EXPECT_EQ(mp->GetMasterSpreadUID(), masters->GetNthMasterSpreadUID(0));
    EXPECT_EQ(mp->GetMasterSpreadPageIndex(), 0);

    // Page setup is held by the document's workspace, not by the document object itself.
    InterfacePtr<IPageSetupPrefs> setup(doc->GetDocWorkSpace(), UseDefaultIID());
    PMReal l, t, r, b;
    setup->GetSlug(&l, &t, &r, &b);
    EXPECT_EQ(b, 36);
}

TEST_F(DocumentJsonTest, ImagesLinkToTheirFilesWithSizeAndResolutionFromTheHeaders) {
    IDocument* doc = LoadCatalogue();
    ASSERT_NE(doc, nullptr);
    IDataBase* db = doc->GetDocumentDataBase();
    UIDList page1 = ItemsOnPage(doc, 0, 0);
    ASSERT_EQ(page1.Length(), 3);
    // The link reference and image attributes sit on the image item inside the frame, so the
    // frame's UID would not do for the queries below.
    UID chair = ImageOf(db, page1[0]);
    // Reaching the link takes two steps: the image holds a reference, and the reference gives the
    // UID of a separate link object in the same database.
    InterfacePtr<IDataLinkReference> ref(db, chair, UseDefaultIID());
    ASSERT_TRUE(ref);
    InterfacePtr<IDataLink> link(db, ref->GetUID(), UseDefaultIID());
    ASSERT_TRUE(link);
    PMString base;
    EXPECT_EQ(link->GetBaseName(&base), kSuccess);
    EXPECT_EQ(base.GetUTF8String(), "chair.png");
    EXPECT_EQ(link->GetStoredState(nullptr, nullptr), IDataLink::kLinkNormal);
    InterfacePtr<IImageAttributes> attrs(db, chair, UseDefaultIID());
    int32 x = 0, w = 0;
    ASSERT_TRUE(attrs->GetTag(IImageAttributes::kPMTagXResolution, &x));
    // Resolutions are held as fixed-point numbers with 16 fraction bits, so 300 ppi is 19660800.
    // The pixel width below is a plain integer.
    EXPECT_EQ(x, 300 * 65536);
    ASSERT_TRUE(attrs->GetTag(IImageAttributes::kPMTagPixelWidth, &w));
    EXPECT_EQ(w, 60);
    // 60 x 40 pixels at 300 ppi: 14.4 x 9.6 points on the pasteboard.
    InterfacePtr<IGeometry> g(db, chair, UseDefaultIID());
    // With 72 points to the inch, 60 / 300 * 72 gives 14.4 and 40 / 300 * 72 gives 9.6.
    PMRect box = PasteboardBounds(g);
    EXPECT_NEAR(box.Width(), 14.4, 1e-9);
    EXPECT_NEAR(box.Height(), 9.6, 1e-9);

    // A TIFF inside a group, and a link whose file is missing.
    UIDList page2 = ItemsOnPage(doc, 1, 0);
    ASSERT_EQ(page2.Length(), 1);
    UIDList linked(db);
    InterfacePtr<IHierarchy> group(db, page2[0], UseDefaultIID());
    // Collects the descendants that have the given interface, so the image is found without
    // knowing how deep in the group it lies.
    group->GetDescendents(&linked, IID_IDATALINKREFERENCE);
    ASSERT_EQ(linked.Length(), 1);
    InterfacePtr<IImageAttributes> tif(db, linked[0], UseDefaultIID());
    ASSERT_TRUE(tif->GetTag(IImageAttributes::kPMTagYResolution, &x));
    EXPECT_EQ(x, 200 * 65536);
    UIDList page3 = ItemsOnPage(doc, 1, 1);
    ASSERT_EQ(page3.Length(), 2);
    InterfacePtr<ILockPosition> lock(db, page3[0], UseDefaultIID());
    EXPECT_TRUE(lock->IsLocked());
    InterfacePtr<IDataLinkReference> missingRef(db, ImageOf(db, page3[1]), UseDefaultIID());
    InterfacePtr<IDataLink> missing(db, missingRef->GetUID(), UseDefaultIID());
    // A file that does not exist does not stop the load: the image item and its link are still
    // made, and the link reports the state.
    EXPECT_EQ(missing->GetStoredState(nullptr, nullptr), IDataLink::kLinkMissing);
    InterfacePtr<ILinksManager> links(doc, UseDefaultIID());
    EXPECT_EQ(links->GetLinkCount(), 6);
}

TEST_F(DocumentJsonTest, TextFramesShowTheirPlainTextInOneColumn) {
    IDocument* doc = LoadCatalogue();
    ASSERT_NE(doc, nullptr);
    IDataBase* db = doc->GetDocumentDataBase();
    UID frame = ItemsOnPage(doc, 0, 0)[1];
    EXPECT_EQ(db->GetClass(frame), kSplineItemBoss);
    // The text belongs to a column object, not to the frame itself. The column points back to its
    // frame and on to the story, and the checks below follow both ways.
    UID column = host::layout::TextColumnOf(db, frame);
    InterfacePtr<ITextFrame> tf(db, column, UseDefaultIID());
    ASSERT_TRUE(tf);
    EXPECT_EQ(tf->GetFrameUID(), frame);
    // The inset is taken off on both sides, so the column is narrower than the 340 point frame by
    // twice its value.
    EXPECT_EQ(tf->GetColumnWidth(), 340 - 2 * host::DefaultTextInset());
    InterfacePtr<ITextModel> story(db, tf->GetTextModelUID(), UseDefaultIID());
    ASSERT_TRUE(story);
    // "Chair, oak", a paragraph end, "Seat height 45 cm", and the final paragraph end.
    EXPECT_EQ(story->TotalLength(), 10 + 1 + 17 + 1);
    // The final paragraph end closes the second paragraph and does not open a third.
    EXPECT_EQ(story->GetParagraphCount(), 2);
}

TEST_F(DocumentJsonTest, GeometryIsInPasteboardCoordinatesAndSpreadsNeverOverlap) {
    IDocument* doc = LoadCatalogue();
    ASSERT_NE(doc, nullptr);
    IDataBase* db = doc->GetDocumentDataBase();
    InterfacePtr<IGeometry> s0(db, NthSpread(doc, 0), UseDefaultIID());
    InterfacePtr<IGeometry> s1(db, NthSpread(doc, 1), UseDefaultIID());
    PMRect a = PasteboardBounds(s0), b = PasteboardBounds(s1);
    // The vertical coordinate grows downwards, so the first spread lies above the second when its
    // bottom does not exceed the other's top. Touching is allowed.
    EXPECT_LE(a.Bottom(), b.Top());
    InterfacePtr<ISpread> spread1(db, NthSpread(doc, 1), UseDefaultIID());
    PMRect pages = spread1->GetPagesBounds();
    EXPECT_EQ(pages.Width(), 840);  // two pages side by side
    EXPECT_TRUE(pages.Left() >= b.Left() && pages.Bottom() <= b.Bottom());

    // An item's box follows its spread's translation.
    UIDList page3 = ItemsOnPage(doc, 1, 1);
    InterfacePtr<IGeometry> locked(db, page3[0], UseDefaultIID());
    // The spread is moved vertically, so the x values stay as described and the y values gain the
    // top of the pages. If the pages began at 1000, the box would run from 1100 to 1260.
    EXPECT_EQ(PasteboardBounds(locked), PMRect(480, 100 + pages.Top(), 700, 260 + pages.Top()));

    // A rotated frame: its pasteboard box holds its turned corners.
    UIDList page1 = ItemsOnPage(doc, 0, 0);
    InterfacePtr<IGeometry> lamp(db, page1[2], UseDefaultIID());
    PMRect box = PasteboardBounds(lamp);
    PMPoint lt = lamp->GetPathBoundingBox().LeftTop();
    // Converts the point in place, so lt is in pasteboard coordinates afterwards.
    InnerToPasteboard(lamp, &lt);
    EXPECT_NEAR(lt.X(), 220, 1e-9);
    EXPECT_GT(box.Width(), 160);
    double r = 15 * M_PI / 180;
    // The box around a rectangle w by h turned by r is w * cos(r) + h * sin(r) wide. Here that is
    // 160 * 0.9659 + 80 * 0.2588, about 175.25, against 160 unturned.
    EXPECT_NEAR(box.Width(), 160 * std::cos(r) + 80 * std::sin(r), 1e-9);
}

TEST_F(DocumentJsonTest, TheCollectionListsEveryPageItemOnSpreadsAndMasters) {
    IDocument* doc = LoadCatalogue();
    ASSERT_NE(doc, nullptr);
    InterfacePtr<ICollectionUtils> utils(QueryUtils<ICollectionUtils>());
    ASSERT_TRUE(utils);
    InterfacePtr<IPMUnknown> items(doc, IID_IDOCUMENTPAGEITEMS);
    UIDList all = utils->GetCollection(items, kPageItemObjectClass, kTrue);
    // Frames with images count two each; text frames a frame and its column.
    // Spread 1: 2 + 2 + 2; spread 2: group 1 + (2 + 2) + 2 + 2; master: 2.
    EXPECT_EQ(all.Length(), 6 + 9 + 2);
    IDataBase* db = doc->GetDocumentDataBase();
    for (int32 i = 0; i < all.Length(); ++i) {
        InterfacePtr<IHierarchy> h(db, all[i], UseDefaultIID());
        ASSERT_TRUE(h);
        // Holds for nested objects as well: images, text columns and items in groups must all lead
        // to a layer, and that object must be a spread layer.
        EXPECT_NE(h->GetLayerUID(), kInvalidUID);
        InterfacePtr<ISpreadLayer> sl(db, h->GetLayerUID(), UseDefaultIID());
        EXPECT_TRUE(sl);
    }
}

// One faulty description with two parts its message must contain: the place in the JSON and a
// piece of the explanation.
struct BadCase {
    std::string json, place, what;
};

TEST_F(DocumentJsonTest, ADescriptionOfMoreObjectsThanADocumentMayHoldStopsAtTheSpreadPastTheLimit) {
    // A small file whose layers are made again on every spread describes
    // millions of objects.
    nlohmann::json many = {{"layers", nlohmann::json::array()}, {"spreads", nlohmann::json::array()}};
    // 2000 layers on 1000 spreads would come to two million layer objects, from a text of a few
    // thousand short entries.
    for (int i = 0; i < 2000; ++i) many["layers"].push_back({{"name", "L" + std::to_string(i)}});
    for (int i = 0; i < 1000; ++i) many["spreads"].push_back({{"pages", {nlohmann::json::object()}}});
    // Taken before the load, so the last check can show that the half-built document was closed
    // again.
    size_t before = host::DocumentManager::Get().Documents().size();
    std::string error;
    EXPECT_EQ(host::LoadDocumentJsonText(many.dump(), "many.json", "", &error), nullptr);
    // An rfind that starts at 0 and returns 0 means "begins with". The number of the spread is
    // left open, as it depends on how many objects each spread takes.
    EXPECT_EQ(error.rfind("many.json: at /spreads/", 0), 0u) << error;
    EXPECT_NE(error.find(": the document holds more than the " + std::to_string(host::kMaxDescribedObjects) +
                         " objects a description may make"),
              std::string::npos)
        << error;
    EXPECT_EQ(host::DocumentManager::Get().Documents().size(), before);
}

TEST_F(DocumentJsonTest, AFaultyDescriptionIsRefusedWithOneMessage) {
    std::vector<BadCase> cases = {
        {R"([1, 2])", "at /:", "expected an object"},
        {R"({"spreads": [{"pages": []}]})", "at /spreads/0/pages:", "at least one page"},
        {R"({"spreads": [{"pages": [{}], "items": [{"type": "frame", "bounds": [0, 0, 10]}]}]})",
         "at /spreads/0/items/0/bounds:", "4 numbers"},
        {R"({"spreads": [{"pages": [{}], "items": [{"type": "frame", "bounds": [10, 0, 0, 10]}]}]})",
         "at /spreads/0/items/0/bounds:", "right must exceed left"},
        {R"({"spreads": [{"pages": [{}], "items": [{"type": "circle", "bounds": [0, 0, 1, 1]}]}]})",
         "at /spreads/0/items/0/type:", "unknown item type"},
        {R"({"spreads": [{"pages": [{}], "items": [{"type": "frame", "layer": "Nope", "bounds": [0, 0, 1, 1]}]}]})",
         "at /spreads/0/items/0/layer:", "no layer named \"Nope\""},
        {R"({"spreads": [{"pages": [{"master": "B-Master"}]}]})", "at /spreads/0/pages/0/master:", "no master spread"},
        {R"({"layers": [{"name": "A"}, {"name": "A"}]})", "at /layers/1/name:", "a second layer"},
        {R"({"spreads": [{"pages": [{}], "items": [{"type": "frame", "bounds": [0, 0, 1, 1], "image": {"file": "a.png", "pixelSize": [0, 3]}}]}]})",
         "at /spreads/0/items/0/image/pixelSize:", "positive"},
        {R"({"spreads": [{"pages": [{}], "itemz": []}]})", "at /spreads/0:", "unknown key \"itemz\""},
        {R"({"pageSize": [612, "792"]})", "at /pageSize/1:", "expected a number"},
    };
    // Groups nested beyond the limit are refused at the group that goes too deep.
    std::string deep = R"({"type": "frame", "bounds": [0, 0, 1, 1]})", deepPlace = "/spreads/0/items/0";
    // Wraps the frame from the inside out, 5000 groups deep, so the description goes far past the
    // limit and not just one step.
    for (int i = 0; i < 5000; ++i) deep = R"({"type": "group", "items": [)" + deep + "]}";
    // The starting place is the outermost group, and each addition goes one group deeper. After
    // 100 additions it names group 101, the first one beyond the limit.
    for (int i = 0; i < 100; ++i) deepPlace += "/items/0";
    deep = R"({"spreads": [{"pages": [{}], "items": [)" + deep + "]}]}";
    cases.push_back({deep, "at " + deepPlace + ":", "nested more than 100 deep"});

    std::string folder = twtest::MakeTempFolder("json");
    size_t before = host::DocumentManager::Get().Documents().size();
    int n = 0;
    for (const BadCase& c : cases) {
        // Each case gets its own file name, so a message that named the file of an earlier case
        // would fail the check of its beginning.
        std::string path = twtest::WriteFile(folder, "bad" + std::to_string(n++) + ".json", c.json);
        std::string error;
        EXPECT_EQ(host::LoadDocumentJson(path, &error), nullptr) << c.json;
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.place), std::string::npos) << error;
        EXPECT_NE(error.find(c.what), std::string::npos) << error;
    }
    // Nothing of a refused description stays open.
    EXPECT_EQ(host::DocumentManager::Get().Documents().size(), before);

    std::string error;
    std::string path = twtest::WriteFile(folder, "syntax.json", "{\n  \"name\": \"x\",\n  oops\n}");
    EXPECT_EQ(host::LoadDocumentJson(path, &error), nullptr);
    // The stray word stands on the third line of the text, and the message must give that number
    // after the path.
    EXPECT_EQ(error.rfind(path + ":3:", 0), 0u) << error;
    EXPECT_EQ(host::LoadDocumentJson(folder + "/absent.json", &error), nullptr);
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    // Errors of the JSON library other than syntax errors give the same kind
    // of message: a number beyond a double's range, text that is not UTF-8.
    path = twtest::WriteFile(folder, "overflow.json", "{\n  \"pageSize\": [612, 1e400]\n}");
    EXPECT_EQ(host::LoadDocumentJson(path, &error), nullptr);
    EXPECT_EQ(error.rfind(path + ":2:", 0), 0u) << error;
    // The message also has to quote the number, so that a reader can find it in the file.
    EXPECT_NE(error.find("1e400"), std::string::npos) << error;
    path = twtest::WriteFile(folder, "twice.json", "{\"spreads\": [],\n \"spreads\": []}");
    EXPECT_EQ(host::LoadDocumentJson(path, &error), nullptr);
    EXPECT_EQ(error, path + ":2:2: \"spreads\" is given twice in one object");
    // The byte 0xFF never occurs in valid UTF-8.
    path = twtest::WriteFile(folder, "utf8.json", "{\"name\": \"\xff\"}");
    EXPECT_EQ(host::LoadDocumentJson(path, &error), nullptr);
    EXPECT_EQ(error.rfind(path + ":1:", 0), 0u) << error;
    // Compared with the count from before the first case, so it covers the syntax and encoding
    // failures as well.
    EXPECT_EQ(host::DocumentManager::Get().Documents().size(), before);
}
}  // namespace
