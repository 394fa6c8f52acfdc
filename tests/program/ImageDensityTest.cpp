// Image facts come from the files as another tool wrote them: ImageMagick's
// convert at a chosen density, for each raster format, shows that density in
// the host's facts and in the labels the plug-in draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ActionRunner.h"
#include "HostFixture.h"
#include "SpreadPicture.h"
#include "json/DocumentJson.h"
#include "links/ImageFileInfo.h"

namespace {
struct Written {
    const char* file;
    double density;
    const char* units;
};
// GIF has no density of its own: it reads at the default 72.
const Written kFiles[] = {{"a.jpg", 150, "PixelsPerInch"}, {"b.png", 300, "PixelsPerInch"},
                          {"c.tif", 200, "PixelsPerInch"}, {"d.psd", 96, "PixelsPerInch"},
                          {"e.tif", 118, "PixelsPerCentimeter"}};

class ImageDensityTest : public twtest::HostFixture {
protected:
    std::string Convert(const std::string& name, double density, const std::string& units, const std::string& size = "90x60") {
        std::string path = fTemp + "/" + name;
        std::string cmd = "convert -size " + size + " gradient:red-blue -units " + units + " -density " +
                          std::to_string(density) + " '" + path + "' 2>/dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return path;
    }
    // The files written side by side on one page, labelled, and the picture
    // of the spread as text.
    std::string LabelledPicture(const std::vector<Written>& files) {
        nlohmann::json items = nlohmann::json::array();
        int x = 20;
        for (const Written& w : files) {
            Convert(w.file, w.density, w.units);
            items.push_back({{"type", "frame"}, {"bounds", {x, 20, x + 100, 120}}, {"image", {{"file", w.file}}}});
            x += 110;
        }
        nlohmann::json doc = {{"name", "Densities"}, {"pageSize", {600, 400}}, {"spreads", {{{"pages", {nlohmann::json::object()}}, {"items", items}}}}};
        std::string error;
        IDocument* d = host::BuildDocumentJson(doc, "densities.json", fTemp, &error);
        EXPECT_NE(d, nullptr) << error;
        if (!d) return std::string();
        EXPECT_TRUE(ActionRunner::SwitchLabellingOn(d, &error)) << error;
        std::string svg = fTemp + "/densities.svg";
        EXPECT_TRUE(WriteSpreadPicture(d, 0, svg, &error)) << error;
        std::stringstream text;
        text << std::ifstream(svg).rdbuf();
        return text.str();
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(ImageDensityTest, EachFormatReadsThePixelSizeAndTheDensityItWasWrittenWith) {
    for (const Written& w : kFiles) {
        host::ImageFileInfo info = host::ReadImageFileInfo(Convert(w.file, w.density, w.units));
        double ppi = std::string(w.units) == "PixelsPerCentimeter" ? w.density * 2.54 : w.density;
        EXPECT_TRUE(info.ok) << w.file;
        EXPECT_EQ(info.pixelWidth, 90) << w.file;
        EXPECT_EQ(info.pixelHeight, 60) << w.file;
        EXPECT_NEAR(info.xResolution, ppi, 0.1) << w.file;
        EXPECT_NEAR(info.yResolution, ppi, 0.1) << w.file;
        EXPECT_NEAR(info.widthPt, 90 * 72 / ppi, 0.05) << w.file;
    }
    host::ImageFileInfo gif = host::ReadImageFileInfo(Convert("f.gif", 300, "PixelsPerInch"));
    EXPECT_TRUE(gif.ok);
    EXPECT_EQ(gif.xResolution, 72);
    // What the library cannot read has no facts: nothing, text, a damaged header.
    std::ofstream(fTemp + "/note.txt") << "not an image";
    std::ofstream(fTemp + "/bad.png") << "\x89PNG\r\n\x1a\n garbage";
    for (const char* name : {"absent.png", "note.txt", "bad.png"}) {
        host::ImageFileInfo none = host::ReadImageFileInfo(fTemp + "/" + name);
        EXPECT_FALSE(none.ok) << name;
        EXPECT_EQ(none.pixelWidth, 0) << name;
    }
}

// A link's path is only a file: the image library never sees it as a coder
// prefix, a frame range or a command to run, and a file of another kind (a
// format the host does not place) gives no facts.
TEST_F(ImageDensityTest, APathIsOnlyAFileAndOtherFormatsGiveNoFacts) {
    const std::string marker = fTemp + "/ran";
    for (const std::string& path : {"|touch '" + marker + "'", "png:" + Convert("x.png", 72, "PixelsPerInch"),
                                    Convert("x.png", 72, "PixelsPerInch") + "[0]", fTemp}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(host::ReadImageFileInfo(path).ok);
    }
    EXPECT_FALSE(std::ifstream(marker).good()) << "a path ran as a command";
    EXPECT_FALSE(host::ReadImageFileInfo(Convert("y.bmp", 72, "PixelsPerInch")).ok);
    EXPECT_TRUE(host::ReadImageFileInfo(Convert("z.png", 72, "PixelsPerInch")).ok);
}

// An EPS gives its bounding box as its size, when it is one a page could
// hold; and only a regular file is a file a link shows.
TEST_F(ImageDensityTest, AnEpsBoxNoPageCouldHoldAndADeviceGiveNoFacts) {
    struct Case {
        const char* box;
        bool ok;
        double width, height;
    };
    const Case cases[] = {
        {"10 20 154 92", true, 144, 72},
        {"-99999 0 99999 10", true, 199998, 10},
        {"0 0 1000000000 1000000000", false, 0, 0},
        {"0 0 nan 10", false, 0, 0},
        {"10 10 0 0", false, 0, 0},
        {"(atend)", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        std::string eps = std::string("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: ") + c.box + "\n";
        host::ImageFileInfo info = host::ReadImageFileInfoBytes(std::vector<unsigned char>(eps.begin(), eps.end()));
        EXPECT_EQ(info.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(std::make_pair(info.widthPt, info.heightPt), std::make_pair(c.width, c.height));
        }
    }
    for (const std::string& path : {std::string("/dev/zero"), fTemp}) {
        uint64_t time = 1, size = 1;
        host::FileModTimeAndSize(path, &time, &size);
        EXPECT_EQ(std::make_pair(time, size), std::make_pair(uint64_t(0), uint64_t(0))) << path;
    }
}

TEST_F(ImageDensityTest, LabelsShowTheDensityOfEachFile) {
    const std::string text = LabelledPicture(std::vector<Written>(std::begin(kFiles), std::end(kFiles)));
    // The label's resolution line: effective, then the file's own in brackets
    // (whole numbers: 118 pixels a centimetre shows as 300).
    auto count = [&text](const std::string& own) { return Count(text, own); };
    EXPECT_EQ(count("(150x150)"), 1);
    EXPECT_EQ(count("(300x300)"), 2);
    EXPECT_EQ(count("(200x200)"), 1);
    EXPECT_EQ(count("(96x96)"), 1);
}

TEST_F(ImageDensityTest, AFileBeyondWhatTheHostsFactHoldsReadsAsItsLargest) {
    // 32767.6 ppi rounds past 16 bits; 40000 ppi is past the host's 16.16
    // fact too: both read as the largest number that fact holds, never wrapped.
    const std::string text =
        LabelledPicture({{"dense.tif", 32767.6, "PixelsPerInch"}, {"denser.tif", 40000, "PixelsPerInch"}});
    EXPECT_EQ(Count(text, "Ppi: 32768x32768 (32768x32768)"), 2);
    EXPECT_EQ(Count(text, "Ppi: -"), 0);
    EXPECT_EQ(Count(text, "(-"), 0);
}
}  // namespace
