// Font groups, family IDs and fonts of a family, walked as a style look-up
// walks them; unavailable families.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "application/ISession.h"
#include "fonts/IFontFamily.h"
#include "fonts/IFontGroup.h"
#include "fonts/IFontMgr.h"
#include "fonts/InstalledFonts.h"
#include "fonts/IPMFont.h"
#include "object/InterfacePtr.h"

namespace {

// Goes from a group name to family IDs, from each ID to a family, and from there through its
// faces, the way FirstFont does it. Two of the tests install their own font list first, and the
// expected IDs follow from it: a family's ID is its place in the list counted from 1, while the
// index taken by QueryFontFamily and the face numbers count from 0.
class FontGroupTest : public twtest::HostFixture {
protected:
    // The first face named `style` in the group of `family`, walked ID by ID
    // and face by face; stops at a family that cannot be had.
    IPMFont* FirstFont(const char* family, const char* style) {
        InterfacePtr<IFontMgr> fonts(gSession, IID_IFONTMGR);
        if (!fonts) return nullptr;
        InterfacePtr<IFontGroup> group(fonts->QueryFontGroup(PMString(family)));
        if (!group) return nullptr;
        for (FontFamilyID id : group->GetFontFamilyIDs()) {
            InterfacePtr<IFontFamily> fam(fonts->QueryFontFamilyByID(id));
            // Ends the whole walk instead of trying the next ID, so one family that cannot be had
            // hides the faces of those after it.
            if (!fam) return nullptr;
            for (int32 i = 0; i < fam->GetNumFaces(); ++i) {
                InterfacePtr<IPMFont> font(fonts->QueryFont(fam, i, 0, 45875, 0));
                // The font held by the loop is released at the end of the turn, so the match is
                // queried again to give the caller a reference of its own. A face that cannot load
                // gives null and is passed over.
                if (font && font->GetFaceName().GetUTF8String() == style) return fonts->QueryFont(fam, i, 0, 45875, 0);
            }
        }
        return nullptr;
    }
};

TEST_F(FontGroupTest, GroupListsEveryFamilyOfTheNameAndTheWalkFindsTheFace) {
    // The number after the faces is the index of the one that cannot load, with -1 for none: 1
    // picks "Semibold" in the last family. The two families of the same name are kept apart by
    // "Arial" and so get the IDs 1 and 3.
    host::SetInstalledFonts({{"Minion", {"Regular", "Italic"}, -1},
                             {"Arial", {"Regular"}, -1},
                             {"Minion", {"Regular", "Semibold"}, 1}});  // second Minion: Semibold cannot load
    InterfacePtr<IFontMgr> fonts(gSession, IID_IFONTMGR);
    InterfacePtr<IFontGroup> group(fonts->QueryFontGroup(PMString("Minion")));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetGroupName().GetUTF8String(), "Minion");
    EXPECT_EQ(group->GetFontFamilyIDs(), (K2Vector<FontFamilyID>{1, 3}));
    // Takes a position within the group, not an ID: position 0 is family 1, position 1 is family
    // 3, and position 2 lies past the end.
    EXPECT_EQ(group->GetFontFamilyID(1), 3);
    EXPECT_EQ(group->GetFontFamilyID(2), kInvalidFontFamilyID);

