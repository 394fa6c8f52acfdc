// The set-preferences command's change record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "HostFixture.h"
#include "ITWTGPrefs.h"
#include "TWTGPrefs.h"
#include "TWTGUtils.h"
#include "object/InterfacePtr.h"

namespace {
// The record lives in a command object; a null boss is enough to use it alone.
struct Record {
    TWTGPrefs prefs{nullptr};
};

// The vtable slot of a virtual member (Itanium C++ ABI: the pointer holds
// 1 + the slot's byte offset); -1 when the ABI is another one.
template <typename M>
int32 SlotOf(M m) {
#if defined(__GXX_ABI_VERSION)
    // A member pointer is two words here, the function part and the this adjustment. The copy
    // below relies on that size.
    static_assert(sizeof(M) == 2 * sizeof(std::uintptr_t), "Itanium member pointer");
    std::uintptr_t raw[2];
    // A member pointer can't be cast to an integer, so its bytes are copied out.
    std::memcpy(raw, &m, sizeof raw);
    // A set low bit marks a virtual member. With 8-byte pointers, a first word of 49 gives (49 -
    // 1) / 8 = slot 6. A clear bit gives -1, which makes the slot order test skip.
    return (raw[0] & 1) ? static_cast<int32>((raw[0] - 1) / sizeof(void*)) : -1;
#else
    return -1;
#endif
}

// Both settings that hold a list of strings use this one-element list, to set the value and again
// to compare it.
K2Vector<PMString> Keys() { return K2Vector<PMString>{PMString("x")}; }

// One setting: where its three operations sit, how to set a value that no
// new record holds, and whether the getter gives it back.
struct Setting {
    // The zero-based position among the settings. The slot test derives all three expected slots
    // from it, so it has to follow the order of the interface.
    int32 k;
    const char* name;
    // Filled by SlotOf when the table is built, and -1 where it can't read a slot.
    int32 getSlot, setSlot, flagSlot;
    // Plain function pointers are enough here because the lambdas in the macros capture nothing.
    void (*set)(ITWTGPrefs&);
    // This calls the getter, which clears the flag on a change record, so a flag has to be checked
    // before got runs.
    bool (*got)(ITWTGPrefs&);
    // Called through the interface, so the same table serves the change record and the persistent
    // preferences.
    bool16 (ITWTGPrefs::*changed)();
};

// The three member names are passed separately because they can't be derived from one another: the
// interface has GetRelativeTo beside isSetRelativeToChanged, and GetUsePictureLayeres beside
// SetUsePictureLayers. V is pasted into both lambdas, so the value is built anew for setting and
// for comparing.
#define VALUE(K, G, S, C, V)                                                                                   \
    Setting{K, #G, SlotOf(&ITWTGPrefs::G), SlotOf(&ITWTGPrefs::S), SlotOf(&ITWTGPrefs::C),                     \
            [](ITWTGPrefs& p) { p.S(V); }, [](ITWTGPrefs& p) { return p.G() == (V); }, &ITWTGPrefs::C}
// Colours need their own form because the getter fills four reference arguments instead of
// returning a value. The four numbers differ, so swapped channels would be noticed. The locals are
// lower case, which keeps them apart from the macro parameters K and C.
#define COLOUR(K, G, S, C)                                                                                     \
    Setting{K, #G, SlotOf(&ITWTGPrefs::G), SlotOf(&ITWTGPrefs::S), SlotOf(&ITWTGPrefs::C),                     \
            [](ITWTGPrefs& p) { p.S(1, 2, 3, 4); },                                                             \
            [](ITWTGPrefs& p) {                                                                                 \
                PMReal c = 0, m = 0, y = 0, k = 0;                                                              \
                p.G(c, m, y, k);                                                                                \
                return c == 1 && m == 2 && y == 3 && k == 4;                                                    \
            },                                                                                                  \
            &ITWTGPrefs::C}
// Only the number of styles is compared: one default style goes in and a list of size 1 must come
// back.
#define STYLES(K, G, S, C)                                                                                     \
    Setting{K, #G, SlotOf(&ITWTGPrefs::G), SlotOf(&ITWTGPrefs::S), SlotOf(&ITWTGPrefs::C),                     \
            [](ITWTGPrefs& p) { p.S(K2Vector<TWTGLabelStyle>(1)); },                                            \
            [](ITWTGPrefs& p) { return p.G().size() == 1; }, &ITWTGPrefs::C}

// Every setting in slot order, with the names as the interface spells them.
const std::vector<Setting>& AllSettings() {
    // Built once on the first call and then shared by the tests. A new setting goes in at its
    // place in the interface, and the k of each later row moves up by one.
    static const std::vector<Setting> all = {
    VALUE(0, GetShowFilename, SetShowFilename, isShowFilenameChanged, kTrue),
    VALUE(1, GetShowPath, SetShowPath, isShowPathChanged, kTrue),
    VALUE(2, GetShowLinkStatus, SetShowLinkStatus, isShowLinkStatusChanged, kTrue),
    VALUE(3, GetMaxChars, SetMaxChars, isMaxCharsChanged, 77),
    VALUE(4, GetFontSize, SetFontSize, isFontSizeChanged, 2.5),
    VALUE(5, GetDisPlacement, SetDisPlacement, isDisPlacementChanged, PMPoint(1, 2)),
    VALUE(6, GetLabelOnText, SetLabelOnText, isLabelOnTextChanged, kTrue),
    VALUE(7, GetRelativeTo, SetRelativeTo, isSetRelativeToChanged, 77),
    VALUE(8, GetFontFamilyName, SetFontFamilyName, isFontFamilyNameChanged, PMString("x")),
    VALUE(9, GetFontStyleName, SetFontStyleName, isFontStyleChanged, PMString("x")),
    COLOUR(10, GetBGColor, SetBGColor, isBGColorChanged),
    VALUE(11, GetNoBGColor, SetNoBGColor, isNoBGColorChanged, kTrue),
    VALUE(12, GetUpdateOnSave, SetUpdateOnSave, isUpdateOnSaveChanged, kTrue),
    VALUE(13, GetUseMargin, SetUseMargin, isUseMarginChanged, kTrue),
    VALUE(14, GetMargin, SetMargin, isMarginChanged, 2.5),
    VALUE(15, GetOmitMasterPages, SetOmitMasterPages, isOmitMasterPagesChanged, kTrue),
    VALUE(16, GetShowResolution, SetShowResolution, isShowResolutionChanged, kTrue),
    VALUE(17, GetShowScale, SetShowScale, isShowScaleChanged, kTrue),
    VALUE(18, GetShowLastMod, SetShowLastMod, isShowLastModChanged, kTrue),
    VALUE(19, GetShowSize, SetShowSize, isShowSizeChanged, kTrue),
    VALUE(20, GetUsePictureLayeres, SetUsePictureLayers, isUsePictureLayersChanged, kTrue),
    VALUE(21, GetUseMaxLabelWidth, SetUseMaxLabelWidth, isUseMaxLabelWidthChanged, kTrue),
    VALUE(22, GetMaxLabelWidth, SetMaxLabelWidth, isMaxLabelWidthChanged, 2.5),
    VALUE(23, GetShowComment, SetShowComment, isShowCommentChanged, kTrue),
    VALUE(24, GetUseSubString, SetUseSubString, isUseSubStringChanged, kTrue),
    VALUE(25, GetUseSubStringMaxLength, SetUseSubStringMaxLength, isUseSubStringMaxLengthChanged, kTrue),
    VALUE(26, GetSubStringMaxLength, SetSubStringMaxLength, isSubStringMaxLengthChanged, 77),
    VALUE(27, GetUseSubStringDelimeter, SetUseSubStringDelimeter, isUseSubStringDelimeterChanged, kTrue),
    VALUE(28, GetSubStringDelimeter, SetSubStringDelimeter, isSubStringDelimeterChanged, PMString("x")),
    VALUE(29, GetUseSubStringMinLength, SetUseSubStringMinLength, isUseSubstringMinLengthChanged, kTrue),
    VALUE(30, GetSubStringMinLength, SetSubStringMinLength, isSubStringMinLengthChanged, 77),
    VALUE(31, GetUseSubStringStartIndex, SetUseSubStringStartIndex, isUseSubStringStartIndexChanged, kTrue),
    VALUE(32, GetSubStringStartIndex, SetSubStringStartIndex, isSubStringStartIndexChanged, 77),
    VALUE(33, GetUseSubStringNumbersOnly, SetUseSubStringNumbersOnly, isUseSubStringNumbersOnlyChanged, kTrue),
    VALUE(34, GetUseDefaultTagwiseFont, SetUseDefaultTagwiseFont, isUseDefaultTagwiseFontChanged, kTrue),
    VALUE(35, GetSubStringFontFamilyName, SetSubStringFontFamilyName, isSubStringFontFamilyNameChanged, PMString("x")),
    VALUE(36, GetSubStringFontStyleName, SetSubStringFontStyleName, isSubStringFontStyleNameChanged, PMString("x")),
    VALUE(37, GetSubStringFontSize, SetSubStringFontSize, isSubStringFontSizeChanged, 2.5),
    COLOUR(38, GetStrokeColor, SetStrokeColor, isStrokeColorChanged),
    VALUE(39, GetUseNoStrokeColor, SetUseNoStrokeColor, isUseNoStrokeColorChanged, kTrue),
    VALUE(40, GetStrokeWeight, SetStrokeWeight, isStrokeWeightChanged, 2.5),
    VALUE(41, GetUseBleed, SetUseBleed, isUseBleedChanged, kTrue),
    VALUE(42, GetUseSlug, SetUseSlug, isUseSlugChanged, kTrue),
    VALUE(43, GetUsePageMargin, SetUsePageMargin, isUsePageMarginChanged, kTrue),
    COLOUR(44, GetFontColor, SetFontColor, isFontColorChanged),
    VALUE(45, GetUseSubStringPrefix, SetUseSubStringPrefix, isUseSubStringPrefixChanged, kTrue),
    VALUE(46, GetSubStringPrefix, SetSubStringPrefix, isSubStringPrefixChanged, PMString("x")),
    VALUE(47, GetUseSubStringSuffix, SetUseSubStringSuffix, isUseSubStringSuffixChanged, kTrue),
    VALUE(48, GetSubStringSuffix, SetSubStringSuffix, isSubStringSuffixChanged, PMString("x")),
    VALUE(49, GetCenterContent, SetCenterContent, isCenterContentChanged, kTrue),
    VALUE(50, GetUseInnerMargin, SetUseInnerMargin, isUseInnerMarginChanged, kTrue),
    VALUE(51, GetInnerMargin, SetInnerMargin, isInnerMarginChanged, 2.5),
    VALUE(52, GetUseBarcodeEncoding, SetUseBarcodeEncoding, isUseBarcodeEncodingChanged, kTrue),
    VALUE(53, GetPlaceOnTop, SetPlaceOnTop, isPlaceOnTopChanged, kTrue),
    VALUE(54, getLayerName, setLayerName, isLayerNameChanged, PMString("x")),
    VALUE(55, getUseRapportPage, setUseRapportPage, isUseRapportPageChanged, kTrue),
    VALUE(56, getUseRapportMasterPage, setUseRapportMasterPage, isUseRapportMasterPageChanged, kTrue),
    VALUE(57, getUseRapportFileName, setUseRapportFileName, isUseRapportFileNameChanged, kTrue),
    VALUE(58, getUseRapportFilePath, setUseRapportFilePath, isUseRapportFilePathChanged, kTrue),
    VALUE(59, getUseRapportSize, setUseRapportSize, isUseRapportSizeChanged, kTrue),
    VALUE(60, getUseRapportScale, setUseRapportScale, isUseRapportScaleChanged, kTrue),
    VALUE(61, getUseRapportActualPPI, setUseRapportActualPPI, isUseRapportActualPPIChanged, kTrue),
    VALUE(62, getUseRapportEffectivePPI, setUseRapportEffectivePPI, isUseRapportEffectivePPIChanged, kTrue),
    VALUE(63, getUseRapportSubString, setUseRapportSubString, isUseRapportSubStringChanged, kTrue),
    VALUE(64, getUseRapportComment, setUseRapportComment, isUseRapportCommentChanged, kTrue),
    VALUE(65, getUseRapportLinkStatus, setUseRapportLinkStatus, isUseRapportLinkStatusChanged, kTrue),
    VALUE(66, getUseRapportLastModified, setUseRapportLastModified, isUseRapportLastModifiedChanged, kTrue),
    VALUE(67, getRapportStrings, setRapportString, isRapportStringsChanged, Keys()),
    STYLES(68, getLabelStyles, setLabelStyles, isLabelStylesChanged),
    VALUE(69, getLabelStrings, setLabelStrings, isLabelStringsChanged, Keys()),
    VALUE(70, getUseI25Barcode, setUseI25Barcode, isUseI25BarcodeChanged, kTrue),
    VALUE(71, getUseI25BarcodeCheckDigit, setUseI25BarcodeCheckDigit, isUseI25BarcodeCheckDigitChanged, kTrue),
    VALUE(72, getBarcodeHeight, setBarcodeHeight, isBarcodeHeightChanged, 2.5),
    VALUE(73, getBarcodeNarrowWidth, setBarcodeNarrowWidth, isBarcodeNarrowWidthChanged, 2.5),
    VALUE(74, getBarcodeRatio, setBarcodeRatio, isBarcodeRatioChanged, 2.5),
    };
    return all;
}
#undef VALUE
#undef COLOUR
#undef STYLES
}  // namespace

