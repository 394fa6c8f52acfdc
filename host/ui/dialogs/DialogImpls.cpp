// The dialog manager, dialogs and their windows.
#include <algorithm>
#include <vector>

#include "application/HostSetup.h"
#include "commands/IObserver.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/Boss.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"
#include "ui/CControlView.h"
#include "ui/IActiveContext.h"
#include "document/ActiveContext.h"
#include "ui/IDialogController.h"
#include "ui/IDialogMgr.h"
#include "ui/IPanelControlData.h"
#include "ui/IWindow.h"
#include "ui/Layout.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/driver/UIDriver.h"
#include "ui/widgets/WidgetBuilder.h"

namespace host {
namespace ui {
void RunDialogAnswer(IDialog* dialog);  // the driver's registered answer
}
}  // namespace host

namespace {
using host::ui::DialogEnd;

class DialogImpl;
// Uncounted pointers in the order of opening, the last being the topmost dialog. Open adds an
// entry and Teardown removes it; the reference Open holds on itself keeps the pointer valid in
// between.
std::vector<DialogImpl*>& OpenDialogs() {
    static std::vector<DialogImpl*> open;
    return open;
}

class WindowImpl : public CPMUnknown<IWindow> {
public:
    explicit WindowImpl(IPMUnknown* boss) : CPMUnknown<IWindow>(boss) {}
    void SetTitle(const PMString& title) override { fTitle = title; }
    PMString GetTitle() const override { return fTitle; }

private:
    PMString fTitle;
};
CREATE_PMINTERFACE(WindowImpl, kWindowImpl);

// A dialog that runs entirely inside Open: fields are filled, observers attached, the registered
// answer played and the dialog torn down before Open returns. It goes from not yet opened (fOpen
// false, fEnd kNone) to open and then to ended (fOpen false, fEnd set).
class DialogImpl : public CPMUnknown<IDialog> {
public:
    explicit DialogImpl(IPMUnknown* boss) : CPMUnknown<IDialog>(boss) {}
    ~DialogImpl() override {
        if (fPanel) fPanel->Release();
    }
    IControlView* GetDialogPanel() const override { return fPanel; }
    void Open(int32) override {
        // A recorded ending bars a second run, so each showing needs a new dialog from the
        // manager.
        if (fOpen || fEnd != DialogEnd::kNone || !fPanel) return;
        fOpen = true;
        OpenDialogs().push_back(this);
        // Alive until closed, whatever its opener does meanwhile.
        InterfacePtr<IPMUnknown> self(this, IID_IUNKNOWN);
        // The controller fills the fields before the observers attach, so they are not notified of
        // the initial values as if the user had entered them.
        InterfacePtr<IDialogController> controller(fPanel, IID_IDIALOGCONTROLLER);
        if (controller) controller->InitializeDialogFields(host::GetActiveContext());
        for (PMIID iid : fObservers)
            if (InterfacePtr<IObserver> o(fPanel, iid); o) o->AutoAttach();
        host::ui::RunDialogAnswer(this);
        // The answer may have requested the close through a button or Close; the teardown waits
        // until the answer's own code has returned.
        host::ui::CloseRequestedDialogs();
        if (fOpen) {
            // The answer left it open: the user closes the window.
            fCloseRequested = true;
            // With no request made, kNone becomes kClosed here and Teardown copies it to fEnd, so
            // EndingOf reports kClosed once Open returns.
            if (fRequestedEnd == DialogEnd::kNone) fRequestedEnd = DialogEnd::kClosed;
            host::ui::CloseRequestedDialogs();
        }
    }
    void WaitForDialog(bool16) override {}
    bool16 IsOpen() const override { return fOpen ? kTrue : kFalse; }
    void Close() override { RequestClose(DialogEnd::kClosed); }

    // Only marks the dialog; CloseRequestedDialogs does the teardown. The first ending wins: after
    // a request with kOK, a call of Close before the teardown leaves kOK in place.
    void RequestClose(DialogEnd end) {
        if (!fOpen) return;
        fCloseRequested = true;
        if (fRequestedEnd == DialogEnd::kNone) fRequestedEnd = end;
    }
    // The flags and the list are settled before the observers detach, so code run by AutoDetach
    // already sees this dialog as closed and a new request for it is ignored. Observers detach in
    // the reverse of the order in which they attached.
    void Teardown() {
        fOpen = false;
        fCloseRequested = false;
        fEnd = fRequestedEnd;
        auto& open = OpenDialogs();
        open.erase(std::remove(open.begin(), open.end(), this), open.end());
        for (auto it = fObservers.rbegin(); it != fObservers.rend(); ++it)
            if (InterfacePtr<IObserver> o(fPanel, *it); o) o->AutoDetach();
    }

