// The set-preferences command's change record.
#include <gtest/gtest.h>

#include "TWTGPrefs.h"

namespace {
// The record lives in a command object; a null boss is enough to use it alone.
struct Record {
    TWTGPrefs prefs{nullptr};
};
}  // namespace

// The is...Changed queries leave a flag standing and the getter lowers it, so code that applies a
// record has to ask before it reads the value.
TEST(PrefsChangeRecord, SetterRaisesOnlyItsFlagAndGetterClearsIt) {
    Record r;
    r.prefs.SetShowScale(kFalse);
    EXPECT_TRUE(r.prefs.isShowScaleChanged());
    EXPECT_FALSE(r.prefs.isShowSizeChanged());
    EXPECT_FALSE(r.prefs.isFontSizeChanged());
    EXPECT_FALSE(r.prefs.isBGColorChanged());
    EXPECT_FALSE(r.prefs.isLabelStylesChanged());
    EXPECT_TRUE(r.prefs.isShowScaleChanged()) << "asking does not clear";
    EXPECT_EQ(r.prefs.GetShowScale(), kFalse);
    EXPECT_FALSE(r.prefs.isShowScaleChanged());
}

TEST(PrefsChangeRecord, ColoursListsAndRequests) {
    Record r;
    // The four components share one flag, which a single GetBGColor call clears.
    r.prefs.SetBGColor(1, 2, 3, 4);
    PMReal c, m, y, k;
    r.prefs.GetBGColor(c, m, y, k);
    EXPECT_EQ(k, 4);
    EXPECT_FALSE(r.prefs.isBGColorChanged());

    K2Vector<PMString> keys{PMString("a"), PMString("b")};
    r.prefs.setLabelStrings(keys);
    EXPECT_TRUE(r.prefs.isLabelStringsChanged());
    EXPECT_EQ(r.prefs.getLabelStrings().size(), 2u);

    // A request has no value to get, so here the query itself clears the flag, unlike the queries
    // for values: the first call gives true, the second false.
    r.prefs.resetPrefs();
    EXPECT_TRUE(r.prefs.isResetPrefsChanged());
    EXPECT_FALSE(r.prefs.isResetPrefsChanged()) << "the request reads once";
    r.prefs.resetDataVersion();
    EXPECT_TRUE(r.prefs.resetDataVersionChanged());
    EXPECT_FALSE(r.prefs.resetDataVersionChanged());
    EXPECT_EQ(r.prefs.GetDataVersion(), -1);
}