TEST(PrefsChangeRecord, SetterRaisesOnlyItsFlagAndGetterClearsIt) {
    Record r;
    // The flag is expected although the value is kFalse: it records that the setter was called,
    // not that something was switched on.
    r.prefs.SetShowScale(kFalse);
    EXPECT_TRUE(r.prefs.isShowScaleChanged());
    EXPECT_FALSE(r.prefs.isShowSizeChanged());
    EXPECT_FALSE(r.prefs.isFontSizeChanged());
    EXPECT_FALSE(r.prefs.isBGColorChanged());
    EXPECT_FALSE(r.prefs.isLabelStylesChanged());
    EXPECT_TRUE(r.prefs.isShowScaleChanged()) << "asking does not clear";
    // Reading the value is what clears the flag. Code that applies a record must therefore ask
    // whether a setting changed before it gets the value, as the flag is gone afterwards.
    EXPECT_EQ(r.prefs.GetShowScale(), kFalse);
    EXPECT_FALSE(r.prefs.isShowScaleChanged());
}

// For each setting a fresh record is changed in that one place, and the flags of all 75 settings
// are read before and after. Two settings that shared a flag would show up as a second raised
// flag. Two that shared storage without sharing a flag are not caught here, since only the changed
// value is read back.
TEST(PrefsChangeRecord, EverySettingHasItsOwnValueAndFlag) {
    const auto& all = AllSettings();
    // Guards the table itself: a row lost or added by mistake would otherwise only change how much
    // the loops cover.
    ASSERT_EQ(all.size(), 75u);
    for (const Setting& s : all) {
        Record r;
        for (const Setting& q : all) ASSERT_FALSE((r.prefs.*q.changed)()) << "a new record has no flag: " << q.name;
        s.set(r.prefs);
        // This loop has to run before got below, since reading the value would already have
        // cleared the flag it looks for.
        for (const Setting& q : all)
            EXPECT_EQ((r.prefs.*q.changed)() != 0, q.k == s.k) << "after setting " << s.name << ": flag of " << q.name;
        EXPECT_TRUE(s.got(r.prefs)) << s.name << " gives back what was set";
        EXPECT_FALSE((r.prefs.*s.changed)()) << s.name << " clears its flag";
        // The two requests have flags of their own, which an ordinary setter must leave alone.
        EXPECT_FALSE(r.prefs.resetDataVersionChanged());
        EXPECT_FALSE(r.prefs.isResetPrefsChanged());
    }
}

