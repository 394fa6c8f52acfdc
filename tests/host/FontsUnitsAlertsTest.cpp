// The font manager, the measurement units and the recorded alerts.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "application/ISession.h"
#include "base/StringTables.h"
#include "fonts/IFontFamily.h"
#include "fonts/IFontMgr.h"
#include "fonts/InstalledFonts.h"
#include "fonts/IPMFont.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"
#include "ui/CAlert.h"
#include "ui/AlertRecorder.h"
#include "units/IMeasurementUnitList.h"
#include "units/IUnitOfMeasure.h"

namespace {
// Checks three services of a running host: the font manager and the unit list, both queried from
// gSession, and CAlert, whose calls are read back from the alert recorder. The first two cases
// find an object by name or index, then query smaller objects from it, each held in an
// InterfacePtr that releases it. The failing lookups matter as much as the good ones: they give
// null or -1.
class CoreServicesTest : public twtest::HostFixture {};
}  // namespace

TEST_F(CoreServicesTest, FontManagerServesTheConfiguredFamilies) {
    InterfacePtr<IFontMgr> fonts(gSession, IID_IFONTMGR);
    ASSERT_TRUE(fonts);
    EXPECT_NE(fonts->IsFontAvailable(PMString("Arial")), 0);
    PMString bold("Bold");
    EXPECT_NE(fonts->IsFontAvailable(PMString("Arial"), &bold), 0);
    EXPECT_EQ(fonts->ValidateFontFamily(PMString("Futura")), 0);
    InterfacePtr<IFontFamily> arial(fonts->QueryFontFamily(PMString("Arial")));
    ASSERT_TRUE(arial);
    // Face 1 is queried below, so the family needs two faces at least.
    ASSERT_GE(arial->GetNumFaces(), 2);
    InterfacePtr<IPMFont> face(arial->QueryFace(1));
    EXPECT_EQ(face->GetFaceName().GetUTF8String(), "Bold");

    // The manager queried before this change is asked again, so a new font list has to reach an
    // IFontMgr that is already held.
    host::SetInstalledFonts({{"Only", {"One", "Two"}, 1}});
    EXPECT_EQ(fonts->GetNumFamilies(), 1);
    InterfacePtr<IFontFamily> only(fonts->QueryFontFamily(0));
    EXPECT_EQ(only->GetFamilyName().GetUTF8String(), "Only");
    InterfacePtr<IPMFont> broken(only->QueryFace(1));
    EXPECT_FALSE(broken) << "a face that cannot be loaded";
    EXPECT_FALSE(InterfacePtr<IFontFamily>(fonts->QueryFontFamily(1)));
}

TEST_F(CoreServicesTest, UnitListConvertsAndFormats) {
    InterfacePtr<IMeasurementUnitList> units(gSession, IID_IMEASUREMENTUNITLIST);
    ASSERT_TRUE(units);
    int32 mm = units->GetUnitIndex(kMillimetersBoss);
    // Checked before the cast to int16, since -1 stands for a unit class that is not listed.
    ASSERT_GE(mm, 0);
    InterfacePtr<IUnitOfMeasure> unit(units->QueryUnitOfMeasure(static_cast<int16>(mm)));
    ASSERT_TRUE(unit);
    // An inch is 72 points and 25.4 mm; the tolerance allows for rounding in the division.
    EXPECT_NEAR(unit->PointsToUnits(72), 25.4, 1e-12);
    EXPECT_NEAR(unit->UnitsToPoints(25.4), 72, 1e-12);
    PMString text;
    // The value is already in millimetres: 25.401 comes out as 25.401 and is not converted from
    // points.
    unit->MeasurementToString(25.401, text, kNullString);
    EXPECT_EQ(text.GetUTF8String(), "25.401 mm");
    InterfacePtr<IUnitOfMeasure> points(units->QueryUnitOfMeasure(0));
    EXPECT_EQ(points->GetAbbreviation().GetUTF8String(), "pt");
    EXPECT_FALSE(InterfacePtr<IUnitOfMeasure>(units->QueryUnitOfMeasure(-1)));
    EXPECT_EQ(units->GetUnitIndex(0x9999), -1);
}

TEST_F(CoreServicesTest, AlertsAreRecordedAndAnsweredAsRegistered) {
    // The recorder is shared by the whole program, and the count of two below needs it empty.
    host::AlertRecorder::Clear();
    host::StringTables::Get().Add(u"kAlertTestKey", u"Shown translated");
    EXPECT_EQ(CAlert::ModalAlert(PMString("kAlertTestKey"), PMString("OK"), kNullString, kNullString, 1, 1), 1);
    // Has to come before the call it answers, because ModalAlert returns its answer at once.
    host::AlertRecorder::AnswerNext(2);
    EXPECT_EQ(CAlert::ModalAlert(PMString("Sure?", PMString::kNoTranslate), PMString("Yes"), PMString("No"), kNullString, 1, 2), 2);
    ASSERT_EQ(host::AlertRecorder::Alerts().size(), 2u);
    EXPECT_EQ(host::AlertRecorder::Alerts()[0].fMessage, "Shown translated") << "a key is shown translated";
    EXPECT_EQ(host::AlertRecorder::Alerts()[1].fButton2, "No");
}
