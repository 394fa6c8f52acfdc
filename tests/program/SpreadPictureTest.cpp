// The spread pictures as a renderer that no one here wrote sees them: a
// missing image is a crossed box with its file name, a rotated frame is
// drawn rotated, text shows its composed lines, and rsvg-convert renders it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "HostFixture.h"
#include "SpreadPicture.h"
#include "json/DocumentJson.h"

namespace {
class SpreadPictureTest : public twtest::HostFixture {};

TEST_F(SpreadPictureTest, AMissingImageIsACrossedBoxWithItsNameAndTheRendererReadsThePicture) {
    std::string png = std::string(TW_SOURCE_DIR) + "/examples/catalogue/images/lamp.png";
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
}  // namespace
