// A GIF's size from its own structure: its first image's, and none for a
// file cut short or damaged where a reader of its blocks would stumble.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFiles.h"
#include "links/GifImageSize.h"
#include "links/ImageFileInfo.h"

namespace {
using twtest::Bytes;

void Add(Bytes& b, std::initializer_list<int> bytes) {
    for (int v : bytes) b.push_back(static_cast<unsigned char>(v));
}
void Short(Bytes& b, int v) { Add(b, {v & 0xFF, v >> 8}); }

// The header and logical screen, with a colour table of 2 entries when asked.
Bytes Screen(int w, int h, bool table = true, const char* version = "GIF89a") {
    Bytes b(version, version + 6);
    Short(b, w);
    Short(b, h);
    Add(b, {table ? 0x80 : 0, 0, 0});
    if (table) Add(b, {0, 0, 0, 255, 255, 255});
    return b;
}
// An image: descriptor, a local table of 2 entries when asked, code size 2 and one sub-block.
void Image(Bytes& b, int w, int h, bool local = false) {
    Add(b, {','});
    Short(b, 0);
    Short(b, 0);
    Short(b, w);
    Short(b, h);
    Add(b, {local ? 0x80 : 0});
    if (local) Add(b, {0, 0, 0, 255, 0, 0});
    Add(b, {2, 3, 0x84, 0x1D, 0x05, 0});
}
void Comment(Bytes& b) { Add(b, {'!', 0xFE, 2, 'h', 'i', 0}); }
Bytes Cut(Bytes b, size_t drop) {
    b.resize(b.size() - drop);
    return b;
}

struct Case {
    const char* what;
    Bytes bytes;
    bool ok;
    int32_t width, height;
};

TEST(GifImageSize, TheFirstImagesSizeOrNoneForADamagedFile) {
    Bytes one = Screen(100, 80);
    Image(one, 30, 20);
    Bytes two = one;
    Comment(two);
    Image(two, 50, 60, true);
    Bytes whole = two;
    Add(whole, {';'});
    Bytes junk = Screen(10, 10, false);
    Add(junk, {0, 0x7F});
    Image(junk, 4, 3);
    Bytes old = Screen(10, 10, false, "GIF87a");
    Image(old, 8, 9);
    Bytes zero = Screen(10, 10);
    Image(zero, 0, 5);
    Bytes wideCode = Screen(10, 10);
    Image(wideCode, 5, 5);
    wideCode[wideCode.size() - 6] = 13;
    Bytes lastIsExtension = whole;
    lastIsExtension.back() = '!';
    Bytes localCut = Screen(10, 10);
    Add(localCut, {',', 0, 0, 0, 0, 5, 0, 5, 0, 0x80, 0, 0, 0});
    const Case cases[] = {
        {"one image, smaller than the screen", one, true, 30, 20},
        {"two images and an extension, whole", whole, true, 30, 20},
        {"no trailer", two, true, 30, 20},
        {"bytes between blocks", junk, true, 4, 3},
        {"GIF87a", old, true, 8, 9},
        {"only the screen", Screen(10, 10), false, 0, 0},
        {"cut in the screen's colour table", Cut(Screen(10, 10), 2), false, 0, 0},
        {"cut in the descriptor", Cut(one, 8), false, 0, 0},
        {"cut in a local colour table", localCut, false, 0, 0},
        {"cut in the first image's data", Cut(one, 2), false, 0, 0},
        {"cut in the second image's data", Cut(two, 3), false, 0, 0},
        {"an image of no width", zero, false, 0, 0},
        {"an LZW code size over 12", wideCode, false, 0, 0},
        {"an extension with no label", lastIsExtension, false, 0, 0},
        {"not a GIF", Bytes{'G', 'I', 'F', '9', '0', 'a', 1, 0, 1, 0, 0, 0, 0}, false, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t w = 0, h = 0;
        EXPECT_EQ(host::ReadGifImageSize(c.bytes.data(), c.bytes.size(), &w, &h), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(w, c.width) << c.what;
            EXPECT_EQ(h, c.height) << c.what;
        }
    }
}

// The sample's GIF, as ImageMagick wrote it, reads whole or without its
// trailer, and no shorter cut of it: a damaged GIF gives no facts.
TEST(GifImageSize, EveryCutOfTheSamplesGifGivesNoFacts) {
    const Bytes vase = twtest::ReadBytes(std::string(TW_SOURCE_DIR) + "/examples/catalogue/images/vase.gif");
    ASSERT_GT(vase.size(), 100u);
    const host::ImageFileInfo info = host::ReadImageFileInfoBytes(vase);
    EXPECT_TRUE(info.ok);
    EXPECT_EQ(info.pixelWidth, 72);
    EXPECT_EQ(info.pixelHeight, 72);
    EXPECT_EQ(info.xResolution, 72);
    EXPECT_EQ(info.widthPt, 72);
    for (size_t n = 0; n + 1 < vase.size(); ++n) {
        const host::ImageFileInfo cut = host::ReadImageFileInfoBytes(Bytes(vase.begin(), vase.begin() + n));
        ASSERT_FALSE(cut.ok) << n << " bytes";
        ASSERT_EQ(cut.pixelWidth, 0) << n << " bytes";
    }
    EXPECT_TRUE(host::ReadImageFileInfoBytes(Bytes(vase.begin(), vase.end() - 1)).ok);
}
}  // namespace
