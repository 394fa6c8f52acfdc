/*
 * Builds trees of widgets from layouts. For each layout a class is chosen and checked, an object
 * is made, the layout's values are set on it, and then its children are built the same way and
 * added. A new view comes with one reference; adding it to a panel takes another, after which the
 * builder drops its own, so the parent ends up as owner. List boxes differ: they get an empty row
 * container and a row template, from which rows are built later on request.
 */
#include "ui/widgets/WidgetBuilder.h"

#include <cstdio>

#include "base/Failure.h"
#include "ids/HostClassIDs.h"
#include "object/Boss.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "ui/CControlView.h"
#include "ui/IDropDownListController.h"
#include "ui/IPanelControlData.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITriStateControlData.h"
#include "ui/widgets/WidgetInternals.h"

namespace host {
namespace ui {
namespace {
PMString Text(const std::string& utf8, bool translate) {
    PMString s(utf8);
    s.SetTranslatable(translate ? kTrue : kFalse);
    return s;
}

std::string Hex(uint32 v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return buf;
}

// A new object of the class, its view referenced; nil with a message.
IControlView* NewView(ClassID cls, std::string* error) {
    std::string why;
    Boss* boss = ObjectModel::Get().CreateBoss(cls, nullptr, kInvalidUID, &why);
    if (!boss) {
        FailWith(error, why);
        return nullptr;
    }
    auto* view = static_cast<IControlView*>(boss->QueryInterface(IID_ICONTROLVIEW));
    if (!view) {
        // The failed query took no reference, so one has to be added before Release can bring the
        // count to zero.
        boss->AddRef();
        boss->Release();  // destroys it
        FailWith(error, "class " + Hex(cls) + " has no view");
    }
    return view;
}

// Answers a view with one reference that the caller must release, or nil after releasing whatever
// was built. It recurses through BuildChildren for groups and rows, and calls itself once for a
// list box's row container.
IControlView* BuildWidget(const WidgetLayout& layout, PluginID owner, std::string* error) {
    ClassID cls = ClassFor(layout, error);
    if (cls == kInvalidClass) return nullptr;
    IControlView* view = NewView(cls, error);
    if (!view) return nullptr;
    ApplyLayout(view, layout, owner);
    // The row container's layout is made on the spot; every other one is kept.
    if (auto* base = dynamic_cast<CControlView*>(view); base && layout.fKind != WidgetKind::kRowContainer)
        base->SetLayout(&layout);
    if (layout.fKind == WidgetKind::kGroup || layout.fKind == WidgetKind::kRow) {
        InterfacePtr<IPanelControlData> panel(view, UseDefaultIID());
        if (!panel || !BuildChildren(panel, layout.fChildren, owner, error)) {
            // Only the missing panel data needs a message here; a failing child has already
            // written its own.
            if (!panel && error) *error = "class " + Hex(cls) + " holds no widgets";
            view->Release();
            return nullptr;
        }
    }
    if (layout.fKind == WidgetKind::kListBox) {
        InterfacePtr<IPanelControlData> panel(view, UseDefaultIID());
        // This layout is a local that dies with the block, which is why the view of a row
        // container is not given its address.
        WidgetLayout container;
        container.fKind = WidgetKind::kRowContainer;
        container.fID = kListBoxRowContainerWidgetID;
        IControlView* rows = BuildWidget(container, owner, error);
        if (!panel || !rows) {
            if (rows) rows->Release();
            view->Release();
            return nullptr;
        }
        panel->AddWidget(rows);
        rows->Release();
        // An empty layout stands in for a missing one, so AddListRow finds a template in every
        // list box built here.
        SetRowTemplate(view, layout.fRow ? layout.fRow : std::make_shared<WidgetLayout>(), owner);
    }
    return view;
}
}  // namespace

ClassID HostClassOf(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::kPlain: return kWidgetBoss;
        case WidgetKind::kGroup:
        case WidgetKind::kRowContainer:
        case WidgetKind::kRow: return kGroupWidgetBoss;
        case WidgetKind::kCheckBox: return kCheckBoxWidgetBoss;
        case WidgetKind::kButton:
        case WidgetKind::kIconButton: return kButtonWidgetBoss;
        case WidgetKind::kTextField:
        case WidgetKind::kNumberField:
        case WidgetKind::kMeasureField: return kTextEditWidgetBoss;
        case WidgetKind::kDropDown: return kDropDownWidgetBoss;
        case WidgetKind::kListBox: return kListBoxWidgetBoss;
        case WidgetKind::kStaticText: return kStaticTextWidgetBoss;
        case WidgetKind::kPanel: return kPalettePanelBoss;
        case WidgetKind::kDialogPanel: return kHostDialogPanelBoss;
    }
    // Reached only by a value outside the listed kinds.
    return kWidgetBoss;
}

ClassID ClassFor(const WidgetLayout& layout, std::string* error) {
    ClassID base = HostClassOf(layout.fKind);
    if (layout.fClass == kInvalidClass) return base;
    // A dialog's own class need only derive from kDialogPanelBoss, the base of the host's dialog
    // class, so it can do without the host's controller and observer.
    const ClassID required = layout.fKind == WidgetKind::kDialogPanel ? kDialogPanelBoss : base;
    if (!ObjectModel::Get().IsKindOf(layout.fClass, required)) {
        FailWith(error, "widget " + Hex(layout.fID) + ": class " + Hex(layout.fClass) + " is not a kind of " + Hex(required));
        return kInvalidClass;
    }
    return layout.fClass;
}

// What is set depends on the interfaces the widget's class has; those not found are skipped. The
// order matters: format before value, items before selection. The setters for state, value, text
// and items are told neither to redraw nor to notify.
void ApplyLayout(IControlView* view, const WidgetLayout& layout, PluginID owner) {
    view->SetWidgetID(layout.fID);
    if (auto* base = dynamic_cast<CControlView*>(view)) base->SetKind(layout.fKind);
    view->Enable(layout.fEnabled ? kTrue : kFalse, kFalse);
    view->Show(layout.fVisible ? kTrue : kFalse);
    if (layout.fIcon) view->SetRsrcID(layout.fIcon);
    if (layout.fHasTip) SetLayoutTip(view, Text(layout.fTip, true));
    if (InterfacePtr<ITriStateControlData> tri(view, UseDefaultIID()); tri) tri->SetState(layout.fState, kFalse, kFalse);
    if (InterfacePtr<ITextValue> value(view, UseDefaultIID()); value) {
        // The value is written with this format, so it has to be in place first: 72 points read
        // "25.4mm" in a millimetre field, but "72" under the default format.
        SetFieldFormat(view, layout.fFormat);
        if (layout.fHasValue) value->SetTextFromValue(layout.fValue, kFalse, kFalse);
    }
    // Comes after the value, so a layout that gives both ends up showing the text.
    if (layout.fHasText)
        if (InterfacePtr<ITextControlData> text(view, UseDefaultIID()); text)
            text->SetString(Text(layout.fText, layout.fTranslate), kFalse, kFalse, kTrue);
    if (InterfacePtr<IStringListControlData> list(view, UseDefaultIID()); list) {
        for (const auto& item : layout.fItems) list->AddString(Text(item, layout.fTranslate), -2, kFalse, kFalse);
        // Select checks the index against the list's length; before the items were added, any
        // index would end as -1.
        InterfacePtr<IDropDownListController> choice(view, UseDefaultIID());
        if (choice) choice->Select(layout.fSelected, kFalse, kFalse);
    }
}

// Stops at the first child that fails. AddWidget takes its own reference, so the one from
// BuildWidget is dropped straight after.
bool BuildChildren(IPanelControlData* into, const std::vector<WidgetLayout>& children, PluginID owner,
                   std::string* error) {
    for (const auto& child : children) {
        IControlView* w = BuildWidget(child, owner, error);
        if (!w) return false;
        into->AddWidget(w);
        w->Release();
    }
    return true;
}

// Depth 1 looks at direct children only, so a list box nested inside a row cannot supply its
// container by mistake.
IControlView* RowContainer(IControlView* listBox) {
    InterfacePtr<IPanelControlData> panel(listBox, UseDefaultIID());
    return panel ? panel->FindWidget(kListBoxRowContainerWidgetID, 1) : nullptr;
}

// The new row carries two references, the container's and the one handed to the caller, who must
// release it. It passes no error string, so a failed build shows only as nil.
IControlView* AddListRow(IControlView* listBox, int32 at) {
    PluginID owner = kInvalidPlugin;
    auto row = GetRowTemplate(listBox, &owner);
    InterfacePtr<IPanelControlData> rows(RowContainer(listBox), UseDefaultIID());
    if (!row || !rows) return nullptr;
    IControlView* view = BuildWidget(*row, owner, nullptr);
    if (!view) return nullptr;
    rows->AddWidget(view, at);
    return view;
}

}  // namespace ui
}  // namespace host
