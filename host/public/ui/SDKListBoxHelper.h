#pragma once
// Works on a list box found in its owner's widgets: count, empty and fill
// its rows. Each row is made from the list box's row template; the row
// container is the list box's child kListBoxRowContainerWidgetID, and its
// children are the rows.
#include "base/PMString.h"
#include "object/IPMUnknown.h"

class IControlView;

class SDKListBoxHelper {
public:
    // `owner`: an interface of the object whose IPanelControlData holds the
    // list box (an observer or controller of a dialog panel); `ownerWidget`:
    // a widget inside it that holds the list box, or kInvalidWidgetID (0).
    SDKListBoxHelper(IPMUnknown* owner, PluginID pluginID, WidgetID listBoxID, WidgetID ownerWidget = 0)
        : fOwner(owner), fPlugin(pluginID), fListBox(listBoxID), fOwnerWidget(ownerWidget) {}

    // The list box's view, not referenced; nil when it cannot be found.
    IControlView* FindCurrentListBox() const;
    int32 GetElementCount() const;
    // Removes every row; no row stays selected. Silent.
    void EmptyCurrentListBox();
    // A row whose widget `textWidget` shows the text (set silently), at
    // `atIndex` (-2: the end).
    void AddElement(const PMString& text, WidgetID textWidget, int32 atIndex = -2);
    void RemoveElementAt(int32 index);
    // The plug-in whose layouts hold the row template.
    PluginID GetPluginID() const { return fPlugin; }

private:
    IPMUnknown* fOwner;
    PluginID fPlugin;
    WidgetID fListBox;
    WidgetID fOwnerWidget;
};
