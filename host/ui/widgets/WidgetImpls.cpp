// The data interfaces of the host's widgets.
#include <algorithm>
#include <string>
#include <vector>

#include "commands/ISubject.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "ui/IControlView.h"
#include "ui/IDropDownListController.h"
#include "ui/IListBoxController.h"
#include "ui/IPanelControlData.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITip.h"
#include "ui/ITriStateControlData.h"
#include "ui/Layout.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/widgets/WidgetInternals.h"

namespace {

// self may be any interface of the widget; the query leads to the view of the same object. Without
// a view nothing happens.
void Redraw(const IPMUnknown* self, bool16 invalidate) {
    if (!invalidate) return;
    InterfacePtr<IControlView> view(self, UseDefaultIID());
    if (view) view->Invalidate();
}

// Delivers before it returns; the subject walks a copy of its observers.
void Notify(const IPMUnknown* self, ClassID change, PMIID protocol) {
    // A widget without a subject, such as static text, changes silently.
    InterfacePtr<ISubject> subject(self, UseDefaultIID());
    if (subject) subject->Change(change, protocol, nullptr);
}

// An index outside the list selects nothing; the caller likely erred.
void OutOfRange(const char* what, int32 index, int32 count) {
    host::ui::Diagnose(std::string(what) + ": index " + std::to_string(index) + " outside 0 to " +
                       std::to_string(count - 1) + ", nothing selected");
}

// The ordered children of a panel, group or list box. Each entry holds one reference, taken by
// AddWidget and dropped by RemoveWidget or ReleaseAll.
class PanelControlDataImpl : public CPMUnknown<IPanelControlData> {
public:
    explicit PanelControlDataImpl(IPMUnknown* boss) : CPMUnknown<IPanelControlData>(boss) {}
    ~PanelControlDataImpl() override { ReleaseAll(); }