    // Holds one reference, handed over by CreateNewDialog and released in the destructor.
    IControlView* fPanel = nullptr;
    std::vector<PMIID> fObservers;
    bool fOpen = false;
    bool fCloseRequested = false;
    // The ending asked for, kept apart from fEnd so that EndingOf still answers kNone while the
    // dialog is open.
    DialogEnd fRequestedEnd = DialogEnd::kNone;
    DialogEnd fEnd = DialogEnd::kNone;
    // Stays 0 until a validation fails, and a later successful OK does not clear it.
    WidgetID fFocus = 0;
};
CREATE_PMINTERFACE(DialogImpl, kDialogImpl);

// Each entry holds one reference, which keeps an ended dialog readable for LastDialog, EndingOf
// and FocusOf.
std::vector<IDialog*>& MadeDialogs() {
    static std::vector<IDialog*> made;
    return made;
}
WidgetID gBaseValidation = 0;
std::vector<std::string> gDiagnostics;

// Open dialogs are kept, because one dialog may be made while another is running. A dialog that
// was made but not opened counts as closed and is released too, so a dialog should be opened
// before the next one is made.
void ReleaseClosedDialogs() {
    auto& made = MadeDialogs();
    for (auto it = made.begin(); it != made.end();) {
        if (static_cast<DialogImpl*>(*it)->fOpen) {
            ++it;
            continue;
        }
        (*it)->Release();
        it = made.erase(it);
    }
}

class DialogMgrImpl : public CPMUnknown<IDialogMgr> {
public:
    explicit DialogMgrImpl(IPMUnknown* boss) : CPMUnknown<IDialogMgr>(boss) {}
    // Builds the panel and its children first and the dialog around them last, so a faulty layout
    // leaves no half-made dialog in MadeDialogs. The pointer returned is borrowed: the list holds
    // the reference, and the caller must take its own to keep the dialog beyond the next creation.
    IDialog* CreateNewDialog(const RsrcSpec& layoutName, IDialog::DialogType, int16, int16) override {
        const host::ui::DialogLayout* layout = layoutName.GetType() == kViewRsrcType
                                                   ? host::ui::FindDialogLayout(layoutName.GetPluginID(), layoutName.GetRsrcID())
                                                   : nullptr;
        if (!layout) {
            host::ui::Diagnose("no dialog layout " + std::to_string(layoutName.GetRsrcID()) + " of plug-in " +
                               std::to_string(layoutName.GetPluginID()));
            return nullptr;
        }
        // Comes after the layout lookup, so a request for an unknown layout leaves the last dialog
        // and its ending readable.
        ReleaseClosedDialogs();
        // A bare layout with only kind and class, so that the dialog panel gets its class through
        // ClassFor and its setup through ApplyLayout.
        host::ui::WidgetLayout panelLayout;
        panelLayout.fKind = host::ui::WidgetKind::kDialogPanel;
        panelLayout.fClass = layout->fClass;
        std::string error;
        ClassID cls = host::ui::ClassFor(panelLayout, &error);
        host::Boss* panelBoss =
            cls == kInvalidClass ? nullptr : host::ObjectModel::Get().CreateBoss(cls, nullptr, kInvalidUID, &error);
        InterfacePtr<IControlView> panel(panelBoss ? static_cast<IControlView*>(panelBoss->QueryInterface(IID_ICONTROLVIEW))
                                                   : nullptr);
        InterfacePtr<IPanelControlData> children(panel, UseDefaultIID());
        if (!panel || !children) {
            host::ui::Diagnose("dialog " + std::to_string(layout->fResource) + ": " + error);
            return nullptr;
        }
        host::ui::ApplyLayout(panel, panelLayout, layout->fOwner);
        if (!host::ui::BuildChildren(children, layout->fChildren, layout->fOwner, &error)) {
            host::ui::Diagnose("dialog " + std::to_string(layout->fResource) + ": " + error);
            return nullptr;
        }
        host::Boss* dialogBoss = host::ObjectModel::Get().CreateBoss(kDialogBoss, nullptr, kInvalidUID);
        auto* dialog = dialogBoss ? static_cast<IDialog*>(dialogBoss->QueryInterface(IID_IDIALOG)) : nullptr;
        if (!dialog) return nullptr;
        auto* impl = static_cast<DialogImpl*>(dialog);
        // Passes the panel's reference to the dialog; on the earlier returns the InterfacePtr
        // releases it instead.
        impl->fPanel = panel.forget();
        impl->fObservers = layout->fObservers.empty() ? std::vector<PMIID>{IID_IOBSERVER} : layout->fObservers;
        if (InterfacePtr<IWindow> window(dialog, UseDefaultIID()); window && !layout->fTitle.empty())
            window->SetTitle(PMString(layout->fTitle));
        MadeDialogs().push_back(dialog);  // holds the query's reference
        return dialog;
    }
    ~DialogMgrImpl() override {
        for (IDialog* d : MadeDialogs()) d->Release();
        MadeDialogs().clear();
    }
};
CREATE_PMINTERFACE(DialogMgrImpl, kDialogMgrImpl);

// Compares whole objects and not interface pointers, so the panel's observer can pass itself. The
// result is nil for an object that is no dialog's panel, and close and focus requests for it then
// have no effect.
DialogImpl* DialogOfPanel(const IPMUnknown* panelObject) {
    for (IDialog* d : MadeDialogs()) {
        auto* impl = static_cast<DialogImpl*>(d);
        if (impl->fPanel && SameBoss(impl->fPanel, panelObject)) return impl;
    }
    return nullptr;
}

host::ClassDeclarer gDialogClasses([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kDialogBoss, kInvalidClass, {{IID_IDIALOG, kDialogImpl}, {IID_IWINDOW, kWindowImpl}});
    m.DeclareClass(kDialogMgrBoss, kInvalidClass, {{IID_IDIALOGMGR, kDialogMgrImpl}});
});
host::ShutdownHook gDialogShutdown([] {
    gBaseValidation = 0;
    gDiagnostics.clear();
});
}  // namespace

