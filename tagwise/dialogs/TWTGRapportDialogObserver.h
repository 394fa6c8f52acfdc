#pragma once
// Observer of the report columns dialog: the ordered column list behind its
// list box, kept in step with the column check boxes and the move buttons,
// stored in the application preferences on OK together with the dialog's
// answer (the panel's boolean data).
#include "base/K2Vector.h"
#include "base/PMString.h"
#include "object/InterfacePtr.h"
#include "ui/CDialogObserver.h"

class IPanelControlData;

class TWTGRapportDialogObserver : public CDialogObserver {
public:
    explicit TWTGRapportDialogObserver(IPMUnknown* boss);
    ~TWTGRapportDialogObserver() override;

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    void AttachWidget(const InterfacePtr<IPanelControlData>& panel, const WidgetID& widgetID, const PMIID& protocol);
    void DetachWidget(const InterfacePtr<IPanelControlData>& panel, const WidgetID& widgetID, const PMIID& protocol);

    // Appends the key (also when it is listed already) and rebuilds the list box.
    void addToRapportList(PMString key);
    // Removes the first entry equal to the key, if any, and rebuilds.
    void removeFromRapportList(PMString key);
    void updateRapportStringList();
    void moveStringKeyDown();
    void moveStringKeyUp();

private:
    // The OK work: stores the column list; false when it cannot be stored.
    bool storeRapportList();
    // The selected row of the list box, -1 when none or no list box.
    int32 selectedRow() const;
    void selectRow(int32 row);

    K2Vector<PMString> fRapportStrings;
};
