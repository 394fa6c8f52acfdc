#pragma once
// The view of a widget, panel or dialog panel (0x601): its widget ID, its
// enable and visible states, its size and its icon. Every widget object has
// one; query it for the widget's other interfaces (data, subject, tip).
#include "base/PMPoint.h"
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

constexpr WidgetID kInvalidWidgetID = 0;
constexpr WidgetID kDefaultWidgetId = 0;
constexpr WidgetID kOKButtonWidgetID = 0x0602;
constexpr WidgetID kCancelButtonWidgetID = 0x0603;
constexpr WidgetID kListBoxRowContainerWidgetID = 0x0601;  // holds a list box's rows

class IControlView : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ICONTROLVIEW };
    virtual WidgetID GetWidgetID() const = 0;
    virtual void SetWidgetID(const WidgetID& id) = 0;
    // `invalidate` redraws the widget (counted by Invalidate).
    virtual void Enable(bool16 enable = kTrue, bool16 invalidate = kTrue) = 0;
    virtual void Disable(bool16 invalidate = kTrue) = 0;
    virtual bool16 IsEnabled() const = 0;
    // Show(0) hides.
    virtual void Show(bool16 doShow = kTrue) = 0;
    virtual void Hide() = 0;
    virtual bool16 IsVisible() const = 0;
    // Redraws the whole widget.
    virtual void Invalidate() = 0;
    virtual int32 GetInvalidationCount() const = 0;
    // The icon resource of an icon button (0: none).
    virtual void SetRsrcID(int32 rsrcID) = 0;
    virtual int32 GetRsrcID() const = 0;
    // Size: Resize passes the proposed size through ConstrainDimensions.
    virtual PMPoint ConstrainDimensions(const PMPoint& proposed) const = 0;
    virtual void Resize(const PMPoint& size, bool16 invalidate = kTrue) = 0;
    virtual PMPoint GetFrameDimensions() const = 0;

protected:
    ~IControlView() = default;
};