namespace MLocaleSetting {
LocaleSetting GetLocale() { return LocaleSetting(); }
}  // namespace MLocaleSetting

namespace host {
namespace ui {
IDialog* TopDialog() { return OpenDialogs().empty() ? nullptr : OpenDialogs().back(); }
IDialog* LastDialog() { return MadeDialogs().empty() ? nullptr : MadeDialogs().back(); }

void RequestDialogClose(const IPMUnknown* panelObject, DialogEnd end) {
    if (DialogImpl* d = DialogOfPanel(panelObject)) d->RequestClose(end);
}

void FocusDialogWidget(const IPMUnknown* panelObject, WidgetID widget) {
    if (DialogImpl* d = DialogOfPanel(panelObject)) d->fFocus = widget;
}

void CloseRequestedDialogs() {
    // Innermost first; a teardown may request further closes.
    for (bool again = true; again;) {
        again = false;
        // Walks a copy, because Teardown changes the list, and starts over after each one, because
        // the copy may then be out of date. Example: A is opened, then B, and both are marked; the
        // first pass tears down B, the second A, and the third finds nothing and ends the loop.
        auto open = OpenDialogs();
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (!(*it)->fCloseRequested) continue;
            (*it)->Teardown();
            again = true;
            break;
        }
    }
}

// The cast relies on kDialogBoss supplying DialogImpl as its dialog interface; another
// implementation of IDialog must not be passed in.
DialogEnd EndingOf(IDialog* dialog) { return dialog ? static_cast<DialogImpl*>(dialog)->fEnd : DialogEnd::kNone; }
WidgetID FocusOf(IDialog* dialog) { return dialog ? static_cast<DialogImpl*>(dialog)->fFocus : 0; }
WidgetID BaseValidationResult() { return gBaseValidation; }
void SetBaseValidationResult(WidgetID widget) { gBaseValidation = widget; }
void Diagnose(const std::string& what) { gDiagnostics.push_back(what); }
const std::vector<std::string>& Diagnostics() { return gDiagnostics; }
void ClearDiagnostics() { gDiagnostics.clear(); }
}  // namespace ui
}  // namespace host
