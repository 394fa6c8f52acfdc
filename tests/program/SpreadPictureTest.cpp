// The spread pictures as a renderer that no one here wrote sees them: a
// missing image is a crossed box with its file name, a rotated frame is
// drawn rotated, text shows its composed lines, and rsvg-convert renders it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "HostFixture.h"
#include "SpreadPicture.h"
#include "TestFiles.h"
#include "json/DocumentJson.h"

namespace {
class SpreadPictureTest : public twtest::HostFixture {};

TEST_F(SpreadPictureTest, AMissingImageIsACrossedBoxWithItsNameAndTheRendererReadsThePicture) {
    std::string png = twtest::FixturePath("catalogue/images/lamp.png");
    nlohmann::json doc = {
        {"name", "Pictures"},
        {"pageSize", {300, 200}},
        {"bleed", {9, 9, 9, 9}},
        {"spreads",
         {{{"pages", {{{"name", "iv"}}}},
           {"items",
            {{{"type", "frame"}, {"bounds", {20, 20, 120, 100}}, {"image", {{"file", "gone & lost.png"}}}},
             {{"type", "frame"}, {"bounds", {150, 20, 250, 100}}, {"rotate", 90}, {"image", {{"file", png}}}},
             {{"type", "text"}, {"bounds", {20, 120, 280, 180}}, {"text", "First line\nSecond <line>"}}}}}}}};
    std::string error;
    IDocument* d = host::BuildDocumentJson(doc, "pictures.json", fTemp, &error);
    ASSERT_NE(d, nullptr) << error;
    std::string svg = fTemp + "/p.svg";
    ASSERT_TRUE(WriteSpreadPicture(d, 0, svg, &error)) << error;
    EXPECT_FALSE(WriteSpreadPicture(d, 1, fTemp + "/none.svg", &error));
    std::stringstream in;
    in << std::ifstream(svg).rdbuf();
    std::string text = in.str();
    EXPECT_NE(text.find("class=\"missing\""), std::string::npos);
    EXPECT_NE(text.find(">gone &amp; lost.png</text>"), std::string::npos);
    EXPECT_NE(text.find(">iv</text>"), std::string::npos);        // the page's name
    EXPECT_NE(text.find("class=\"bleed\""), std::string::npos);
    EXPECT_NE(text.find("data:image/png;base64,"), std::string::npos);
    EXPECT_NE(text.find("matrix(0 1 -1 0"), std::string::npos);  // the frame turned a quarter
    EXPECT_NE(text.find(">First line</text>"), std::string::npos);
    EXPECT_NE(text.find(">Second &lt;line&gt;</text>"), std::string::npos);
    std::string cmd = "rsvg-convert '" + svg + "' -o '" + fTemp + "/p.png' 2>'" + fTemp + "/err.txt'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::stringstream err;
    err << std::ifstream(fTemp + "/err.txt").rdbuf();
    EXPECT_EQ(err.str(), "");
}

// The page's edge, the bleed and the slug are drawn as a layout program's
// screen shows them: beneath every item, thin and light, so that none reads
// as a bar beside a barcode. The picture takes in what lies on the spread
// (its pages and 144 points round them), beyond the slug too, and no more.
TEST_F(SpreadPictureTest, GuidesLieBeneathTheItemsThinAndLightAndThePictureHoldsWhatTheSpreadHolds) {
    nlohmann::json doc = {
        {"name", "Guides"},
        {"pageSize", {300, 200}},
        {"bleed", {9, 9, 9, 9}},
        {"slug", {18, 18, 18, 18}},
        {"spreads",
         {{{"pages", {nlohmann::json::object()}},
           {"items",
            {{{"type", "frame"}, {"bounds", {0.5, 20, 100, 80}}},
             {{"type", "frame"}, {"bounds", {380, 20, 420, 60}}},      // beyond the slug and 36 points
             {{"type", "frame"}, {"bounds", {-400, 100, -380, 120}}}}}}}}};  // beyond the spread: cut off
    std::string error;
    IDocument* d = host::BuildDocumentJson(doc, "guides.json", fTemp, &error);
    ASSERT_NE(d, nullptr) << error;
    std::string svg = fTemp + "/g.svg";
    ASSERT_TRUE(WriteSpreadPicture(d, 0, svg, &error)) << error;
    std::stringstream in;
    in << std::ifstream(svg).rdbuf();
    const std::string text = in.str();
    const size_t firstItem = text.find("<g id=\"item");
    ASSERT_NE(firstItem, std::string::npos);
    int guides = 0;
    for (const char* cls : {"page", "bleed", "slug"}) {
        const std::string tag = std::string("<rect class=\"") + cls + "\"";
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1), ++guides) {
            EXPECT_LT(at, firstItem) << cls << " beneath the items";
            const std::string rect = text.substr(at, text.find('>', at) - at);
            const size_t w = rect.find("stroke-width=\""), c = rect.find("stroke=\"#");
            ASSERT_NE(w, std::string::npos) << rect;
            ASSERT_NE(c, std::string::npos) << rect;
            EXPECT_LE(std::stod(rect.substr(w + 14)), 0.25) << rect;
            const unsigned rgb = static_cast<unsigned>(std::stoul(rect.substr(c + 9, 6), nullptr, 16));
            const double light = (0.3 * (rgb >> 16) + 0.59 * ((rgb >> 8) & 0xFF) + 0.11 * (rgb & 0xFF)) / 255;
            EXPECT_GE(light, 0.7) << rect;
        }
    }
    EXPECT_EQ(guides, 3);
    // The view: from the slug's left less 36 to the far frame's right; the
    // page lies at 0..300 and the spread reaches 144 points beyond it.
    const size_t view = text.find("viewBox=\"");
    std::istringstream box(text.substr(view + 9));
    double x = 0, y = 0, w = 0, h = 0;
    box >> x >> y >> w >> h;
    EXPECT_DOUBLE_EQ(x, -18 - 36);
    EXPECT_DOUBLE_EQ(x + w, 420);
}

