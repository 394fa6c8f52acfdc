/*
 * Declares test panels, a dialog and an action component to the host's object model, and keeps
 * what they record in lists that the tests read. The panel observer writes to its own list, while
 * the dialog controller and the dialog observer share one, so that their calls appear in a single
 * order. Tests steer these classes through the same kind of shared state: a hook, queued
 * validation answers and a toggle flag. The fixture resets all of it before each test and then
 * loads the strings and layouts of the test resource file, so a test must set its own values after
 * SetUp.
 */
#include "UiTestSupport.h"

#include "TestFactories.h"
#include "application/HostSetup.h"
#include "application/ResourceFile.h"
#include "base/StringTables.h"
#include "commands/CObserver.h"
#include "commands/IBoolData.h"
#include "commands/ISubject.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "ui/CActionComponent.h"
#include "ui/CDialogController.h"
#include "ui/CDialogObserver.h"
#include "ui/IActionStateList.h"
#include "ui/IApplication.h"
#include "ui/IControlView.h"
#include "ui/IDocumentList.h"
#include "ui/IPanelControlData.h"
#include "ui/Layout.h"
#include "ui/PalettePanelView.h"
#include "ui/driver/UIDriver.h"
#include "application/ISession.h"

namespace uitest {
namespace {
constexpr ClassID kTestPanelBoss = 0x7E600;
constexpr ClassID kConstrainedPanelBoss = 0x7E601;
constexpr ClassID kTestDialogBoss = 0x7E602;
constexpr ClassID kTestActionBoss = 0x7E603;
// Implementation IDs are counted apart from class IDs: 0x7E600 is both this implementation and
// kTestPanelBoss.
constexpr ImplementationID kRecordingPanelObserverImpl = 0x7E600;
constexpr ImplementationID kConstrainedViewImpl = 0x7E601;
constexpr ImplementationID kOrderControllerImpl = 0x7E602;
constexpr ImplementationID kOrderObserverImpl = 0x7E603;
constexpr ImplementationID kTestActionComponentImpl = 0x7E604;

// Attaching and detaching both go through this list, so a protocol added here is covered in both
// directions.
const PMIID kProtocols[] = {IID_ITRISTATECONTROLDATA, IID_IBOOLEANCONTROLDATA, IID_ITEXTCONTROLDATA,
                            IID_ISTRINGLISTCONTROLDATA, IID_ILISTCONTROLDATA};

// Attaches to every widget of the panel for every widget protocol, and to
// the document list.
class RecordingPanelObserver : public CObserver {
public:
    explicit RecordingPanelObserver(IPMUnknown* boss) : CObserver(boss) {}
    void AutoAttach() override { Walk(true); }
    void AutoDetach() override { Walk(false); }
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void*) override {
        InterfacePtr<IControlView> view(subject, UseDefaultIID());
        // A local copy, not a reference into the list: the hook may cause another message, and the
        // nested push_back could move the list's elements while the hook still uses this one.
        Heard h{change, view ? view->GetWidgetID() : 0, protocol};
        PanelHeard().push_back(h);
        // Recorded before the hook runs, so messages that the hook causes come after the one that
        // caused them. An empty std::function would throw when called, hence the test.
        if (PanelHook()) PanelHook()(h);
    }

private:
    // One walk serves both directions, so that detaching visits the same subjects and protocols as
    // attaching. Without a document list it stops after the widgets.
    void Walk(bool attach) {
        InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
        WalkPanel(panel, attach);
        InterfacePtr<IApplication> app(gSession, UseDefaultIID());
        InterfacePtr<IDocumentList> list(app ? app->QueryDocumentList() : nullptr);
        InterfacePtr<ISubject> s(list, UseDefaultIID());
        if (!s) return;
        if (attach) EXPECT_TRUE(s->AttachObserver(this, IID_IDOCUMENTLIST));
        else s->DetachObserver(this, IID_IDOCUMENTLIST);
    }
    void WalkPanel(IPanelControlData* panel, bool attach) {
        // A null panel ends the recursion here: a widget that holds no others has no
        // IPanelControlData, so its call does nothing.
        for (int32 i = 0; panel && i < panel->Length(); ++i) {
            IControlView* w = panel->GetWidget(i);
            // A widget without a subject is passed over, but its children are still walked below.
            if (InterfacePtr<ISubject> s(w, UseDefaultIID()); s)
                for (PMIID p : kProtocols) {
                    if (attach) EXPECT_TRUE(s->AttachObserver(this, p));
                    else s->DetachObserver(this, p);
                }
            InterfacePtr<IPanelControlData> sub(w, UseDefaultIID());
            WalkPanel(sub, attach);
        }
    }
};
CREATE_PMINTERFACE(RecordingPanelObserver, kRecordingPanelObserverImpl);

// A panel that keeps one size, as a plug-in's panel view would.
class ConstrainedView : public PalettePanelView {
public:
    explicit ConstrainedView(IPMUnknown* boss) : PalettePanelView(boss) {}
    // Ignores the size asked for, so any resize ends at 207 by 383.
    PMPoint ConstrainDimensions(const PMPoint&) const override { return PMPoint(207, 383); }
};
CREATE_PERSIST_PMINTERFACE(ConstrainedView, kConstrainedViewImpl);

// Records the calls the host makes and decides what validation answers. Initialising and applying
// do not call the base, so just the validation runs base code.
class OrderController : public CDialogController {
public:
    explicit OrderController(IPMUnknown* boss) : CDialogController(boss) {}
    void InitializeDialogFields(IActiveContext*) override { DialogCalls().push_back("init"); }
    WidgetID ValidateDialogFields(IActiveContext* c) override {
        DialogCalls().push_back("validate");
        // The base comes first: when it names a widget, that answer wins and the queued ones stay
        // for a later press.
        WidgetID base = CDialogController::ValidateDialogFields(c);
        if (base != kDefaultWidgetId) return base;
        if (ValidationAnswers().empty()) return kDefaultWidgetId;
        // Each validation uses up one entry. With {kDialogField} the first OK gets that widget and
        // the second gets kDefaultWidgetId, which means that nothing is wrong.
        WidgetID w = ValidationAnswers().front();
        ValidationAnswers().erase(ValidationAnswers().begin());
        return w;
    }
    void ApplyDialogFields(IActiveContext*, const WidgetID& w) override {
        DialogCalls().push_back("apply " + std::to_string(w));
    }
};
CREATE_PMINTERFACE(OrderController, kOrderControllerImpl);

class OrderObserver : public CDialogObserver {
public:
    explicit OrderObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
    void AutoAttach() override {
        CDialogObserver::AutoAttach();
        DialogCalls().push_back("attach");
    }
    void AutoDetach() override {
        CDialogObserver::AutoDetach();
        DialogCalls().push_back("detach");
    }
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* by) override {
        // The base handles the press first, so validation and applying are recorded before the
        // "ok" or "cancel" below.
        CDialogObserver::Update(change, subject, protocol, by);
        InterfacePtr<IControlView> view(subject, UseDefaultIID());
        if (!view || change != kTrueStateMessage) return;
        // Asked of the observer's own object, the dialog panel, which is where UiDialogTest::Open
        // reads the answer. A dialog closed without either button leaves the value untouched.
        InterfacePtr<IBoolData> answer(this, UseDefaultIID());
        if (view->GetWidgetID() == kOKButtonWidgetID) {
            DialogCalls().push_back("ok");
            if (answer) answer->Set(kTrue);
        } else if (view->GetWidgetID() == kCancelButtonWidgetID) {
            DialogCalls().push_back("cancel");
            if (answer) answer->Set(kFalse);
        }
    }
};
CREATE_PMINTERFACE(OrderObserver, kOrderObserverImpl);

