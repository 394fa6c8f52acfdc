// Objects that cannot be made and objects that lack an interface.
#include <gtest/gtest.h>

#include "CommandTestClasses.h"
#include "DocumentTestSupport.h"
#include "application/ISession.h"
#include "commands/CommandProcessor.h"
#include "fonts/IFontMgr.h"
#include "ids/HostClassIDs.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "object/ObjectFaults.h"
#include "object/ObjectUtils.h"
#include "text/ITextAttrRealNumber.h"

namespace {

// Asks the host for two kinds of fault, creations that fail and interfaces that go missing, and
// checks how far each one reaches. The requests are held by the host and not by the objects made
// here, so they stay in force from call to call until they are used up or ClearObjectFaults lifts
// them. Each test therefore sets a fault, tries what it should and should not touch, and clears
// before it relies on normal behaviour again. Creations go through Makes, which keeps nothing but
// whether an object came back.
class ObjectFaultsTest : public twtest::HostFixture {
protected:
    static bool Makes(ClassID cls, PMIID iid) {
        InterfacePtr<IPMUnknown> obj(::CreateObject(cls, iid));
        return obj != nullptr;
    }
};

TEST_F(ObjectFaultsTest, CreationOfAClassFailsAsOftenAsAskedAndOtherClassesAreMade) {
    // Only a failed creation of this class uses up one of the two: fail, font style made, fail,
    // then made.
    host::FailCreateObject(kTextAttrPointSizeBoss, 2);
    EXPECT_FALSE(Makes(kTextAttrPointSizeBoss, IID_ITEXTATTRREALNUMBER));
    EXPECT_TRUE(Makes(kTextAttrFontStyleBoss, IID_ITEXTATTRFONTSTYLE));
    EXPECT_FALSE(Makes(kTextAttrPointSizeBoss, IID_ITEXTATTRREALNUMBER));
    EXPECT_TRUE(Makes(kTextAttrPointSizeBoss, IID_ITEXTATTRREALNUMBER)) << "two failures only";

    // Without a number the fault does not run out; it lasts until ClearObjectFaults below.
    host::FailCreateObject(kTextAttrColorBoss);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Makes(kTextAttrColorBoss, IID_ITEXTATTRUID));
    // Commands have faults of their own: a command class is still made.
    host::FailCreateObject(cmdtest::kCTSetValueCmdBoss);
    EXPECT_TRUE(InterfacePtr<ICommand>(CmdUtils::CreateCommand(cmdtest::kCTSetValueCmdBoss)));
    host::ClearObjectFaults();
    EXPECT_TRUE(Makes(kTextAttrColorBoss, IID_ITEXTATTRUID));
}

TEST_F(ObjectFaultsTest, TheKthCreationFailsWhateverItsClassSoASweepReachesEachOne) {
    const ClassID classes[] = {kTextAttrPointSizeBoss, kTextAttrFontStyleBoss, kTextAttrColorBoss};
    const PMIID iids[] = {IID_ITEXTATTRREALNUMBER, IID_ITEXTATTRFONTSTYLE, IID_ITEXTATTRUID};
    // The count must start from zero here, or the three creations below would not read as 3.
    host::ClearObjectFaults();
    for (int i = 0; i < 3; ++i) Makes(classes[i], iids[i]);
    ASSERT_EQ(host::CreateObjectCalls(), 3);
    for (int k = 1; k <= 3; ++k) {
        host::ClearObjectFaults();
        host::FailNthCreateObject(k);
        // k counts from 1 and i from 0: with k = 2, items 0 and 2 are made and item 1 fails.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Makes(classes[i], iids[i]), i + 1 != k) << "k " << k << " i " << i;
        EXPECT_TRUE(Makes(classes[0], iids[0])) << "fires once";
    }
}

TEST_F(ObjectFaultsTest, AHiddenInterfaceIsMissingOnThatObjectOrEveryObjectOfTheClass) {
    std::string error;
    IDocument* doc = host::LoadDocumentJson(twtest::CatalogueExample(), &error);
    ASSERT_NE(doc, nullptr) << error;
    IDataBase* db = doc->GetDocumentDataBase();
    UIDList items = twtest::ItemsOnPage(doc, 0, 0);
    // One item gets the fault and the other is the control, so two are needed before At(1) is
    // read.
    ASSERT_GE(items.Length(), 2);
    UID a = items.At(0), b = items.At(1);

    host::HideInterface(UIDRef(db, a), IID_IGEOMETRY);
    EXPECT_FALSE(InterfacePtr<IGeometry>(db, a, UseDefaultIID()));
    EXPECT_TRUE(InterfacePtr<IHierarchy>(db, a, UseDefaultIID())) << "only that interface";
    InterfacePtr<IHierarchy> ha(db, a, UseDefaultIID());
    EXPECT_FALSE(InterfacePtr<IGeometry>(ha, UseDefaultIID())) << "also when asked from another interface";
    EXPECT_TRUE(InterfacePtr<IGeometry>(db, b, UseDefaultIID())) << "only that object";

    // On a base class: every page item, whatever its kind.
    host::HideInterfaceOnClass(kPageItemBoss, IID_IHIERARCHY);
    EXPECT_FALSE(InterfacePtr<IHierarchy>(db, b, UseDefaultIID()));
    // The class fault takes the hierarchy only; b never had its geometry hidden.
    EXPECT_TRUE(InterfacePtr<IGeometry>(db, b, UseDefaultIID()));

    // An object outside any database, by one of its interfaces.
    host::HideInterface(gSession, IID_IFONTMGR);
    EXPECT_FALSE(InterfacePtr<IFontMgr>(gSession, UseDefaultIID()));

    // One call lifts all three: the fault on the object, on the class and on the session.
    host::ClearObjectFaults();
    EXPECT_TRUE(InterfacePtr<IGeometry>(db, a, UseDefaultIID()));
    EXPECT_TRUE(InterfacePtr<IHierarchy>(db, b, UseDefaultIID()));
    EXPECT_TRUE(InterfacePtr<IFontMgr>(gSession, UseDefaultIID()));
}

}  // namespace
