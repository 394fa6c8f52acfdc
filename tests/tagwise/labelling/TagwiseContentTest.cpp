// The content of one label: each value line exactly, in the order of the
// label line keys, with the line and key lists that styling walks.
#include "TestFiles.h"
#include "TagwiseTestSupport.h"

#include <sys/time.h>

#include <cmath>
#include <filesystem>

#include "base/GlobalTime.h"
#include "base/HostClock.h"
#include "base/PMMatrix.h"
#include "layout/ITransform.h"
#include "links/IDataLink.h"
#include "units/IUnitPrefs.h"
#include "links/IImageAttributes.h"
#include "links/ImageFileInfo.h"
#include "object/ObjectFaults.h"
#include "TWTGStringKeys.h"

namespace {

using Peer = TWTGTagwiseTestPeer;

// Composes the label content of the one image in the fixture document, without running the
// labeller over the document. What appears depends on two places: the key list in the document's
// preferences, set by Keys, and the show flags held in the labeller itself, set by ShowOnly. A
// test sets both, changes the image, link or facts, then calls Compose or Text.
class TagwiseContent : public twtest::TagwiseDocFixture {
protected:
    void SetUp() override {
        TagwiseDocFixture::SetUp();
        Open("labeller-one-image.json");
        fImage = Images()[0];
        fFrame = FrameOf(fImage);
        // Built after Open, since it takes the open document. Clearing the flags next means a test
        // sees just the lines it asks for, whatever the document's preferences say.
        fLabeller = std::make_unique<TWTGTagwise>(fDoc);
        ShowOnly({});
    }
    void TearDown() override {
        // The labeller was built on the document, so it goes before the base fixture tears down.
        fLabeller.reset();
        TagwiseDocFixture::TearDown();
    }
    // Clears the whole set of flags before setting the listed ones, so a call replaces the earlier
    // choice and does not add to it.
    void ShowOnly(std::initializer_list<Peer::Flag> shown) {
        for (auto flag : Peer::kShowFlags) Peer::Shown(*fLabeller, flag) = kFalse;
        for (auto flag : shown) Peer::Shown(*fLabeller, flag) = kTrue;
    }
    // Replaces the whole key list, keeping order and repeats. It goes to the document's
    // preferences, which Compose hands over on each call, so the labeller need not be rebuilt.
    void Keys(std::initializer_list<const char*> keys) {
        K2Vector<PMString> list;
        for (const char* key : keys) list.push_back(PMString(key));
        ChangePrefs([&](ITWTGPrefs* p) { p->setLabelStrings(list); });
    }
    // Goes from the image's reference to the link's UID, then to the link itself; the image must
    // have a link.
    InterfacePtr<IDataLink> Link() const {
        InterfacePtr<IDataLinkReference> ref(fDB, fImage, UseDefaultIID());
        return InterfacePtr<IDataLink>(fDB, ref->GetUID(), UseDefaultIID());
    }
    // Fetches facts and link afresh on each call, so changes made between two calls show in the
    // second. The base name is passed apart from the link's file: pointing the link elsewhere does
    // not change the name in the label.
    LabelContent Compose(bool16* complete = nullptr, const char* baseName = "chair.png") {
        InterfacePtr<IDataLinkReference> ref(fDB, fImage, UseDefaultIID());
        auto facts = Facts(fFrame);
        LabelContent content;
        const bool16 ok = fLabeller->composeLabelContent(fPrefs, facts, Link(), ref, PMString(baseName), content);
        if (complete) *complete = ok;
        return content;
    }
    std::u16string Text() { return Compose().fText.GetUTF16(); }
    // Replaces the image's own matrix inside its frame; the frame's matrix is left as it is.
    void SetMatrix(const PMMatrix& m) {
        InterfacePtr<ITransform> transform(fDB, fImage, UseDefaultIID());
        transform->SetInnerToParentMatrix(m);
    }
    // The tags hold 16.16 fixed-point numbers: 299.5 is stored as 299.5 x 65536 = 19628032. The
    // value must stay below 32768 to fit an int32; 32767.9999 becomes 2147483641, just under the
    // limit.
    void SetResolution(double x, double y) {
        InterfacePtr<IImageAttributes> attributes(fDB, fImage, UseDefaultIID());
        attributes->SetTag(IImageAttributes::kPMTagXResolution, static_cast<int32>(x * 65536.0));
        attributes->SetTag(IImageAttributes::kPMTagYResolution, static_cast<int32>(y * 65536.0));
    }

