// Label line keys, the style of a line, the label font, and the style record.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PrefsTestSupport.h"
#include "RecordBytes.h"
#include "TWTGLabelStyle.h"
#include "TWTGStringKeys.h"
#include "fonts/IFontMgr.h"
#include "fonts/InstalledFonts.h"
#include "outside/TWAdminRecorder.h"
#include "streams/BufferStream.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/FrontDocument.h"

using namespace twtest;

namespace {
// Checks how label lines get their keys and their look: completing a key list, streaming styles,
// and choosing a style and an installed font. The style tests set known values in a document's
// preferences and make that document the front one, because the functions under test are given no
// document. A style is looked up first by its key, then as the default style in the list, and is
// otherwise built from the preferences. Installed fonts are replaced within a test to force the
// fallbacks.
K2Vector<PMString> Keys(std::initializer_list<const char*> keys) {
    K2Vector<PMString> out;
    for (const char* k : keys) out.push_back(PMString(k));
    return out;
}
std::vector<std::string> Names(const K2Vector<PMString>& keys) {
    std::vector<std::string> out;
    for (const auto& k : keys) out.push_back(k.GetUTF8String());
    return out;
}
}  // namespace

TEST(LabelLineKeys, CompletingAListKeepsWhatIsThere) {
    const std::vector<std::string> all = AllLineKeys();
    struct Case {
        K2Vector<PMString> in;
        std::vector<std::string> out;
    };
    // Keys already present are not added twice, and the missing ones follow in their usual order.
    // A key that is not one of the nine stays too: with "mine" the result has ten entries.
    const Case cases[] = {
        {Keys({}), all},
        {Keys({kTWTGShowSizeKey, kTWTGFileNameStringKey}),
         {all[0], all[6], all[1], all[2], all[3], all[4], all[5], all[7], all[8]}},
        {Keys({"mine", kTWTGShowCommentKey, kTWTGDefaultTagwiseStyleStringKey}),
         {"mine", all[8], all[0], all[1], all[2], all[3], all[4], all[5], all[6], all[7]}},
    };
    for (const Case& c : cases) {
        // The function changes the list it is given, so it works on a copy of the constant case.
        K2Vector<PMString> keys = c.in;
        TWTGUtils::getDefaultLabelStrings(&keys);
        EXPECT_EQ(Names(keys), c.out);
    }
}

TEST(LabelStyleRecord, WritesColourBeforeSizeAndReadsBack) {
    TWTGLabelStyle s;
    s.setCharStyle(PMString("C"));
    s.setFontColor(1, 2, 3, 4);
    s.fSize = 9;
    s.fKind = kUseCharStyle;
    host::BufferStream* w = host::BufferStream::NewWriter();
    s.ReadWrite(w);
    RecordBytes e;
    // The four colour values come before the size, so the 9 is the last value although the
    // struct's setters were called in another order.
    e.I32(1).I32(2).Str("").Str("C").Str("").Str("").Str("").Real(1).Real(2).Real(3).Real(4).Real(9);
    EXPECT_EQ(w->Bytes(), e.Bytes());
    host::BufferStream* r = host::BufferStream::NewReader(w->Bytes());
    TWTGLabelStyle t;
    t.ReadWrite(r);
    EXPECT_EQ(t.getCharStyle().GetUTF8String(), "C");
    EXPECT_EQ(t.fSize, 9);
    EXPECT_EQ(t.fKind, kUseCharStyle);
    r->Release();
    w->Release();
}

TEST(LabelStyleRecord, ListCountsTheStreamCannotHoldLeaveTheList) {
    // Starting with two entries makes it visible whether a refused count left the list alone.
    K2Vector<TWTGLabelStyle> list(2);
    // Only eight bytes follow the count, less than one style needs. That makes 3 as impossible as
    // 2147483647, and -1 is no count at all.
    for (int32 count : {-1, 3, 0x7FFFFFFF}) {
        RecordBytes e;
        e.I32(count).I32(1).I32(0);
        host::BufferStream* r = host::BufferStream::NewReader(e.Bytes());
        TWTGLabelStyle::ReadWriteList(r, list);
        EXPECT_EQ(list.size(), 2u) << count;
        EXPECT_EQ(r->GetStreamState(), kStreamStateFailure);
        r->Release();
    }
    // Zero is a valid count: it empties the list, where the refused counts leave it.
    host::BufferStream* r = host::BufferStream::NewReader(RecordBytes().I32(0).Bytes());
    TWTGLabelStyle::ReadWriteList(r, list);
    EXPECT_TRUE(list.empty());
    r->Release();
}

