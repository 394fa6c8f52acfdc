// The labelling job's list of images on a production document
// (tests/fixtures/production), as the job's actions, summary and progress
// see it: a master-page image is counted, named and selectable like any
// other, an image anchored in overset text is counted and says why it has no
// label, and the summary of the report counts the rows the report holds.
#include <fstream>

#include "DocumentFiles.h"
#include "DocumentSummary.h"
#include "SampleJobFixture.h"

namespace {

class JobImagesTest : public twtest::JobFixture {
protected:
    void SetUp() override {
        twtest::JobFixture::SetUp();
        std::string error, warning;
        fDoc = OpenDocumentFile(std::string(TW_SOURCE_DIR) + "/tests/fixtures/production/production.json", &error,
                                &warning);
        ASSERT_NE(fDoc, nullptr) << error;
        ASSERT_TRUE(ActionRunner::SwitchLabellingOn(fDoc, &error)) << error;
    }
    const LinkedImage* Image(const std::vector<LinkedImage>& images, const std::string& name) {
        for (const LinkedImage& li : images)
            if (li.file.size() >= name.size() && li.file.compare(li.file.size() - name.size(), name.size(), name) == 0)
                return &li;
        return nullptr;
    }
    std::string WhyNot(const LabellingSummary& s, const std::string& name) {
        for (const LabellingSummary::Unlabelled& u : s.unlabelled)
            if (u.image == name) return u.why;
        return "";
    }
};

TEST_F(JobImagesTest, AMasterPageImageIsCountedNamedAndSelectableAndLabelledWhenMastersAre) {
    // Left unlabelled at first (the default), yet counted and named.
    std::vector<LinkedImage> images = LinkedImages(fDoc);
    ASSERT_EQ(images.size(), 7u);
    EXPECT_NE(images.back().master, kInvalidUID) << "the master spreads come after the spreads";
    LabellingSummary s = SummarizeLabelling(fDoc);
    EXPECT_EQ(s.linked, 7);
    EXPECT_EQ(s.labelled, 6);
    EXPECT_NE(WhyNot(s, "130001-logo.png").find("master pages are left unlabelled"), std::string::npos);
    EXPECT_EQ(Run(R"([{"select": "130001-logo.png"}])"), "");

    ASSERT_EQ(Run(R"([{"menu": "Leave master pages unlabelled"}, {"select": "130001-logo.png"},
                      {"dialog": [{"type": "0x9A700 + 95", "text": "On every left page"}], "end": "ok"},
                      {"click": "0x9A700 + 94"}, {"select": "label of 130001-logo.png"}])"),
              "");
    images = LinkedImages(fDoc);
    const LinkedImage* logo = Image(images, "130001-logo.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_NE(logo->label, kInvalidUID);
    const std::vector<UID> labels = LabelFrames(fDoc);
    EXPECT_EQ(labels.size(), 7u) << "the job's count of labels made takes in the master's";
    s = SummarizeLabelling(fDoc);
    EXPECT_EQ(s.labelled, 7);
    EXPECT_TRUE(s.unlabelled.empty());
    EXPECT_EQ(s.masterRows, 2) << "pages 2 and 4 are based on the logo's master page";
}

// The third frame made too short for the line that holds an inline image,
// as a user resizes it: the image is in overset text, on no page.
TEST_F(JobImagesTest, AnImageInOversetTextIsCountedWithoutALabelAndSaysWhy) {
    ASSERT_EQ(Run(R"([{"resize": "third frame", "size": [340, 30]}])"), "");
    std::vector<LinkedImage> images = LinkedImages(fDoc);
    ASSERT_EQ(images.size(), 7u);
    const LinkedImage* b = Image(images, "130004-inline-b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->overset);
    EXPECT_EQ(b->label, kInvalidUID);
    EXPECT_FALSE(Image(images, "130003-inline-a.png")->overset);
    const LabellingSummary s = SummarizeLabelling(fDoc);
    EXPECT_EQ(s.linked, 7);
    EXPECT_EQ(s.labelled, 5);
    EXPECT_NE(WhyNot(s, "130004-inline-b.png").find("overset text"), std::string::npos) << WhyNot(s, "130004-inline-b.png");
    EXPECT_EQ(s.pageRows, 5) << "cover, inline-a, überblick, edge, mirror";
}

// The rows are counted from the report as written; what the document says of
// them is added only where the rows bear it out.
TEST_F(JobImagesTest, TheSummaryOfTheReportCountsTheRowsWritten) {
    ASSERT_EQ(Run(R"([{"menu": "Leave master pages unlabelled"}])"), "");
    const LabellingSummary s = SummarizeLabelling(fDoc);
    auto rows = [](const std::string& header, const std::vector<std::string>& values) {
        std::string text = header + "\n";
        for (const std::string& v : values) text += v + "\n\n";
        return text;
    };
    const std::string three = "Page\tmaster\tFile name\t";
    std::vector<std::string> placed = {"1\t\ta.png\t", "2\tA-Master\tlogo.png\t", "2\t\tb.png\t", "2\t\tc.png\t",
                                       "3\t\td.png\t", "4\tA-Master\tlogo.png\t", "4\t\te.png\t", "5\t\tf.png\t"};
    struct Case {
        std::string report, says;
    } cases[] = {
        {rows(three, placed), "8 row(s): 6 for the images on the pages, 2 for master-page images, once on every page based on them"},
        {rows("Page\tFile name\t", std::vector<std::string>(8, "1\ta.png\t")), "8 row(s)"},
        {rows(three, {"1\t\ta.png\t", "2\tA-Master\tlogo.png\t", "2\t\tb.png\t"}),
         "3 row(s): 2 for the images on the pages, 1 for master-page images, once on every page based on them"},
        {rows("", std::vector<std::string>(4, "")), "4 row(s)"},
        {rows(three, {}), "0 row(s)"},
    };
    for (const Case& c : cases) {
        const std::string path = fTemp + "/report.txt";
        std::ofstream(path, std::ios::binary) << c.report;
        EXPECT_EQ(ReportRowsText(s, path), c.says) << c.report;
    }
}

}  // namespace