    // Searches depth first and answers the first match, unreferenced. Depth 1 covers the direct
    // children, 2 also theirs, and so on. A child is compared before its own children are
    // searched, and its whole branch before the next child, so with duplicate IDs the earlier
    // branch wins.
    IControlView* FindWidget(const WidgetID& id, int32 depth) const override {
        if (depth < 1) return nullptr;
        for (IControlView* child : fChildren) {
            if (child->GetWidgetID() == id) return child;
            if (depth > 1) {
                InterfacePtr<IPanelControlData> sub(child, UseDefaultIID());
                if (sub)
                    if (IControlView* found = sub->FindWidget(id, depth - 1)) return found;
            }
        }
        return nullptr;
    }
    int32 Length() const override { return static_cast<int32>(fChildren.size()); }
    IControlView* GetWidget(int32 index) const override {
        return index >= 0 && index < Length() ? fChildren[index] : nullptr;
    }
    // A position that is negative or past the end appends: with three children, -2 and 3 both add
    // at the end, while 1 inserts before the second child.
    void AddWidget(IControlView* widget, int32 at) override {
        if (!widget) return;
        widget->AddRef();
        if (at < 0 || at >= Length()) fChildren.push_back(widget);
        else fChildren.insert(fChildren.begin() + at, widget);
    }
    void RemoveWidget(int32 index) override {
        if (index < 0 || index >= Length()) return;
        IControlView* w = fChildren[index];
        // Erased before the release, which may destroy the widget, so the list does not hold a
        // dead pointer while that happens.
        fChildren.erase(fChildren.begin() + index);
        w->Release();
    }
    void ReleaseAll() override {
        std::vector<IControlView*> old;
        // Empties the list before the first release, so anything that runs while a widget is
        // destroyed finds no children here.
        old.swap(fChildren);
        for (IControlView* w : old) w->Release();
    }

private:
    std::vector<IControlView*> fChildren;
};
CREATE_PMINTERFACE(PanelControlDataImpl, kPanelControlDataImpl);

class TriStateControlDataImpl : public CPMUnknown<ITriStateControlData> {
public:
    explicit TriStateControlDataImpl(IPMUnknown* boss) : CPMUnknown<ITriStateControlData>(boss) {}
    void Select(bool16 invalidate, bool16 notify) override { SetState(kSelected, invalidate, notify); }
    void Deselect(bool16 invalidate, bool16 notify) override { SetState(kUnselected, invalidate, notify); }
    void SetUnknown(bool16 invalidate, bool16 notify) override { SetState(kUnknown, invalidate, notify); }
    void SetState(int16 state, bool16 invalidate, bool16 notify) override {
        // A value other than selected or unknown is stored as unselected.
        fState = state == kSelected || state == kUnknown ? state : static_cast<int16>(kUnselected);
        Redraw(this, invalidate);
        // The unknown state sends no message even when asked, as there is one only for true and
        // one for false. Setting the state it already has still notifies.
        if (!notify || fState == kUnknown) return;
        Notify(this, fState == kSelected ? kTrueStateMessage : kFalseStateMessage, IID_ITRISTATECONTROLDATA);
    }
    int16 GetState() const override { return fState; }
    bool16 IsSelected() const override { return fState == kSelected; }
    bool16 IsDeselected() const override { return fState == kUnselected; }
    bool16 IsUnknown() const override { return fState == kUnknown; }

private:
    int16 fState = kUnselected;
};
CREATE_PMINTERFACE(TriStateControlDataImpl, kTriStateControlDataImpl);

class TextControlDataImpl : public CPMUnknown<ITextControlData> {
public:
    explicit TextControlDataImpl(IPMUnknown* boss) : CPMUnknown<ITextControlData>(boss) {}
    // The text is stored before the message goes out, so an observer that asks for it gets the new
    // one. The last argument is ignored.
    void SetString(const PMString& text, bool16 invalidate, bool16 notify, bool16) override {
        fText = text;
        Redraw(this, invalidate);
        if (notify) Notify(this, kTextChangeStateMessage, IID_ITEXTCONTROLDATA);
    }
    PMString GetString() const override { return fText; }

private:
    PMString fText;
};
CREATE_PMINTERFACE(TextControlDataImpl, kTextControlDataImpl);

// A numeric view of the text data on the same object. It stores only the format, and each read
// parses the current text anew, so typed changes need no syncing.
class TextValueImpl : public CPMUnknown<ITextValue> {
public:
    explicit TextValueImpl(IPMUnknown* boss) : CPMUnknown<ITextValue>(boss) {}
    PMReal GetTextAsValue(bool16* isBlank, bool16* isValid) const override {
        InterfacePtr<ITextControlData> text(this, UseDefaultIID());
        bool blank = false, valid = true;
        // Without text data an empty string is read, which counts as blank.
        double v = host::ui::ReadFieldNumber(text ? text->GetString().GetUTF16() : std::u16string(), fFormat, &blank,
                                             &valid);
        if (isBlank) *isBlank = blank ? kTrue : kFalse;
        if (isValid) *isValid = valid ? kTrue : kFalse;
        return v;
    }
    // The value is written as it is, without clamping; the range applies on reading. With a
    // maximum of 100, writing 150 shows "150" but reads back as 100. Redraw and message are left
    // to SetString.
    void SetTextFromValue(const PMReal& value, bool16 invalidate, bool16 notify) override {
        InterfacePtr<ITextControlData> text(this, UseDefaultIID());
        if (text) text->SetString(host::ui::FormatFieldNumber(value, fFormat), invalidate, notify, kTrue);
    }
    // Public so that SetFieldFormat can set it after its cast; until then the field has no unit
    // and no range.
    host::ui::FieldFormat fFormat;
};
CREATE_PMINTERFACE(TextValueImpl, kTextValueImpl);

class DropDownListControllerImpl : public CPMUnknown<IDropDownListController> {
public:
    explicit DropDownListControllerImpl(IPMUnknown* boss) : CPMUnknown<IDropDownListController>(boss) {}
    void Select(int32 index, bool16 invalidate, bool16 notify) override {
        InterfacePtr<IStringListControlData> list(this, UseDefaultIID());
        int32 n = list ? list->Length() : 0;
        // Stored as -1 unless it names an item. -1 is the regular way to select nothing and passes
        // quietly; with three items, -2 or 3 ends as -1 too, but is reported.
        fSelected = index >= 0 && index < n ? index : -1;
        if (index < -1 || index >= n) OutOfRange("drop-down", index, n);
        Redraw(this, invalidate);
        // Sent under the string list's protocol, so an observer of that protocol hears of both new
        // selections and changed items.
        if (notify) Notify(this, kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA);
    }
    int32 GetSelected() const override { return fSelected; }
    // Resets the selection with no redraw or message, because Clear on the string list sends its
    // own afterwards.
    void Forget() { fSelected = -1; }

private:
    int32 fSelected = -1;
};
CREATE_PMINTERFACE(DropDownListControllerImpl, kDropDownListControllerImpl);

class StringListControlDataImpl : public CPMUnknown<IStringListControlData> {
public:
    explicit StringListControlDataImpl(IPMUnknown* boss) : CPMUnknown<IStringListControlData>(boss) {}
    void Clear(bool16 invalidate, bool16 notify) override {
        fItems.clear();
        InterfacePtr<IDropDownListController> choice(this, UseDefaultIID());
        // Done before Changed, so observers of the emptied list do not find an index into items
        // that are gone. The cast is needed because the interface has no such call.
        if (auto* impl = dynamic_cast<DropDownListControllerImpl*>(choice.get())) impl->Forget();
        Changed(invalidate, notify);
    }
    void AddString(const PMString& text, int32 at, bool16 invalidate, bool16 notify) override {
        // Any position that is negative or not below the length appends, which is how
        // ApplyLayout's -2 keeps the layout's order.
        if (at < 0 || at >= Length()) fItems.push_back(text);
        else fItems.insert(fItems.begin() + at, text);
        Changed(invalidate, notify);
    }
    int32 Length() const override { return static_cast<int32>(fItems.size()); }
    PMString GetString(int32 index) const override {
        return index >= 0 && index < Length() ? fItems[index] : PMString();
    }
    // The first of several equal strings wins; -1 means that none matches.
    int32 GetIndex(const PMString& text) const override {
        for (int32 i = 0; i < Length(); ++i)
            if (fItems[i] == text) return i;
        return -1;
    }

private:
    void Changed(bool16 invalidate, bool16 notify) {
        Redraw(this, invalidate);
        if (notify) Notify(this, kStringListChangedMessage, IID_ISTRINGLISTCONTROLDATA);
    }
    std::vector<PMString> fItems;
};
CREATE_PMINTERFACE(StringListControlDataImpl, kStringListControlDataImpl);

// Keeps a list box's selected row and the template its rows are built from. The rows themselves
// sit in the panel data, which does not tell the controller when it changes.
class ListBoxControllerImpl : public CPMUnknown<IListBoxController> {
public:
    explicit ListBoxControllerImpl(IPMUnknown* boss) : CPMUnknown<IListBoxController>(boss) {}
    int32 GetSelected() const override {
        // Checked again on every read, because rows can go without the controller hearing of it: a
        // stored 2 answers -1 once only two rows are left.
        return fSelected >= 0 && fSelected < RowCount() ? fSelected : -1;
    }
    void Select(int32 row, bool16 invalidate, bool16 notify) override {
        const int32 n = RowCount();
        fSelected = row >= 0 && row < n ? row : -1;
        // -1 stays quiet, so both DeselectAll and a caller that passes on GetSelected's answer
        // cause no report.
        if (row < -1 || row >= n) OutOfRange("list box", row, n);
        Redraw(this, invalidate);
        if (notify) Notify(this, kListSelectionChangedMessage, IID_ILISTCONTROLDATA);
    }
    void DeselectAll(bool16 invalidate, bool16 notify) override { Select(-1, invalidate, notify); }