    InterfacePtr<IFontFamily> third(fonts->QueryFontFamilyByID(3));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetFamilyID(), 3);
    EXPECT_EQ(third->GetFamilyName().GetUTF8String(), "Minion");
    EXPECT_FALSE(InterfacePtr<IPMFont>(fonts->QueryFont(third, 1, 0, 45875, 0))) << "a face that cannot load";
    // Faces are numbered from 0 and this family has two, so 2 is the first number out of range.
    EXPECT_FALSE(InterfacePtr<IPMFont>(fonts->QueryFont(third, 2, 0, 45875, 0)));
    EXPECT_FALSE(InterfacePtr<IPMFont>(fonts->QueryFont(nullptr, 0, 0, 45875, 0)));

    InterfacePtr<IPMFont> italic(FirstFont("Minion", "Italic"));
    ASSERT_TRUE(italic);
    EXPECT_EQ(italic->GetFamilyName().GetUTF8String(), "Minion");
    // "Semibold" is listed only in family 3, where it cannot load, so the walk passes it over and
    // ends empty-handed. "Bold" is in neither family.
    EXPECT_FALSE(InterfacePtr<IPMFont>(FirstFont("Minion", "Semibold")));
    EXPECT_FALSE(InterfacePtr<IPMFont>(FirstFont("Minion", "Bold")));
    EXPECT_FALSE(InterfacePtr<IFontGroup>(fonts->QueryFontGroup(PMString("Futura"))));
    EXPECT_FALSE(InterfacePtr<IFontGroup>(fonts->QueryFontGroup(PMString("minion")))) << "exact names only";
    // Three families are installed, so valid IDs run from 1 to 3. These are the values just
    // outside, and a negative one.
    for (FontFamilyID bad : {0, -1, 4})
        EXPECT_FALSE(InterfacePtr<IFontFamily>(fonts->QueryFontFamilyByID(bad))) << bad;
}

TEST_F(FontGroupTest, TheSameFontAskedTwiceGivesTwoReferences) {
    InterfacePtr<IFontMgr> fonts(gSession, IID_IFONTMGR);
    InterfacePtr<IFontGroup> group(fonts->QueryFontGroup(PMString("Arial")));
    ASSERT_TRUE(group);
    InterfacePtr<IFontFamily> arial(fonts->QueryFontFamilyByID(group->GetFontFamilyID(0)));
    ASSERT_TRUE(arial);
    InterfacePtr<IPMFont> a(fonts->QueryFont(arial, 1));
    InterfacePtr<IPMFont> b(fonts->QueryFont(arial, 1));
    ASSERT_TRUE(a && b);
    // Two queries give two objects, not one that is shared, so releasing the first below must
    // leave the second usable.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->GetFaceName().GetUTF8String(), "Bold");
    a.reset();
    EXPECT_EQ(b->GetFaceName().GetUTF8String(), "Bold") << "releasing one leaves the other";
}

TEST_F(FontGroupTest, AnUnavailableFamilyStaysListedButCannotBeHadAnyWay) {
    // The fourth value marks "Arial" as unavailable. "Times" stays usable, so the checks at the
    // end show that the fault is confined to one family.
    host::SetInstalledFonts({{"Arial", {"Regular", "Bold"}, -1, true}, {"Times", {"Roman"}, -1}});
    InterfacePtr<IFontMgr> fonts(gSession, IID_IFONTMGR);
    InterfacePtr<IFontGroup> group(fonts->QueryFontGroup(PMString("Arial")));
    ASSERT_TRUE(group) << "still listed in its group";
    EXPECT_EQ(group->GetFontFamilyIDs(), (K2Vector<FontFamilyID>{1}));
    EXPECT_FALSE(InterfacePtr<IFontFamily>(fonts->QueryFontFamilyByID(1)));
    // Index 0 is the same family as ID 1 above. The ID, the index and the name must all fail
    // alike.
    EXPECT_FALSE(InterfacePtr<IFontFamily>(fonts->QueryFontFamily(0)));
    EXPECT_FALSE(InterfacePtr<IFontFamily>(fonts->QueryFontFamily(PMString("Arial"))));
    PMString bold("Bold");
    EXPECT_EQ(fonts->IsFontAvailable(PMString("Arial")), 0);
    EXPECT_EQ(fonts->IsFontAvailable(PMString("Arial"), &bold), 0);
    EXPECT_EQ(fonts->ValidateFontFamily(PMString("Arial")), 0);
    // The unavailable family still counts, which keeps "Times" at index 1 in the query below.
    EXPECT_EQ(fonts->GetNumFamilies(), 2);
    EXPECT_FALSE(InterfacePtr<IPMFont>(FirstFont("Arial", "Bold")));
    EXPECT_TRUE(InterfacePtr<IFontFamily>(fonts->QueryFontFamily(1)));
    EXPECT_TRUE(InterfacePtr<IPMFont>(FirstFont("Times", "Roman")));
}

}  // namespace
