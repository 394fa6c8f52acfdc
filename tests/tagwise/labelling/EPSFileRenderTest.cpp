// Files of the EPS writer as Ghostscript reads them: encapsulated (cropped
// to their own box) and free of PostScript errors, whatever was drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "ExternalTools.h"
#include "HostFixture.h"
#include "object/InterfacePtr.h"
#include "streams/StreamUtil.h"
#include "labelling/EPSFileWriter.h"
#include "labelling/TWTGI25BarcodeGenerator.h"

namespace {

class EPSFileRender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(twtest::RenderToolsAvailable());
        fFolder = twtest::MakeTempFolder("epsrender");
        ASSERT_FALSE(fFolder.empty());
    }
    void TearDown() override {
        std::error_code ec;
        if (!fFolder.empty()) std::filesystem::remove_all(fFolder, ec);
    }
    std::string Write(const std::string& name, const std::function<void(IEPSFileWriter*)>& draw) {
        std::string path = fFolder + "/" + name;
        InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamWrite(IDFile(path)));
        fWriter.SetStream(stream);
        draw(&fWriter);
        fWriter.Close();
        return path;
    }
    EPSFileWriter fWriter{nullptr};
    std::string fFolder;
};

TEST_F(EPSFileRender, PageIsTheFilesOwnBox) {
    std::string eps = Write("i25_1234.ai", [](IEPSFileWriter* w) {
        TWTGI25BarcodeGenerator gen{PMString("1234")};
        TWTGI25BarcodeGenerator::drawElements(w, gen.getEncodedString(kTrue), 1, 2.5);
    });
    twtest::EPSBox box;
    ASSERT_TRUE(twtest::ReadBoundingBox(twtest::ReadTextFile(eps), &box));
    std::string png = fFolder + "/cropped.png";
    twtest::ToolRun run = twtest::RenderCropped(eps, png);
    ASSERT_EQ(run.fStatus, 0) << run.fOutput;
    int width = 0, height = 0;
    ASSERT_TRUE(twtest::PNGSize(png, &width, &height));
    // A file not taken for an encapsulated one would fill a whole default page.
    EXPECT_NEAR(width, (box.fRight - box.fLeft) * 300 / 72.0, 1);
    EXPECT_NEAR(height, (box.fTop - box.fBottom) * 300 / 72.0, 1);
}

TEST_F(EPSFileRender, EveryDrawingRendersWithoutError) {
    struct Case {
        const char* name;
        std::function<void(IEPSFileWriter*)> draw;
        bool linesOnly;  // then all the ink lies inside the box
    };
    const Case cases[] = {
        {"nothing", [](IEPSFileWriter*) {}, false},
        {"text", [](IEPSFileWriter* w) {
             w->MoveTo(10, 10);
             w->DrawString(PMString("(Tagwise)"));
         }, false},
        {"text without a current point", [](IEPSFileWriter* w) { w->DrawString(PMString("(x)")); }, false},
        {"an unstroked path", [](IEPSFileWriter* w) {
             w->MoveTo(0, 0);
             w->LineTo(5, 5);
         }, false},
        // Stroked as a hairline: a point wide, its ink would pass the box's right edge at 1.
        {"a line without a width", [](IEPSFileWriter* w) {
             w->MoveTo(0.9, 0);
             w->LineTo(0.9, 45);
             w->Stroke();
         }, true},
        // Its ink reaches 12.2; a box of the centre line would end at 11.
        {"a 3-point line", [](IEPSFileWriter* w) {
             w->SetWidth(3);
             w->MoveTo(10, 10);
             w->LineTo(10.7, 90);
             w->Stroke();
         }, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string eps = Write("f" + std::to_string(n++) + ".ai", c.draw);
        twtest::EPSBox box;
        ASSERT_TRUE(twtest::ReadBoundingBox(twtest::ReadTextFile(eps), &box)) << c.name;
        twtest::InkBox ink;
        twtest::ToolRun run = twtest::MeasureInk(eps, box, &ink);
        EXPECT_EQ(run.fOutput.find("Error"), std::string::npos) << c.name << "\n" << run.fOutput;
        EXPECT_TRUE(ink.fStacksBalanced) << c.name << "\n" << run.fOutput;
        if (!c.linesOnly) continue;
        const double slack = 0.05;  // the bbox device's grid
        EXPECT_GE(ink.fLeft, box.fLeft - slack) << c.name << "\n" << run.fOutput;
        EXPECT_GE(ink.fBottom, box.fBottom - slack) << c.name << "\n" << run.fOutput;
        EXPECT_LE(ink.fRight, box.fRight + slack) << c.name << "\n" << run.fOutput;
        EXPECT_LE(ink.fTop, box.fTop + slack) << c.name << "\n" << run.fOutput;
    }
}

}  // namespace
