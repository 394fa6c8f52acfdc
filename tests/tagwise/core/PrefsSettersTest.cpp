// The persistent preferences' setters, reset and data version.
#include <gtest/gtest.h>

#include <filesystem>

#include "PrefsTestSupport.h"

namespace fs = std::filesystem;
using namespace twtest;

namespace {
// Setters are judged by two things: the value the getter returns and how far the database's dirty
// count moves. The count is taken just before the calls under test, because opening a document or
// streaming a record in beforehand could move it too. Tests that touch the external file delete it
// first, so that its return shows a write.
class PrefsSettersTest : public HostFixture {
protected:
    fs::path External() const { return fs::path(fOptions.fRecoveryFolder) / "tarnwick" / "Tagwise"; }
};
}  // namespace

TEST_F(PrefsSettersTest, EqualValuesChangeNothingWithinTheTolerance) {
    IDocument* doc = NewDocument();
    InterfacePtr<ITWTGPrefs> p(TWTGUtils::QueryPrefs(doc));
    host::DataBase* db = DataBaseOf(p);
    int32 dirty = db->DirtyCount();
    // A difference of 1e-09 counts as equal and must leave both value and dirty count alone, while
    // 1e-07 further down is a change. A new tolerance has to stay between the two.
    p->SetFontSize(12 + 1e-09);
    p->SetShowScale(kTrue);
    p->SetBGColor(37, 12, 0, 1e-09);
    p->SetFontFamilyName(PMString("Arial"));
    p->setLabelStrings(p->getLabelStrings());
    p->SetDisPlacement(PMPoint(0, 1e-09));
    EXPECT_EQ(db->DirtyCount(), dirty);
    EXPECT_DOUBLE_EQ(p->GetFontSize(), 12);

    p->SetFontSize(12 + 1e-07);
    EXPECT_EQ(db->DirtyCount(), dirty + 1);
    EXPECT_DOUBLE_EQ(p->GetFontSize(), 12 + 1e-07);
    // Only the fourth component differs, yet the colour is one setting: a single change is counted
    // for the call.
    p->SetBGColor(37, 12, 0, 5);
    PMReal c, m, y, k;
    p->GetBGColor(c, m, y, k);
    EXPECT_EQ(k, 5);
    EXPECT_EQ(c, 37) << "stored as a whole";
    EXPECT_EQ(db->DirtyCount(), dirty + 2);
}

TEST_F(PrefsSettersTest, LabelStylesAreAlwaysStoredAndRewriteTheExternalFile) {
    InterfacePtr<ITWTGPrefs> app(QueryAppPrefs());
    fs::remove(External());
    int32 dirty = DataBaseOf(app)->DirtyCount();
    // Setting the styles to what they already are still counts as a change, unlike the label
    // strings in the test above, which are compared first.
    app->setLabelStyles(app->getLabelStyles());
    EXPECT_EQ(DataBaseOf(app)->DirtyCount(), dirty + 1);
    EXPECT_TRUE(fs::exists(External()));
}

TEST_F(PrefsSettersTest, ResetTakesTheApplicationValuesOnlyOnADocument) {
    InterfacePtr<ITWTGPrefs> app(QueryAppPrefs());
    const Bytes appBefore = StreamOut(app, kTWTGPrefsPrstImpl);
    app->resetPrefs();
    EXPECT_EQ(StreamOut(app, kTWTGPrefsPrstImpl), appBefore);

    IDocument* doc = NewDocument();
    InterfacePtr<ITWTGPrefs> p(TWTGUtils::QueryPrefs(doc));
    // Version 23 differs from the application's 30 and from the unread -2, so the check after the
    // reset can tell a kept version from a copied or cleared one.
    StreamIn(p, kTWTGPrefsPrstImpl, PrefsRecord(DistinctValues(), 23));
    ASSERT_EQ(p->GetDataVersion(), 23);
    int32 dirty = DataBaseOf(p)->DirtyCount();
    p->resetPrefs();
    EXPECT_EQ(Comparable(ReadBack(p)), Comparable(ReadBack(app)));
    EXPECT_EQ(p->GetDataVersion(), 23) << "the data version stays";
    EXPECT_EQ(DataBaseOf(p)->DirtyCount(), dirty + 1);

    p->resetDataVersion();
    // The cleared version is -1, distinct from the -2 of an object that has not been read.
    EXPECT_EQ(p->GetDataVersion(), -1);
    EXPECT_FALSE(p->isShowScaleChanged()) << "the persistent flags are always false";
    EXPECT_FALSE(p->isResetPrefsChanged());
}

TEST_F(PrefsSettersTest, ANewDocumentCopiesTheApplicationPreferences) {
    InterfacePtr<ITWTGPrefs> app(QueryAppPrefs());
    // This has to come before NewDocument, since the values are copied when the document is made.
    app->SetMaxChars(77);
    InterfacePtr<ITWTGPrefs> p(TWTGUtils::QueryPrefs(NewDocument()));
    EXPECT_EQ(p->GetMaxChars(), 77);
    EXPECT_EQ(p->GetDataVersion(), -2);
    EXPECT_EQ(Comparable(ReadBack(p)), Comparable(ReadBack(app)));
}