std::vector<unsigned char> Unbase64(const std::string& text) {
    static const std::string k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<unsigned char> out;
    uint32_t bits = 0;
    int n = 0;
    for (char c : text) {
        size_t v = k.find(c);
        if (v == std::string::npos) break;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        if ((n += 6) >= 8) out.push_back(static_cast<unsigned char>(bits >> (n -= 8)));
    }
    return out;
}

// The pixel widths of the PNG images of the picture, in order.
std::vector<uint32_t> ImageWidths(const std::string& svg) {
    std::vector<uint32_t> widths;
    const std::string uri = "data:image/png;base64,";
    for (size_t at = svg.find(uri); at != std::string::npos; at = svg.find(uri, at + 1)) {
        std::vector<unsigned char> png = Unbase64(svg.substr(at + uri.size(), 40));
        widths.push_back(png.size() >= 20 ? (uint32_t(png[16]) << 24 | uint32_t(png[17]) << 16 | uint32_t(png[18]) << 8 | png[19]) : 0);
    }
    return widths;
}

std::string Eps(int width, const std::string& body) {
    return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " + std::to_string(width) + " 36\n%%EndComments\n" + body + "\n";
}

// Placed EPS files are drawn together by one Ghostscript run, each on a page
// of its own box, once per content; one whose drawing never ends (or that
// fails) is the missing-image box with a warning naming it, and the others
// still show what their files hold. A stand-in "gs" first on PATH counts the runs.
TEST_F(SpreadPictureTest, EpsFilesAreDrawnTogetherAndOneThatNeverEndsIsAMissingBoxWithAWarning) {
    std::string real = "/usr/bin/gs";
    if (::access(real.c_str(), X_OK) != 0) GTEST_SKIP() << "no Ghostscript";
    std::string bin = fTemp + "/bin";
    std::filesystem::create_directories(bin);
    std::ofstream(bin + "/gs") << "#!/bin/sh\necho run >>'" << fTemp << "/runs'\nexec " << real << " \"$@\"\n";
    std::filesystem::permissions(bin + "/gs", std::filesystem::perms::owner_all);
    struct File {
        const char* name;
        std::string eps;
    } files[] = {
        {"a.eps", Eps(72, "0 setgray 10 10 20 20 rectfill")},
        {"loops.eps", Eps(36, "{ } loop")},
        {"b.eps", Eps(144, "0 setgray 10 10 20 20 rectfill")},
        {"same-as-a.eps", Eps(72, "0 setgray 10 10 20 20 rectfill")},
        {"fails.eps", Eps(90, "nosuchoperator")},
        {"c.eps", Eps(108, "showpage 0 setgray 10 10 20 20 rectfill showpage")},
    };
    nlohmann::json items = nlohmann::json::array();
    int y = 10;
    for (const File& f : files) {
        std::ofstream(fTemp + "/" + f.name) << f.eps;
        items.push_back({{"type", "frame"}, {"bounds", {10, y, 160, y + 40}}, {"image", {{"file", f.name}}}});
        y += 50;
    }
    nlohmann::json doc = {{"name", "Graphics"}, {"pageSize", {200, 400}}, {"spreads", {{{"pages", {nlohmann::json::object()}}, {"items", items}}}}};
    std::string error;
    IDocument* d = host::BuildDocumentJson(doc, "graphics.json", fTemp, &error);
    ASSERT_NE(d, nullptr) << error;
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":" + path).c_str(), 1);
    std::string work = fTemp + "/work";
    std::filesystem::create_directories(work);
    OutsideLimits limits;
    limits.stallSeconds = 1;
    std::vector<std::string> warnings;
    {
        SpreadPictures pictures(d, work, limits);
        ASSERT_TRUE(pictures.Write(0, fTemp + "/g.svg", &error)) << error;
        warnings = pictures.TakeWarnings();
    }
    ::setenv("PATH", path.c_str(), 1);
    std::stringstream in;
    in << std::ifstream(fTemp + "/g.svg").rdbuf();
    // 600 pixels an inch: each file's own box.
    EXPECT_EQ(ImageWidths(in.str()), (std::vector<uint32_t>{600, 1200, 600, 900}));
    EXPECT_NE(in.str().find(">loops.eps</text>"), std::string::npos);
    EXPECT_NE(in.str().find(">fails.eps</text>"), std::string::npos);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("loops.eps: not drawn: Ghostscript made no progress for 1 s"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("fails.eps: not drawn: Ghostscript stopped on an error in it"), std::string::npos)
        << warnings[1];
    std::stringstream runs;
    runs << std::ifstream(fTemp + "/runs").rdbuf();
    // The run stopped by the loop, and the run after it.
    EXPECT_EQ(runs.str(), "run\nrun\n");
    EXPECT_TRUE(std::filesystem::is_empty(work)) << "Ghostscript's files are removed";
}
}  // namespace