// Compiled callers reach a virtual member by its slot number, so inserting, removing or moving one
// shifts the members behind it and breaks code built against the old order. This test pins the
// layout: the base interface first, then the data version members in slots 3 to 5, then a getter,
// setter and flag for each setting.
TEST(PrefsChangeRecord, SlotOrderOfTheInterface) {
    if (SlotOf(&ITWTGPrefs::GetDataVersion) < 0) GTEST_SKIP() << "not the Itanium C++ ABI";
    EXPECT_EQ(SlotOf(&ITWTGPrefs::QueryInterface), 0);
    EXPECT_EQ(SlotOf(&ITWTGPrefs::Release), 2);
    EXPECT_EQ(SlotOf(&ITWTGPrefs::GetDataVersion), 3);
    EXPECT_EQ(SlotOf(&ITWTGPrefs::resetDataVersion), 4);
    EXPECT_EQ(SlotOf(&ITWTGPrefs::resetDataVersionChanged), 5);
    for (const Setting& s : AllSettings()) {
        // Setting 10, the background colour, has its getter in slot 6 + 30 = 36, its setter in 37
        // and its flag in 38. The last one, k = 74, ends at 8 + 222 = 230.
        EXPECT_EQ(s.getSlot, 6 + 3 * s.k) << s.name;
        EXPECT_EQ(s.setSlot, 7 + 3 * s.k) << s.name;
        EXPECT_EQ(s.flagSlot, 8 + 3 * s.k) << s.name;
    }
    // The reset pair follows directly in slots 231 and 232. Its query comes before the request,
    // the reverse of the data version pair in slots 4 and 5.
    EXPECT_EQ(SlotOf(&ITWTGPrefs::isResetPrefsChanged), 6 + 3 * 75);
    EXPECT_EQ(SlotOf(&ITWTGPrefs::resetPrefs), 7 + 3 * 75);
}

