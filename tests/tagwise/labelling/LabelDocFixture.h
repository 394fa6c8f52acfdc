#pragma once
// A document with one graphic frame on "Layer 1" of its first spread and a
// labeller for it, for the tests of the label frame, placement, styling and
// label layer. The labeller's style copy is reachable, since a run fills it
// before those operations are called.
#include <gtest/gtest.h>

#include <array>

#include "DocumentFixtures.h"
#include "HostFixture.h"
#include "ITWTGPrefs.h"
#include "labelling/TWTGTagwise.h"
#include "TagwiseTestPeer.h"
#include "TWTGUtils.h"
#include "commands/CommandProcessor.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "graphics/IColorData.h"
#include "graphics/IColorList.h"
#include "layout/IGeometry.h"
#include "layout/ILayerList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "layout/LayoutBuilder.h"
#include "layout/TransformUtils.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace twtest {

using CMYK = std::array<double, 4>;

class LabelDocFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        UseDocument(twtest::NewDocument());
    }
    void TearDown() override {
        fLabeller.reset();
        fPrefs.reset();
        HostFixture::TearDown();
    }
    // Works on that document from now on (the labeller is made on first use).
    void UseDocument(IDocument* doc) {
        ASSERT_NE(doc, nullptr);
        fLabeller.reset();
        fDoc = doc;
        fDB = fDoc->GetDocumentDataBase();
        fPrefs.reset(TWTGUtils::QueryPrefs(fDoc));
        ASSERT_TRUE(fPrefs);
        fLayer = SpreadLayer(0, "Layer 1");
    }
    TWTGTagwise& Labeller() {
        if (!fLabeller) fLabeller = std::make_unique<TWTGTagwise>(fDoc);
        return *fLabeller;
    }
    // The labeller's copies of the settings a run would take.
    K2Vector<TWTGLabelStyle>& LabelStyles() { return TWTGTagwiseTestPeer::LabelStyles(Labeller()); }
    bool16& UseMargin() { return TWTGTagwiseTestPeer::UseMargin(Labeller()); }
    PMReal& Margin() { return TWTGTagwiseTestPeer::Margin(Labeller()); }
    UID Spread(int32 i) const {
        InterfacePtr<ISpreadList> spreads(fDoc, UseDefaultIID());
        return spreads ? spreads->GetNthSpreadUID(i) : kInvalidUID;
    }
    UID SpreadLayer(int32 spreadIndex, const char* layerName) const {
        InterfacePtr<ILayerList> layers(fDoc, UseDefaultIID());
        InterfacePtr<ISpread> spread(fDB, Spread(spreadIndex), UseDefaultIID());
        return layers && spread ? spread->GetLayerUID(layers->FindByName(PMString(layerName))) : kInvalidUID;
    }
    PMRect PagesBox(int32 spreadIndex = 0) const {
        InterfacePtr<ISpread> spread(fDB, Spread(spreadIndex), UseDefaultIID());
        return spread->GetPagesBounds();
    }
    PMRect SpreadBox(int32 spreadIndex = 0) const {
        InterfacePtr<IGeometry> geometry(fDB, Spread(spreadIndex), UseDefaultIID());
        return geometry->GetStrokeBoundingBox(InnerToPasteboardMatrix(geometry));
    }
    PMRect Box(UID item) const {
        InterfacePtr<IGeometry> geometry(fDB, item, UseDefaultIID());
        return geometry ? PasteboardBounds(geometry) : PMRect();
    }
    // A new label frame as label creation makes it, on "Layer 1".
    UIDRef NewLabelFrame(UIDRef* story = nullptr) {
        UIDRef storyRef, frame;
        EXPECT_EQ(Labeller().CreateFrame(fDB, fLayer, PMPoint(0, 0), PMPoint(200, 2000), storyRef, frame), kSuccess);
        if (story) *story = storyRef;
        return frame;
    }
    CMYK Components(UID colour) const {
        InterfacePtr<IColorData> data(fDB, colour, UseDefaultIID());
        PMReal c = -1, m = -1, y = -1, k = -1;
        if (data) data->GetCMYK(&c, &m, &y, &k);
        return {c, m, y, k};
    }
    int32 ColourCount() const {
        InterfacePtr<IColorList> colours(fDoc->GetDocWorkSpace(), UseDefaultIID());
        return colours ? colours->GetColorCount() : -1;
    }
    UID NoneSwatch() const {
        InterfacePtr<IColorList> colours(fDoc->GetDocWorkSpace(), UseDefaultIID());
        return colours ? colours->GetNoneSwatchUID() : kInvalidUID;
    }
    static host::CommandProcessor& Processor() { return host::CommandProcessor::Get(); }

    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    UID fLayer = kInvalidUID;
    InterfacePtr<ITWTGPrefs> fPrefs;
    std::unique_ptr<TWTGTagwise> fLabeller;
};

}  // namespace twtest