namespace {
class LabelStyleTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        if (HasFatalFailure()) return;
        // The values differ from one another, such as size 9 for the label and 20 for the
        // substring, so each check shows which preference a style was built from.
        fPrefs.reset(TWTGUtils::QueryPrefs(fDoc));
        fPrefs->SetFontSize(9);
        fPrefs->SetFontColor(1, 2, 3, 4);
        fPrefs->SetFontStyleName(PMString("Bold"));
        fPrefs->SetSubStringFontFamilyName(PMString("Helvetica"));
        fPrefs->SetSubStringFontSize(20);
        // Without this the style functions would not find the preferences set above.
        host::SetFrontDocument(fDoc);
    }
    // The environment belongs to the process, so a trace level set by one test would reach the
    // next.
    void TearDown() override {
        ::unsetenv("TWTG_TRACE_LEVEL");
        // The pointer is released while the document and the host still exist; the base TearDown
        // comes after it.
        fPrefs.reset();
        DocumentFixture::TearDown();
    }
    static void ExpectColor(const TWTGLabelStyle& s, PMReal c, PMReal m, PMReal y, PMReal k) {
        PMReal a, b, x, z;
        s.getFontColor(a, b, x, z);
        EXPECT_EQ(a, c);
        EXPECT_EQ(b, m);
        EXPECT_EQ(x, y);
        EXPECT_EQ(z, k);
    }
    InterfacePtr<ITWTGPrefs> fPrefs;
};

class NoFontManagerTest : public LabelStyleTest {
protected:
    void Configure(host::HostOptions&) override { host::SetFontManagerInstalled(false); }
};
}  // namespace

TEST_F(LabelStyleTest, KeyConstructorTakesTheFrontDocumentsFont) {
    TWTGLabelStyle def{PMString(kTWTGDefaultTagwiseStyleStringKey)};
    TWTGLabelStyle size{PMString(kTWTGShowSizeKey)};
    // The default style's own key gives a style with its own font, while any other line key given
    // here follows the default style.
    EXPECT_EQ(def.fKind, kUseOwnFont);
    EXPECT_EQ(size.fKind, kUseDefaultStyle);
    EXPECT_EQ(size.getLabelKey().GetUTF8String(), kTWTGShowSizeKey);
    EXPECT_EQ(size.getFontFamily().GetUTF8String(), "Arial");
    EXPECT_EQ(size.getFontStyle().GetUTF8String(), "Bold");
    EXPECT_EQ(size.fSize, 9);
    ExpectColor(size, 1, 2, 3, 4);
}

TEST_F(LabelStyleTest, GetLabelStyleFallsBackToTheDefaultStyle) {
    K2Vector<TWTGLabelStyle> none;
    TWTGLabelStyle plain = TWTGUtils::getLabelStyle(none, PMString(kTWTGShowScaleKey));
    // With no list to search, the style comes from the preferences and carries no key, not even
    // the one asked for.
    EXPECT_TRUE(plain.getLabelKey().IsEmpty());
    EXPECT_EQ(plain.fKind, kUseDefaultStyle);
    EXPECT_EQ(plain.getFontStyle().GetUTF8String(), "Bold");
    EXPECT_EQ(plain.fSize, 9);
    ExpectColor(plain, 1, 2, 3, 4);

    // A barcode without a style of its own takes the substring's family and size, but the colour
    // of the ordinary label font.
    TWTGLabelStyle barcode = TWTGUtils::getLabelStyle(none, PMString(kTWTGUseBarcodeStringKey));
    EXPECT_EQ(barcode.getLabelKey().GetUTF8String(), kTWTGUseBarcodeStringKey);
    EXPECT_EQ(barcode.fKind, kUseOwnFont);
    EXPECT_EQ(barcode.getFontFamily().GetUTF8String(), "Helvetica");
    EXPECT_EQ(barcode.fSize, 20);
    ExpectColor(barcode, 1, 2, 3, 4);

    K2Vector<TWTGLabelStyle> styles;
    TWTGLabelStyle own{PMString(kTWTGDefaultTagwiseStyleStringKey)};
    // A family that is not installed shows that a style found in the list is returned without the
    // font check that getDefaultStyle makes.
    own.setFontFamily(PMString("Not Installed"));
    styles.push_back(TWTGLabelStyle(PMString(kTWTGShowSizeKey)));
    styles.push_back(own);
    TWTGLabelStyle found = TWTGUtils::getLabelStyle(styles, PMString(kTWTGShowSizeKey));
    EXPECT_EQ(found.getLabelKey().GetUTF8String(), kTWTGShowSizeKey);
    TWTGLabelStyle fallback = TWTGUtils::getLabelStyle(styles, PMString(kTWTGShowScaleKey));
    EXPECT_EQ(fallback.getLabelKey().GetUTF8String(), kTWTGDefaultTagwiseStyleStringKey);
    EXPECT_EQ(fallback.getFontFamily().GetUTF8String(), "Not Installed") << "taken as it is";
}