    // Shared, so AddListRow's copy keeps the template alive while it builds a row.
    std::shared_ptr<const host::ui::WidgetLayout> fRow;
    PluginID fOwner = kInvalidPlugin;

private:
    // Counts the rows inside the container. The list box's own panel data would count the
    // container itself instead. Answers 0 when there is no container.
    int32 RowCount() const {
        InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
        IControlView* rows = panel ? panel->FindWidget(kListBoxRowContainerWidgetID, 1) : nullptr;
        InterfacePtr<IPanelControlData> rowData(rows, UseDefaultIID());
        return rowData ? rowData->Length() : 0;
    }
    int32 fSelected = -1;
};
CREATE_PMINTERFACE(ListBoxControllerImpl, kListBoxControllerImpl);

// The tip a widget's layout gives; empty when it gives none.
class LayoutTipImpl : public CPMUnknown<ITip> {
public:
    explicit LayoutTipImpl(IPMUnknown* boss) : CPMUnknown<ITip>(boss) {}
    // One text for the whole widget, whatever the point; the placement advice is left as it was.
    PMString GetTipText(const PMPoint&, TipWindowPlacementAdvice*) override { return fTip; }
    PMString fTip;
};
CREATE_PMINTERFACE(LayoutTipImpl, kLayoutTipImpl);

}  // namespace

namespace host {
namespace ui {
// The format is not part of the ITextValue interface, so the cast reaches the implementation in
// this module. On any other implementation, or none, the call does nothing.
void SetFieldFormat(IPMUnknown* widget, const FieldFormat& format) {
    InterfacePtr<ITextValue> v(widget, UseDefaultIID());
    if (auto* impl = dynamic_cast<TextValueImpl*>(v.get())) impl->fFormat = format;
}

void SetLayoutTip(IPMUnknown* widget, const PMString& tip) {
    InterfacePtr<ITip> t(widget, UseDefaultIID());
    if (auto* impl = dynamic_cast<LayoutTipImpl*>(t.get())) impl->fTip = tip;
}

void SetRowTemplate(IPMUnknown* listBox, std::shared_ptr<const WidgetLayout> row, PluginID owner) {
    InterfacePtr<IListBoxController> c(listBox, UseDefaultIID());
    if (auto* impl = dynamic_cast<ListBoxControllerImpl*>(c.get())) {
        impl->fRow = std::move(row);
        // The owner is kept with the template because rows are built long after the list box, when
        // the layout's owner is no longer at hand.
        impl->fOwner = owner;
    }
}

// Nil when the widget has no such controller, in which case *owner is untouched, or when no
// template was set. AddListRow gives up in both cases.
std::shared_ptr<const WidgetLayout> GetRowTemplate(IPMUnknown* listBox, PluginID* owner) {
    InterfacePtr<IListBoxController> c(listBox, UseDefaultIID());
    auto* impl = dynamic_cast<ListBoxControllerImpl*>(c.get());
    if (!impl) return nullptr;
    if (owner) *owner = impl->fOwner;
    return impl->fRow;
}
}  // namespace ui
}  // namespace host
