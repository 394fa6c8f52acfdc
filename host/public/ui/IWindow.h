/*
 * Callers read and set a dialog window's title through this interface, and its protected
 * destructor stops them deleting it.
 */
#pragma once
// A dialog's window (0x112): its title.
#include "base/PMString.h"
#include "ids/HostInterfaceIDs.h"
#include "object/IPMUnknown.h"

class IWindow : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IWINDOW };
    virtual void SetTitle(const PMString& title) = 0;
    virtual PMString GetTitle() const = 0;

protected:
    ~IWindow() = default;
};