TEST_F(LabelStyleTest, FontsThatAreNotInstalledGiveWayToInstalledOnes) {
    host::SetInstalledFonts({{"Courier", {"Plain", "Oblique", "Bold"}, -1}, {"Arial", {"Regular"}, -1}});
    fPrefs->SetFontFamilyName(PMString("Futura"));
    TWTGLabelStyle s = TWTGUtils::getDefaultStyle(K2Vector<TWTGLabelStyle>(), 0);
    // Futura is not installed, so the first family in the list is taken and then its first face.
    // Bold is not kept from the preferences here.
    EXPECT_EQ(s.getFontFamily().GetUTF8String(), "Courier");
    EXPECT_EQ(s.getFontStyle().GetUTF8String(), "Plain");
    EXPECT_EQ(TWTGUtils::getDefaultFontFamily().GetUTF8String(), "Courier");

    struct Case {
        const char* preferred;
        int32 missingFrom;
        const char* expected;
    };
    // Heavy is no face of Courier, so the first one, Plain, is used. With missingFrom 1 even Bold,
    // listed at index 2, gives way to Plain.
    const Case cases[] = {{"Bold", -1, "Bold"}, {"Heavy", -1, "Plain"}, {"Bold", 1, "Plain"}};
    for (const Case& c : cases) {
        host::SetInstalledFonts({{"Courier", {"Plain", "Oblique", "Bold"}, c.missingFrom}});
        fPrefs->SetFontStyleName(PMString(c.preferred));
        EXPECT_EQ(TWTGUtils::getDefaultFontStyle(PMString("Courier")).GetUTF8String(), c.expected) << c.preferred;
    }
    host::SetInstalledFonts({{"Courier", {}, -1}});
    fPrefs->SetFontStyleName(PMString("Heavy"));
    EXPECT_EQ(TWTGUtils::getDefaultFontStyle(PMString("Courier")).GetUTF8String(), "Heavy") << "no faces: unchanged";
    ::setenv("TWTG_TRACE_LEVEL", "30", 1);
    // Cleared just before the call, so that the one entry counted below belongs to the unknown
    // family.
    host::TWAdminRecorder::Clear();
    EXPECT_EQ(TWTGUtils::getDefaultFontStyle(PMString("Nothing")).GetUTF8String(), "Heavy");
    EXPECT_EQ(host::TWAdminRecorder::Entries().size(), 1u) << "an unknown family is traced";
}

TEST_F(NoFontManagerTest, WithoutAFontManagerTheValuesStay) {
    ::setenv("TWTG_TRACE_LEVEL", "30", 1);
    host::TWAdminRecorder::Clear();
    fPrefs->SetFontFamilyName(PMString("Futura"));
    EXPECT_EQ(TWTGUtils::getDefaultFontFamily().GetUTF8String(), "Futura");
    EXPECT_EQ(TWTGUtils::getDefaultStyle(K2Vector<TWTGLabelStyle>(), 0).getFontFamily().GetUTF8String(), "Futura");
    // One entry comes from each of the two calls above, the family lookup and the default style.
    EXPECT_EQ(host::TWAdminRecorder::Entries().size(), 2u);
}
