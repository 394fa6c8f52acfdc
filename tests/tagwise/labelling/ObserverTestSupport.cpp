#include "ObserverTestSupport.h"

#include "TestFactories.h"
#include "application/HostSetup.h"
#include "commands/CObserver.h"
#include "ids/HostImplIDs.h"
#include "json/DocumentJson.h"
#include "object/Factory.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"
#include "ui/IPalettePanelUtils.h"
#include "ui/PalettePanelRegistry.h"

namespace twtest {
namespace {
constexpr ImplementationID kPanelRecorderImpl = kFirstTestImplID + 0x3A0;
constexpr ClassID kStandInPanelBoss = 0x7E3A0;
int32 gRefreshes = 0;

// Listens on the panel's own subject, as the panel observer does.
class PanelRecorder : public CObserver {
public:
    explicit PanelRecorder(IPMUnknown* boss) : CObserver(boss) {}
    void Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) override {
        if (change == kTWTGPanelRefreshMessage && protocol == IID_ITWTGPANELREFRESH) ++gRefreshes;
    }
};
CREATE_PMINTERFACE(PanelRecorder, kPanelRecorderImpl);

host::ClassDeclarer gPanelClass([] {
    host::ObjectModel::Get().DeclareClass(kStandInPanelBoss, kInvalidClass,
                                          {{IID_ISUBJECT, kSubjectImpl}, {IID_IOBSERVER, kPanelRecorderImpl}});
});
}  // namespace

StandInPanel::StandInPanel() {
    gRefreshes = 0;
    fPanel = ::CreateObject(kStandInPanelBoss, IID_ISUBJECT);
    InterfacePtr<ISubject> subject(fPanel, IID_ISUBJECT);
    if (subject) {
        EXPECT_TRUE(subject->AttachObserver(fPanel, IID_ITWTGPANELREFRESH));
    }
    host::RegisterPalettePanel(kTWTGPanelWidgetID, fPanel);
}

StandInPanel::~StandInPanel() {
    // Unregister before the release, or the registry would be left with a pointer to an object
    // that may be gone.
    Close();
    if (fPanel) fPanel->Release();
}

void StandInPanel::Close() { host::UnregisterPalettePanel(kTWTGPanelWidgetID); }

int32 StandInPanel::Refreshes() const { return gRefreshes; }

IDocument* LoadFixture(const std::string& name) {
    std::string error;
    IDocument* doc = host::LoadDocumentJson(std::string(TW_SOURCE_DIR) + "/tests/fixtures/" + name, &error);
    EXPECT_TRUE(doc) << error;
    return doc;
}

int32 LabellingRuns() {
    int32 n = 0;
    for (const host::JournalEntry& e : host::CommandProcessor::Get().Journal())
        if (e.fKind == host::JournalEntry::kSequenceEnd && e.fName == "Add Tagwise labels") ++n;
    return n;
}

}  // namespace twtest
