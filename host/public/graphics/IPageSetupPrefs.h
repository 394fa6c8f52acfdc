/*
 * Reads and replaces a document's page size, bleed and slug, each as a whole set of values.
 */
#pragma once
// Bleed and slug of a document (on its workspace), each left, top, right, bottom.
#include "base/PMReal.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class IPageSetupPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IPAGESETUPPREFS };
    virtual void GetBleed(PMReal* left, PMReal* top, PMReal* right, PMReal* bottom) const = 0;
    // Takes all four sides at once; to change one, call GetBleed first and pass the other three
    // back.
    virtual void SetBleed(PMReal left, PMReal top, PMReal right, PMReal bottom) = 0;
    virtual void GetSlug(PMReal* left, PMReal* top, PMReal* right, PMReal* bottom) const = 0;
    virtual void SetSlug(PMReal left, PMReal top, PMReal right, PMReal bottom) = 0;
    virtual PMReal GetPageWidth() const = 0;
    virtual PMReal GetPageHeight() const = 0;
    // To change only the width, pass the current GetPageHeight() as the height.
    virtual void SetPageSize(PMReal width, PMReal height) = 0;

protected:
    ~IPageSetupPrefs() = default;
};