class TestActionComponent : public CActionComponent {
public:
    explicit TestActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}
    void DoAction(IActiveContext*, ActionID id, const PMPoint&, IPMUnknown*) override { ActionsDone().push_back(id); }
    void UpdateActionStates(IActiveContext*, IActionStateList* list, const PMPoint&, IPMUnknown*) override {
        // Sets the state of kToggleAction alone; other actions in the list keep the state they
        // came with.
        for (int32 i = list->Length() - 1; i >= 0; --i)
            if (list->GetNthAction(i) == kToggleAction)
                list->SetNthActionState(i, ToggleChecked() ? kEnabledAction | kSelectedAction : kEnabledAction);
    }
};
CREATE_PMINTERFACE(TestActionComponent, kTestActionComponentImpl);

// The two literals are joined by the compiler, so the build must define TW_FIXTURES_DIR as a
// quoted string.
const char* const kResourceFile = TW_FIXTURES_DIR "/ui/UiTestResources.json";

// A global object, so the declarations need no call from a test. Each class lists just the
// interfaces it supplies itself, next to the parent class it builds on.
host::ClassDeclarer gUiTestClasses([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kTestPanelBoss, kPalettePanelBoss, {{IID_IOBSERVER, kRecordingPanelObserverImpl}});
    m.DeclareClass(kConstrainedPanelBoss, kPalettePanelBoss, {{IID_ICONTROLVIEW, kConstrainedViewImpl}});
    m.DeclareClass(kTestDialogBoss, kDialogPanelBoss,
                   {{IID_IDIALOGCONTROLLER, kOrderControllerImpl}, {IID_IOBSERVER, kOrderObserverImpl}});
    m.DeclareClass(kTestActionBoss, kInvalidClass, {{IID_IACTIONCOMPONENT, kTestActionComponentImpl}});
});

}  // namespace