TEST(PrefsChangeRecord, ColoursListsAndRequests) {
    Record r;
    r.prefs.SetBGColor(1, 2, 3, 4);
    PMReal c, m, y, k;
    r.prefs.GetBGColor(c, m, y, k);
    EXPECT_EQ(k, 4);
    EXPECT_FALSE(r.prefs.isBGColorChanged());

    K2Vector<PMString> keys{PMString("a"), PMString("b")};
    r.prefs.setLabelStrings(keys);
    EXPECT_TRUE(r.prefs.isLabelStringsChanged());
    EXPECT_EQ(r.prefs.getLabelStrings().size(), 2u);

    // Requests carry no value whose reading could clear them, so asking for the flag clears it.
    // This differs from the settings' flags, which stay up however often they are asked.
    r.prefs.resetPrefs();
    EXPECT_TRUE(r.prefs.isResetPrefsChanged());
    EXPECT_FALSE(r.prefs.isResetPrefsChanged()) << "the request reads once";
    r.prefs.resetDataVersion();
    EXPECT_TRUE(r.prefs.resetDataVersionChanged());
    EXPECT_FALSE(r.prefs.resetDataVersionChanged());
    // A change record answers -1 as its data version, even after a reset was requested.
    EXPECT_EQ(r.prefs.GetDataVersion(), -1);
}

namespace {
// The same interface, but on the host's stored preferences instead of a change record.
class PersistentPrefsFlags : public twtest::HostFixture {};
}  // namespace

// Change flags work only on the record. Code that holds an ITWTGPrefs of unknown kind can't take a
// false flag as proof that nothing was set.
TEST_F(PersistentPrefsFlags, AreAlwaysFalse) {
    InterfacePtr<ITWTGPrefs> app(TWTGUtils::QueryPrefs(nullptr));
    ASSERT_TRUE(app);
    // All settings are set first and no getter runs before the flags are asked, so a false answer
    // can't come from a read that cleared the flag.
    for (const Setting& s : AllSettings()) s.set(*app);
    for (const Setting& s : AllSettings()) EXPECT_FALSE(((*app).*s.changed)()) << s.name;
    app->resetPrefs();
    EXPECT_FALSE(app->isResetPrefsChanged());
    app->resetDataVersion();
    EXPECT_FALSE(app->resetDataVersionChanged());
}
