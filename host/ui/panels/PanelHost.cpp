// Palette panels: made from their layouts, shown and hidden.
#include <map>
#include <vector>

#include "application/HostSetup.h"
#include "commands/IObserver.h"
#include "ids/HostClassIDs.h"
#include "object/Boss.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "ui/IControlView.h"
#include "ui/IPalettePanelUtils.h"
#include "ui/PalettePanelRegistry.h"
#include "ui/IPanelControlData.h"
#include "ui/Layout.h"
#include "ui/driver/UIDriver.h"
#include "ui/widgets/WidgetBuilder.h"

namespace host {
namespace ui {
namespace {
// A panel stays in the list while hidden, with its view and children intact, until ClosePanel
// removes it.
struct Panel {
    IControlView* fView = nullptr;  // referenced
    std::vector<PMIID> fObservers;
    bool fShown = false;
};
// In the order the panels were first shown.
std::vector<std::pair<WidgetID, Panel>>& Panels() {
    static std::vector<std::pair<WidgetID, Panel>> panels;
    return panels;
}

// The pointer goes into the vector, so it is invalid once a panel is added or erased. Code that
// calls observers must copy what it needs first.
Panel* Find(WidgetID id) {
    for (auto& p : Panels())
        if (p.first == id) return &p.second;
    return nullptr;
}

// Builds the view and its children without showing them. `out` is filled only on success, and then
// owns one reference to the view, which ClosePanel releases.
bool Make(WidgetID id, Panel* out) {
    const PanelLayout* layout = FindPanelLayout(id);
    if (!layout) {
        Diagnose("no panel layout for widget " + std::to_string(id));
        return false;
    }
    WidgetLayout panelLayout;
    panelLayout.fKind = WidgetKind::kPanel;
    panelLayout.fClass = layout->fClass;
    panelLayout.fID = layout->fWidget;
    std::string error;
    ClassID cls = ClassFor(panelLayout, &error);
    Boss* boss = cls == kInvalidClass ? nullptr : ObjectModel::Get().CreateBoss(cls, nullptr, kInvalidUID, &error);
    InterfacePtr<IControlView> view(boss ? static_cast<IControlView*>(boss->QueryInterface(IID_ICONTROLVIEW)) : nullptr);
    InterfacePtr<IPanelControlData> children(view, UseDefaultIID());
    if (!view || !children) {
        if (boss && !view) boss->AddRef(), boss->Release();
        Diagnose("panel " + std::to_string(id) + ": " + (error.empty() ? "no view or widget data" : error));
        return false;
    }
    ApplyLayout(view, panelLayout, layout->fOwner);
    view->Resize(layout->fSize, kFalse);
    if (!BuildChildren(children, layout->fChildren, layout->fOwner, &error)) {
        Diagnose("panel " + std::to_string(id) + ": " + error);
        return false;
    }
    // Until this line the InterfacePtr holds the view, so the failure returns above let go of it;
    // forget() passes the reference on to the Panel.
    out->fView = view.forget();
    // A layout that lists no observers gets the default one, IID_IOBSERVER.
    out->fObservers = layout->fObservers.empty() ? std::vector<PMIID>{IID_IOBSERVER} : layout->fObservers;
    return true;
}

}  // namespace

// Closes the newest panel first and reads the list anew each time, as ClosePanel erases from it.
void CloseAllPanels() {
    while (!Panels().empty()) ClosePanel(Panels().back().first);
}

bool ShowPanel(WidgetID id) {
    Panel* p = Find(id);
    if (!p) {
        Panel made;
        // A failed build stores nothing, so the next call tries again from the start.
        if (!Make(id, &made)) return false;
        Panels().emplace_back(id, made);
        p = &Panels().back().second;
    }
    if (p->fShown) return true;
    // Set before the observers attach, so an observer that shows this same panel returns at the
    // check above instead of attaching everything twice.
    p->fShown = true;
    IControlView* view = p->fView;
    view->Show(kTrue);
    RegisterPalettePanel(id, view);
    std::vector<PMIID> observers = p->fObservers;  // an observer may show or close panels
    for (PMIID iid : observers)
        if (InterfacePtr<IObserver> o(view, iid); o) o->AutoAttach();
    CloseRequestedDialogs();
    return true;
}

bool HidePanel(WidgetID id) {
    Panel* p = Find(id);
    if (!p || !p->fShown) return false;
    // Cleared first, so a nested HidePanel from an observer finds nothing to do. `p` is not used
    // once the observers run.
    p->fShown = false;
    InterfacePtr<IControlView> view(p->fView, UseDefaultIID());  // alive while its observers detach
    std::vector<PMIID> observers = p->fObservers;
    // Detaches in the reverse of the order in which ShowPanel attached.
    for (auto it = observers.rbegin(); it != observers.rend(); ++it)
        if (InterfacePtr<IObserver> o(view, *it); o) o->AutoDetach();
    view->Hide();
    UnregisterPalettePanel(id);
    return true;
}

void ClosePanel(WidgetID id) {
    (void)HidePanel(id);  // false only for a panel not shown
    auto& panels = Panels();
    for (auto it = panels.begin(); it != panels.end(); ++it) {
        if (it->first != id) continue;
        // The view is copied out because erase ends the iterator, and released last, so code run
        // by the release no longer finds the panel in the list.
        IControlView* view = it->second.fView;
        panels.erase(it);
        view->Release();
        return;
    }
}

bool IsPanelShown(WidgetID id) {
    Panel* p = Find(id);
    return p && p->fShown;
}

// Borrowed, and given for a hidden panel too; null when the panel was never made or has been
// closed.
IControlView* PanelView(WidgetID id) {
    Panel* p = Find(id);
    return p ? p->fView : nullptr;
}

PMPoint ResizePanel(WidgetID id, const PMPoint& size) {
    IControlView* view = PanelView(id);
    if (!view) return PMPoint();
    view->Resize(size, kTrue);
    // Answers the size the view reports after the resize, which need not be the size asked for.
    return view->GetFrameDimensions();
}

// The views are borrowed and come in the order the panels were first shown; hiding and showing a
// panel again keeps its place.
std::vector<IControlView*> ShownPanelViews() {
    std::vector<IControlView*> out;
    for (auto& p : Panels())
        if (p.second.fShown) out.push_back(p.second.fView);
    return out;
}

}  // namespace ui
}  // namespace host
