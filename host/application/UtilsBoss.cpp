/*
 * Keeps one shared utilities object and the current front document in file-level variables.
 * Queries create the object on demand and then go through its interfaces, while the layout utility
 * reads the same front document that SetFrontDocument writes. The shutdown hook clears both.
 */
#include "application/UtilsBoss.h"

#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/Boss.h"
#include "object/CPMUnknown.h"
#include "object/ObjectModel.h"
#include "ids/HostClassIDs.h"
#include "ui/IDocumentList.h"
#include "ui/DocumentListNotice.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/FrontDocument.h"

namespace {
host::Boss* gUtils = nullptr;
IDocument* gFront = nullptr;

class LayoutUIUtilsImpl : public CPMUnknown<ILayoutUIUtils> {
public:
    explicit LayoutUIUtilsImpl(IPMUnknown* boss) : CPMUnknown<ILayoutUIUtils>(boss) {}
    IDocument* GetFrontDocument() const override { return gFront; }
};
CREATE_PMINTERFACE(LayoutUIUtilsImpl, kLayoutUIUtilsImpl);

host::ClassDeclarer gUtilsClass([] {
    host::ObjectModel::Get().DeclareClass(kUtilsBoss, kInvalidClass, {{IID_ILAYOUTUIUTILS, kLayoutUIUtilsImpl}, {IID_IPALETTEPANELUTILS, kPalettePanelUtilsImpl}});
});
host::ShutdownHook gUtilsShutdown([] {
    gFront = nullptr;
    if (gUtils) gUtils->Release();
    gUtils = nullptr;
});
}  // namespace

namespace host {
void SetFrontDocument(IDocument* doc) {
    // Setting the same document again sends no notice. On a real change the variable is written
    // first, so a listener that asks for the front document gets the new one.
    if (gFront == doc) return;
    gFront = doc;
    NotifyDocumentList(kDocumentListChangedMessage, doc);
}
IDocument* FrontDocument() { return gFront; }
}  // namespace host

IPMUnknown* UtilsBoss::QueryUtils(PMIID iid) {
    if (!gUtils) {
        // Made on first use, so that plug-in add-ins to the class are present.
        gUtils = host::ObjectModel::Get().CreateBoss(kUtilsBoss, nullptr, kInvalidUID);
        if (!gUtils) return nullptr;
        // This reference belongs to gUtils and is given back by the shutdown hook.
        gUtils->AddRef();
    }
    return gUtils->QueryInterface(iid);
}
