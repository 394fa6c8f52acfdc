// Walking the layout tree: descendants in order, ancestors, the layer and
// spread of nested items, master spreads, and the visibility of spread layers.
#include <gtest/gtest.h>

#include "DocumentTestSupport.h"
#include "ids/HostClassIDs.h"
#include "layout/IDocumentLayer.h"
#include "layout/IHierarchy.h"
#include "layout/ILayerList.h"
#include "layout/IMasterSpreadList.h"
#include "layout/ISpreadLayer.h"
#include "layout/ITextFrame.h"
#include "links/IDataLinkReference.h"
#include "object/ObjectUtils.h"

namespace {
class LayoutHierarchyTest : public twtest::CatalogueFixture {};

TEST_F(LayoutHierarchyTest, AGroupListsItsDescendantsParentsFirstAndNotItself) {
    UID group = twtest::ItemsOnPage(fDoc, 1, 0)[0];
    ASSERT_EQ(fDB->GetClass(group), kGroupItemBoss);
    InterfacePtr<IHierarchy> h(fDB, group, UseDefaultIID());
    ASSERT_EQ(h->GetChildCount(), 2);
    UIDList all(fDB);
    h->GetDescendents(&all, IID_IHIERARCHY);
    // table frame, its image, text frame, its column
    ASSERT_EQ(all.Length(), 4);
    EXPECT_EQ(all[0], h->GetChildUID(0));
    EXPECT_EQ(fDB->GetClass(all[1]), kImageItemBoss);
    EXPECT_EQ(all[2], h->GetChildUID(1));
    EXPECT_EQ(fDB->GetClass(all[3]), kMultiColumnItemBoss);
    EXPECT_FALSE(all.Contains(group));
    UIDList texts(fDB);
    h->GetDescendents(&texts, IID_ITEXTFRAME);
    EXPECT_EQ(texts.Length(), 1);

    // From the image up: its frame, then the group; spread layer and spread of the top.
    InterfacePtr<IHierarchy> image(fDB, all[1], UseDefaultIID());
    UIDList up(fDB);
    image->GetAncestors(&up, IID_IGEOMETRY);
    ASSERT_GE(up.Length(), 2);
    EXPECT_EQ(up[0], all[0]);
    EXPECT_EQ(up[1], group);
    EXPECT_EQ(image->GetLayerUID(), h->GetParentUID());
    EXPECT_EQ(image->GetSpreadUID(), twtest::NthSpread(fDoc, 1));
    InterfacePtr<IPMUnknown> groupAgain(image->QueryAncestor(IID_IHIERARCHY));
    EXPECT_EQ(::GetUID(groupAgain), all[0]);
}

TEST_F(LayoutHierarchyTest, MasterItemsLieOnTheirMasterSpreadAndLayersShowAsTheirDocumentLayer) {
    InterfacePtr<IMasterSpreadList> masters(fDoc, UseDefaultIID());
    UID master = masters->GetNthMasterSpreadUID(0);
    InterfacePtr<ISpread> ms(fDB, master, UseDefaultIID());
    ASSERT_EQ(ms->GetNumPages(), 2);
    UIDList onA(fDB);
    ms->GetItemsOnPage(0, &onA);
    ASSERT_EQ(onA.Length(), 1);
    InterfacePtr<IHierarchy> logo(fDB, onA[0], UseDefaultIID());
    EXPECT_EQ(logo->GetSpreadUID(), master);

    InterfacePtr<ILayerList> layers(fDoc, UseDefaultIID());
    InterfacePtr<IDocumentLayer> notes(fDB, layers->FindByName(PMString("Notes")), UseDefaultIID());
    InterfacePtr<ISpreadLayer> notesHere(ms->QueryLayer(notes, 0, kFalse));
    ASSERT_TRUE(notesHere);
    EXPECT_FALSE(notesHere->IsVisible());
    InterfacePtr<ISpreadLayer> background(fDB, logo->GetLayerUID(), UseDefaultIID());
    EXPECT_TRUE(background->IsVisible());
    notes->SetVisible(kTrue);
    EXPECT_TRUE(notesHere->IsVisible());
    // Every spread and master spread has one spread layer per document layer, in layer order.
    for (UID s : {twtest::NthSpread(fDoc, 0), twtest::NthSpread(fDoc, 1), master}) {
        InterfacePtr<ISpread> spread(fDB, s, UseDefaultIID());
        ASSERT_EQ(spread->GetNumLayers(), layers->GetCount());
        for (int32 i = 0; i < layers->GetCount(); ++i) {
            InterfacePtr<ISpreadLayer> sl(fDB, spread->GetNthLayerUID(i), UseDefaultIID());
            EXPECT_EQ(sl->GetDocLayerUID(), layers->GetNthLayerUID(i));
        }
    }
}
}  // namespace

TEST_F(LayoutHierarchyTest, ALoopOrARepeatedChildIsWalkedOnce) {
    // What a damaged file can hold: a child listed twice, and a child that
    // lists its own parent.
    UID group = twtest::ItemsOnPage(fDoc, 1, 0)[0];
    InterfacePtr<IHierarchy> h(fDB, group, UseDefaultIID());
    UID first = h->GetChildUID(0);
    h->AddChild(first, -1);
    InterfacePtr<IHierarchy> child(fDB, first, UseDefaultIID());
    child->AddChild(group, -1);
    for (int32 i = 0; i < 20; ++i) child->AddChild(first, -1);
    UIDList all(fDB);
    h->GetDescendents(&all, IID_IHIERARCHY);
    EXPECT_EQ(all.Length(), 4);
    EXPECT_FALSE(all.Contains(group));
}
