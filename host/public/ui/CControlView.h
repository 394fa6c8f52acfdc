#pragma once
// The host's widget view: ID, enable and visible states, icon, size. Every
// widget class of the host uses it; a plug-in view derives from it (through
// PalettePanelView for a palette panel).
#include "ui/IControlView.h"
#include "object/CPMUnknown.h"

namespace host {
namespace ui {
struct WidgetLayout;
// What a widget is, as its layout says; decides what a user's click does.
enum class WidgetKind {
    kPlain, kGroup, kCheckBox, kButton, kIconButton, kTextField, kNumberField, kMeasureField,
    kDropDown, kListBox, kStaticText, kPanel, kDialogPanel, kRowContainer, kRow
};
}  // namespace ui
}  // namespace host

class CControlView : public CPMUnknown<IControlView> {
public:
    explicit CControlView(IPMUnknown* boss) : CPMUnknown<IControlView>(boss) {}
    ~CControlView() override = default;

    WidgetID GetWidgetID() const override { return fWidgetID; }
    void SetWidgetID(const WidgetID& id) override { fWidgetID = id; }
    void Enable(bool16 enable, bool16 invalidate) override;
    void Disable(bool16 invalidate) override { Enable(kFalse, invalidate); }
    bool16 IsEnabled() const override { return fEnabled; }
    void Show(bool16 doShow) override { fVisible = doShow ? kTrue : kFalse; }
    void Hide() override { Show(kFalse); }
    bool16 IsVisible() const override { return fVisible; }
    void Invalidate() override { ++fInvalidations; }
    int32 GetInvalidationCount() const override { return fInvalidations; }
    void SetRsrcID(int32 rsrcID) override { fRsrcID = rsrcID; }
    int32 GetRsrcID() const override { return fRsrcID; }
    PMPoint ConstrainDimensions(const PMPoint& proposed) const override { return proposed; }
    void Resize(const PMPoint& size, bool16 invalidate) override;
    PMPoint GetFrameDimensions() const override { return fSize; }

    // Host side: the kind the layout gave.
    host::ui::WidgetKind GetKind() const { return fKind; }
    void SetKind(host::ui::WidgetKind kind) { fKind = kind; }
    // Host side: the layout the widget was built from (nil for panels and
    // the host's own containers); layouts are kept until shutdown.
    const host::ui::WidgetLayout* GetLayout() const { return fLayout; }
    void SetLayout(const host::ui::WidgetLayout* layout) { fLayout = layout; }

protected:
    // The state a panel view streams.
    void ReadWriteViewState(IPMStream* s);

private:
    WidgetID fWidgetID = 0;
    bool16 fEnabled = kTrue;
    bool16 fVisible = kTrue;
    int32 fInvalidations = 0;
    int32 fRsrcID = 0;
    PMPoint fSize;
    host::ui::WidgetKind fKind = host::ui::WidgetKind::kPlain;
    const host::ui::WidgetLayout* fLayout = nullptr;
};
