// The labelling walk and the report over a story threaded through three
// frames on two spreads (tests/fixtures/production): each inline image is met
// once, from the frame that shows it, so it is labelled on that frame's
// spread and reported on that frame's page; one pushed into overset text
// loses its label and its row.
#include "TagwiseTestSupport.h"

#include <fstream>

#include "RapportFixture.h"
#include "labelling/TWTGRapporter.h"
#include "layout/ITextFrame.h"
#include "layout/LayoutBuilder.h"
#include "links/IDataLink.h"
#include "text/IFrameList.h"

namespace {

class ThreadedStoryWalk : public twtest::TagwiseDocFixture {
protected:
    // The fixture as the host reads descriptions: the names it gives items
    // are the host program's, for actions files.
    void SetUp() override {
        twtest::TagwiseDocFixture::SetUp();
        const std::string folder = std::string(TW_SOURCE_DIR) + "/tests/fixtures/production";
        std::ifstream in(folder + "/production.json");
        nlohmann::json description = nlohmann::json::parse(in);
        for (auto& spread : description["spreads"])
            for (auto& item : spread["items"]) item.erase("name");
        std::string error;
        fDoc = host::BuildDocumentJson(description, "production.json", folder, &error);
        ASSERT_NE(fDoc, nullptr) << error;
        fDB = fDoc->GetDocumentDataBase();
        host::SetFrontDocument(fDoc);
        fPrefs.reset(TWTGUtils::QueryPrefs(fDoc));
        ASSERT_TRUE(fPrefs);
    }
    // The frame of the placed image whose file has that name.
    UID FrameNamed(const std::string& name) const {
        for (UID image : Images()) {
            InterfacePtr<IDataLinkReference> ref(fDB, image, UseDefaultIID());
            InterfacePtr<IDataLink> link(fDB, ref ? ref->GetUID() : kInvalidUID, UseDefaultIID());
            PMString base;
            if (link && link->GetBaseName(&base) == kSuccess && base.GetUTF8String() == name) return FrameOf(image);
        }
        return kInvalidUID;
    }
    UID SpreadOf(UID item) const {
        InterfacePtr<IHierarchy> h(fDB, item, UseDefaultIID());
        return h ? h->GetSpreadUID() : kInvalidUID;
    }
    // The n-th frame of the thread whose text anchors the inline image's frame.
    UID ThreadFrame(UID inlineFrame, int32 n) const {
        InterfacePtr<IHierarchy> frame(fDB, inlineFrame, UseDefaultIID());
        InterfacePtr<IHierarchy> anchor(frame ? frame->QueryParent() : nullptr);
        InterfacePtr<ITextFrame> column(fDB, anchor ? anchor->GetParentUID() : kInvalidUID, UseDefaultIID());
        InterfacePtr<IFrameList> frames(fDB, column ? column->GetTextModelUID() : kInvalidUID, UseDefaultIID());
        return frames ? frames->GetNthFrameUID(n) : kInvalidUID;
    }
    // Page, master and file name of every row of the report.
    std::vector<std::vector<std::string>> ReportRows() {
        TWTGRapporter rapporter(fDoc);
        twtest::Table table = twtest::SplitReport(rapporter.collectDataForReport().GetUTF8String());
        std::vector<std::vector<std::string>> rows;
        for (size_t i = 1; i < table.size(); ++i) rows.push_back({table[i][0], table[i][1], table[i][2]});
        return rows;
    }
};

TEST_F(ThreadedStoryWalk, EachInlineImageIsLabelledOnceBesideItOnTheSpreadOfTheFrameThatShowsIt) {
    ShowFileNameOnly();
    ASSERT_EQ(Run(0), 0);
    const UID a = FrameNamed("130003-inline-a.png"), b = FrameNamed("130004-inline-b.png");
    ASSERT_NE(a, kInvalidUID);
    ASSERT_NE(b, kInvalidUID);
    InterfacePtr<ISpreadList> spreads(fDoc, UseDefaultIID());
    for (UID frame : {a, b}) {
        const UID label = LabelOf(frame);
        ASSERT_TRUE(IsLabelFrame(label));
        EXPECT_EQ(SpreadOf(frame), spreads->GetNthSpreadUID(1)) << "the second and third frames are on spread 2";
        EXPECT_EQ(SpreadOf(label), SpreadOf(frame));
        // Inside the frame's top-left corner, the default position.
        EXPECT_NEAR(Box(label).Left(), Box(frame).Left(), 1.0);
        EXPECT_NEAR(Box(label).Top(), Box(frame).Top(), 1.0);
    }
    EXPECT_EQ(LabelFrames().size(), 6u) << "every image of the pages, each once";
    EXPECT_EQ(Map().size(), 6u);

    // The third frame made too short for the line that holds b: b is overset.
    const UID third = ThreadFrame(b, 2);
    ASSERT_NE(third, kInvalidUID);
    const UID oldLabel = LabelOf(b);
    host::layout::Resize(fDB, third, 340, 30);
    ASSERT_EQ(Run(0), 0);
    EXPECT_FALSE(Exists(oldLabel)) << "no page shows b: its label goes";
    EXPECT_EQ(LabelOf(b), kInvalidUID);
    EXPECT_TRUE(IsLabelFrame(LabelOf(a)));
    EXPECT_EQ(LabelFrames().size(), 5u);
}

TEST_F(ThreadedStoryWalk, TheReportHasOneRowForEachImageOnThePageThatShowsIt) {
    const std::vector<std::vector<std::string>> placed = {
        {"1", "", "130002-cover.png"},         {"2", "A-Master", "130001-logo.png"}, {"2", "", "130003-inline-a.png"},
        {"2", "", "130005-überblick.png"},     {"3", "", "130004-inline-b.png"},    {"4", "A-Master", "130001-logo.png"},
        {"4", "", "130006-edge.png"},          {"5", "", "130007-mirror.png"}};
    EXPECT_EQ(ReportRows(), placed);

    host::layout::Resize(fDB, ThreadFrame(FrameNamed("130004-inline-b.png"), 2), 340, 30);
    std::vector<std::vector<std::string>> shown = placed;
    shown.erase(shown.begin() + 4);
    EXPECT_EQ(ReportRows(), shown) << "an image in overset text is on no page";
}

}  // namespace