// Created on first use and shared by all tests of the program, like the functions below, which is
// why SetUp has to empty them.
std::vector<Heard>& PanelHeard() {
    static std::vector<Heard> h;
    return h;
}
std::function<void(const Heard&)>& PanelHook() {
    static std::function<void(const Heard&)> hook;
    return hook;
}
std::vector<std::string>& DialogCalls() {
    static std::vector<std::string> c;
    return c;
}
std::vector<WidgetID>& ValidationAnswers() {
    static std::vector<WidgetID> v;
    return v;
}
std::vector<ActionID>& ActionsDone() {
    static std::vector<ActionID> a;
    return a;
}
bool& ToggleChecked() {
    static bool b = false;
    return b;
}

void UiFixture::SetUp() {
    // Runs before the lists are emptied, so that nothing recorded while the host is set up counts
    // as the test's own.
    twtest::HostFixture::SetUp();
    PanelHeard().clear();
    // A hook left by an earlier test may refer to local variables of that test, which no longer
    // exist.
    PanelHook() = nullptr;
    DialogCalls().clear();
    ValidationAnswers().clear();
    ActionsDone().clear();
    ToggleChecked() = false;
    // The tests' own resource file: its strings, panels, dialogs and actions.
    host::PlugInResources resources;
    std::string message;
    ASSERT_TRUE(host::ReadPlugInResources(kResourceFile, &resources, &message)) << message;
    // Dialogs are asked for under kTestPluginID, so a file with another ID would load but its
    // layouts would not be found. A failing ASSERT in SetUp keeps the test body from running.
    ASSERT_EQ(resources.fPluginID, twtest::kTestPluginID);
    for (const auto& s : resources.fStrings)
        host::StringTables::Get().Add(UTF8ToUTF16(s.first), UTF8ToUTF16(s.second));
    // AddLayouts takes text, so the parsed document is written out as JSON again.
    ASSERT_TRUE(host::ui::AddLayouts(twtest::kTestPluginID, resources.fDocument.dump(), &message)) << message;
}
}  // namespace uitest