    UID fImage = kInvalidUID, fFrame = kInvalidUID;
    std::unique_ptr<TWTGTagwise> fLabeller;
};

TEST_F(TagwiseContent, LinesFollowTheKeyOrderAndOnlyTheFirstHasNoReturn) {
    Keys({kTWTGFileNameStringKey, kTWTGFilePathStringKey, kTWTGShowSizeKey});
    ShowOnly({Peer::kShowPath, Peer::kShowSize});
    // Four characters keep "ages" of a folder ending in "images". The file name key is listed but
    // its flag is off, so the path is the first line and carries no return.
    Peer::MaxChars(*fLabeller) = 4;
    const LabelContent content = Compose();
    EXPECT_EQ(content.fText.GetUTF16(), u"ages\rSize: 14.4 pt x 9.6 pt");
    // The pieces joined give the full text, because each later line holds its own leading return.
    ASSERT_EQ(content.fLines.size(), 2u);
    EXPECT_EQ(content.fLines[0].GetUTF16(), u"ages");
    EXPECT_EQ(content.fLines[1].GetUTF16(), u"\rSize: 14.4 pt x 9.6 pt");
    EXPECT_EQ(content.fKeys, K2Vector<PMString>({kTWTGFilePathStringKey, kTWTGShowSizeKey}));
    EXPECT_EQ(content.fBarcodePosition, -1);
    EXPECT_FALSE(content.fInlineBarcode);

    // A key listed twice gives two lines; unknown keys and the default-style key none.
    Keys({kTWTGDefaultTagwiseStyleStringKey, kTWTGShowSizeKey, "0x5E2A0kNoSuchKey", kTWTGShowSizeKey});
    EXPECT_EQ(Text(), u"Size: 14.4 pt x 9.6 pt\rSize: 14.4 pt x 9.6 pt");
}

// The two axes get different units, so swapping them would show. For the width, 14.4 pt / 72 x
// 25.4 = 5.08 mm.
TEST_F(TagwiseContent, SizeIsInTheDocumentsHorizontalAndVerticalRulerUnits) {
    Keys({kTWTGShowSizeKey});
    ShowOnly({Peer::kShowSize});
    InterfacePtr<IUnitPrefs> units(fDoc->GetDocWorkSpace(), UseDefaultIID());
    units->SetHorizontalUnitIndex(3);  // millimetres
    units->SetVerticalUnitIndex(2);    // inches
    EXPECT_EQ(Text(), u"Size: 5.08 mm x 0.134 in");
}

TEST_F(TagwiseContent, PathKeepsItsLastCharactersAndShowsTheFolderOfAnExistingFile) {
    Keys({kTWTGFilePathStringKey});
    ShowOnly({Peer::kShowPath});
    const std::string folder = twtest::FixturePath("catalogue/images");
    // A limit above the path's length keeps all of it; zero and negative limits give an empty
    // text.
    const struct { int32 limit; std::string expected; } cases[] = {
        {1000, folder}, {6, "images"}, {0, ""}, {-5, ""},
    };
    for (const auto& c : cases) {
        Peer::MaxChars(*fLabeller) = c.limit;
        EXPECT_EQ(Compose().fText.GetUTF8String(), c.expected) << c.limit;
    }
    // A missing file shows its full name.
    Link()->SetFile(PMString(fTemp + "/gone/chair.png"), 0);
    // The last case left the limit at -5, which would blank the path.
    Peer::MaxChars(*fLabeller) = 1000;
    EXPECT_EQ(Compose().fText.GetUTF8String(), fTemp + "/gone/chair.png");
}

TEST_F(TagwiseContent, LinkStatusPrefixesTheFileNameOnlyWhenShown) {
    Keys({kTWTGFileNameStringKey});
    const std::string copy = fTemp + "/chair.png";
    std::filesystem::copy_file(twtest::FixturePath("catalogue/images/chair.png"), copy);
    const uint64 modTime = host::FileModTime(copy);
    // A recorded time that differs from the file's counts as modified, even when it is the later
    // one, as with 60 seconds added here. The missing file is reported as missing although its
    // recorded time is the copy's.
    const struct { const char* what; std::string path; uint64 recorded; bool showStatus; std::u16string text; } cases[] = {
        {"normal", copy, modTime, true, u"chair.png"},
        {"modified", copy, modTime + 60, true, u"MODIFIED: chair.png"},
        {"missing", fTemp + "/none.png", modTime, true, u"MISSING: chair.png"},
        {"missing, status off", fTemp + "/none.png", modTime, false, u"chair.png"},
    };
    for (const auto& c : cases) {
        Link()->SetFile(PMString(c.path), c.recorded);
        // This also clears the status flag, which the next line sets for the case. The status is a
        // prefix to the file name line and has no key of its own here.
        ShowOnly({Peer::kShowFilename});
        Peer::Shown(*fLabeller, Peer::kShowLinkStatus) = c.showStatus;
        EXPECT_EQ(Text(), c.text) << c.what;
    }
}

TEST_F(TagwiseContent, DateIsTheFilesModificationTimeWithLeadingZeros) {
    Keys({kTWTGShowLastModKey});
    ShowOnly({Peer::kShowLastMod});
    host::SetClockTimeZoneOffset(0);
    const std::string copy = fTemp + "/chair.png";
    std::filesystem::copy_file(twtest::FixturePath("catalogue/images/chair.png"), copy);
    // The recorded time of 0 has no part in the date, which is read from the file.
    Link()->SetFile(PMString(copy), 0);
    const struct { int32 y, mo, d, h, mi, s; std::u16string text; } cases[] = {
        {2008, 3, 7, 9, 5, 1, u"2008-03-07 09:05:01"},
        {2009, 12, 31, 23, 59, 59, u"2009-12-31 23:59:59"},
    };
    for (const auto& c : cases) {
        const uint64 t = host::LocalTimeToSeconds(c.y, c.mo, c.d, c.h, c.mi, c.s);
        // The first entry is the access time, the second the modification time; utimes sets both.
        struct timeval times[2] = {{static_cast<time_t>(t), 0}, {static_cast<time_t>(t), 0}};
        ASSERT_EQ(utimes(copy.c_str(), times), 0);
        EXPECT_EQ(Text(), c.text);
    }
}

TEST_F(TagwiseContent, ResolutionRoundsAndKeepsLargeEffectiveValues) {
    Keys({kTWTGShowResKey, kTWTGShowScaleKey});
    ShowOnly({Peer::kShowResolution, Peer::kShowScale});
    // The effective value is the file's resolution divided by the scale: 300 / 0.5 = 600, and 2400
    // / 0.05 = 48000. At 1e-7 it would be 24000000000, so the largest int32 stands instead.
    // Rounding is to the nearest whole number: 299.5 gives 300 and 71.4 gives 71.
    const struct { double xppi, yppi; PMMatrix m; std::u16string text; } cases[] = {
        {300, 300, PMMatrix(0.5, 0, 0, 0.5, 40, 60), u"Ppi: 600x600 (300x300)\rScale: 50% x 50%"},
        {299.5, 71.4, PMMatrix(1, 0, 0, 1, 40, 60), u"Ppi: 300x71 (300x71)\rScale: 100% x 100%"},
        // Beyond 16 bits: 2400 ppi at 5 %.
        {2400, 2400, PMMatrix(0.05, 0, 0, 0.05, 40, 60), u"Ppi: 48000x48000 (2400x2400)\rScale: 5% x 5%"},
        // Mirrored: positive values.
        {300, 300, PMMatrix(-0.5, 0, 0, -0.25, 40, 60), u"Ppi: 600x1200 (300x300)\rScale: 50% x 25%"},
        // Beyond 32 bits: the largest number, not a wrapped one.
        {2400, 2400, PMMatrix(1e-7, 0, 0, 1e-7, 40, 60), u"Ppi: 2147483647x2147483647 (2400x2400)\rScale: 0% x 0%"},
        // The file's own resolution past 16 bits when rounded, as the report reads it.
        {32767.5, 32767.9999, PMMatrix(1, 0, 0, 1, 40, 60), u"Ppi: 32768x32768 (32768x32768)\rScale: 100% x 100%"},
        // A zero scale has no effective value.
        {300, 300, PMMatrix(0, 0, 0, 0.5, 40, 60), u"Ppi: x600 (300x300)\rScale: 0% x 50%"},
    };
    for (const auto& c : cases) {
        SetResolution(c.xppi, c.yppi);
        SetMatrix(c.m);
        EXPECT_EQ(Text(), c.text);
    }
    // The matrix of the last case still applies, hence the 0% x 50% below. The resolution line
    // stays as an empty first line, so the scale keeps its return.
    InterfacePtr<IImageAttributes> attributes(fDB, fImage, UseDefaultIID());
    attributes->RemoveTag(IImageAttributes::kPMTagYResolution);
    EXPECT_EQ(Text(), u"\rScale: 0% x 50%") << "a missing tag leaves an empty line";
}

TEST_F(TagwiseContent, ScaleSizeAndResolutionAreAsPrintedWithTheFramesScale) {
    Keys({kTWTGShowResKey, kTWTGShowScaleKey, kTWTGShowSizeKey});
    ShowOnly({Peer::kShowResolution, Peer::kShowScale, Peer::kShowSize});
    SetResolution(300, 300);  // the image: 14.4 x 9.6 pt at 100 %
    // Sine and cosine of 45 degrees. A row of 2 x turn twice has the length 2, which reads as 200
    // %, so the resolution is 300 / 2 = 150 and the width 14.4 x 2 = 28.8 pt.
    const double turn = std::sqrt(0.5);
    // In the third case the width scale is 2 x 0.5 = 1 and the height scale 2 x 0.25 = 0.5, which
    // gives 300 / 0.5 = 600 ppi and 9.6 x 0.5 = 4.8 pt down the height.
    const struct { PMMatrix frame, image; std::u16string text; } cases[] = {
        {PMMatrix(), PMMatrix(1, 0, 0, 1, 40, 60), u"Ppi: 300x300 (300x300)\rScale: 100% x 100%\rSize: 14.4 pt x 9.6 pt"},
        {PMMatrix(0.5, 0, 0, 0.5, 40, 60), PMMatrix(), u"Ppi: 600x600 (300x300)\rScale: 50% x 50%\rSize: 7.2 pt x 4.8 pt"},
        // Frame and image scalings multiply.
        {PMMatrix(2, 0, 0, 2, 40, 60), PMMatrix(0.5, 0, 0, 0.25, 0, 0),
         u"Ppi: 300x600 (300x300)\rScale: 100% x 50%\rSize: 14.4 pt x 4.8 pt"},
        // A turned frame and a mirrored image keep positive values.
        {PMMatrix(2 * turn, 2 * turn, -2 * turn, 2 * turn, 40, 60), PMMatrix(-1, 0, 0, 1, 0, 0),
         u"Ppi: 150x150 (300x300)\rScale: 200% x 200%\rSize: 28.8 pt x 19.2 pt"},
    };
    for (const auto& c : cases) {
        InterfacePtr<ITransform> frame(fDB, fFrame, UseDefaultIID());
        frame->SetInnerToParentMatrix(c.frame);
        SetMatrix(c.image);
        EXPECT_EQ(Text(), c.text);
    }
}

TEST_F(TagwiseContent, CommentShowsForItsOwnImageWithLineFeedsAsBlanks) {
    Keys({kTWTGShowCommentKey});
    ShowOnly({Peer::kShowComment});
    // The stored name is compared with the base name, "chair.png". An empty stored name still
    // shows the comment; another image's name hides it. Only line feeds turn into blanks, a
    // carriage return stays.
    const struct { const char* comment; const char* storedName; std::u16string text; } cases[] = {
        {"oak\nchair", "chair.png", u"Comment: oak chair"},
        {"oak\rchair", "chair.png", u"Comment: oak\rchair"},
        {"oak", "", u"Comment: oak"},  // written before the first label
        {"oak", "lamp.png", u""},
        {"", "chair.png", u""},
    };
    for (const auto& c : cases) {
        ChangeFacts(fFrame, [&](ITWTGLabelInfo* f) {
            f->SetComment(PMString(c.comment));
            f->SetImageName(PMString(c.storedName));
        });
        const LabelContent content = Compose();
        EXPECT_EQ(content.fText.GetUTF16(), c.text) << c.comment << " / " << c.storedName;
        // A return inside the comment does not split it: "oak\rchair" is still one entry. A hidden
        // or empty comment adds no entry at all.
        EXPECT_EQ(content.fLines.size(), c.text.empty() ? 0u : 1u);
    }
}

TEST_F(TagwiseContent, BarcodeLineIsAnInlineGraphicPlaceOrTheFontText) {
    Keys({kTWTGFileNameStringKey, kTWTGUseBarcodeStringKey});
    ShowOnly({Peer::kShowFilename});
    // The substring of "chair.png" up to its delimiter.
    ChangePrefs([](ITWTGPrefs* p) {
        p->SetUseSubString(kTrue);
        p->SetUseSubStringDelimeter(kTrue);
        p->SetSubStringDelimeter(PMString("."));
        p->setUseI25Barcode(kTrue);
    });
    LabelContent content = Compose();
    EXPECT_EQ(content.fText.GetUTF16(), u"chair.png\r");
    EXPECT_TRUE(content.fInlineBarcode);
    // "chair.png" fills positions 0 to 8 and the return is at 9, so the graphic belongs at 10, the
    // end of the text.
    EXPECT_EQ(content.fBarcodePosition, 10);
    ASSERT_EQ(content.fLines.size(), 2u);
    EXPECT_EQ(content.fLines[1].GetUTF16(), u"\r");
    // Composing hands the piece on as it is, letters included; whether a barcode can carry it is
    // not decided here.
    EXPECT_EQ(content.fBarcodeDigits.GetUTF16(), u"chair");

    ChangePrefs([](ITWTGPrefs* p) { p->setUseI25Barcode(kFalse); });
    content = Compose();
    EXPECT_EQ(content.fText.GetUTF16(), u"chair.png\rchair");
    EXPECT_FALSE(content.fInlineBarcode);

    ChangePrefs([](ITWTGPrefs* p) { p->SetUseSubString(kFalse); });
    EXPECT_EQ(Text(), u"chair.png") << "no barcode line without substring extraction";
}

// Numbers only, the barcode graphic and the barcode font take a digit piece
// beyond 32 bits alike.
TEST_F(TagwiseContent, ALongDigitPieceMakesTheBarcodeWithNumbersOnlyOnOrOff) {
    Keys({kTWTGFileNameStringKey, kTWTGUseBarcodeStringKey});
    // The barcode line needs no show flag. With nothing else shown it is the first line, so the
    // text compared below has no leading return.
    ShowOnly({});
    // The start index counts from 1: in "sofa-9876543210.png" the sixth character is the 9, and
    // the piece runs up to the dot. The number 9876543210 is above 4294967295, the largest 32-bit
    // value.
    ChangePrefs([](ITWTGPrefs* p) {
        p->SetUseSubString(kTrue);
        p->SetUseSubStringStartIndex(kTrue);
        p->SetSubStringStartIndex(6);
        p->SetUseSubStringDelimeter(kTrue);
        p->SetSubStringDelimeter(PMString("."));
        p->SetUseBarcodeEncoding(kTrue);
    });
    // The same piece must come out whether or not it is checked for being numeric, first as the
    // graphic's digits, then as font text.
    for (bool16 numbersOnly : {kFalse, kTrue}) {
        SCOPED_TRACE(numbersOnly ? "numbers only" : "any piece");
        ChangePrefs([&](ITWTGPrefs* p) {
            p->SetUseSubStringNumbersOnly(numbersOnly);
            p->setUseI25Barcode(kTrue);
        });
        LabelContent content = Compose(nullptr, "sofa-9876543210.png");
        EXPECT_TRUE(content.fInlineBarcode);
        EXPECT_EQ(content.fBarcodeDigits.GetUTF16(), u"9876543210");

        ChangePrefs([](ITWTGPrefs* p) { p->setUseI25Barcode(kFalse); });
        content = Compose(nullptr, "sofa-9876543210.png");
        PMString font;
        ASSERT_TRUE(TWTGUtils::getBarcodeEncodedString(PMString("9876543210"), font));
        EXPECT_EQ(content.fText, font) << "the piece in the barcode font";
    }
}

TEST_F(TagwiseContent, AnImageWithoutTransformOrGeometryHasNoContent) {
    for (PMIID iid : {IID_ITRANSFORM, IID_IGEOMETRY}) {
        host::HideInterface(UIDRef(fDB, fImage), iid);
        bool16 complete = kTrue;
        Compose(&complete);
        EXPECT_FALSE(complete) << iid;
        // Without this the transform would still be hidden in the second pass, which is to show
        // that missing geometry alone is enough.
        host::ClearObjectFaults();
    }
}

}  // namespace
