// Opening the plug-in's dialogs and the about box, and finding a widget in
// one row of a list box.
#include "TWTGID.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/ISession.h"
#include "commands/IBoolData.h"
#include "object/InterfacePtr.h"
#include "ui/IApplication.h"
#include "ui/IControlView.h"
#include "ui/IDialog.h"
#include "ui/IDialogController.h"
#include "ui/IDialogMgr.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextControlData.h"
#include "ui/IWindow.h"
#include "ui/ResourceName.h"

namespace {
const char* const kFile = "TWTGUtilsDialogs";

// A dialog made from the owner's 'VIEW' resource, not referenced (the dialog
// manager keeps it), and its controller, referenced. Nil, after a failure
// trace, when the application, the dialog manager, the dialog or its
// controller is missing.
IDialog* MakeDialog(PluginID owner, RsrcID resource, IDialogController** controller) {
    *controller = nullptr;
    InterfacePtr<IApplication> application(gSession, UseDefaultIID());
    if (!application) {
        TW_FAIL(kFile);
        return nullptr;
    }
    InterfacePtr<IDialogMgr> dialogMgr(application->QueryDialogMgr());
    if (!dialogMgr) {
        TW_FAIL(kFile);
        return nullptr;
    }
    RsrcSpec layoutName(MLocaleSetting::GetLocale(), owner, kViewRsrcType, resource, kTrue);
    IDialog* dialog = dialogMgr->CreateNewDialog(layoutName, IDialog::kMovableModal, kTrue, kTrue);
    if (!dialog) {
        TW_FAIL(kFile);
        return nullptr;
    }
    IControlView* panel = dialog->GetDialogPanel();
    *controller = panel ? static_cast<IDialogController*>(panel->QueryInterface(IID_IDIALOGCONTROLLER)) : nullptr;
    if (!*controller) {
        TW_FAIL(kFile);
        return nullptr;
    }
    return dialog;
}

// Runs one of the plug-in's dialogs modally; the dialog's panel answers
// its boolean data, or 0 when it has none or the dialog could not be made.
bool16 RunPluginDialog(RsrcID resource, bool16 readAnswer) {
    IDialogController* rawController = nullptr;
    IDialog* dialog = MakeDialog(kTWTGPluginID, resource, &rawController);
    InterfacePtr<IDialogController> controller(rawController);
    if (!dialog) return kFalse;
    dialog->Open(0);
    dialog->WaitForDialog(kTrue);
    if (!readAnswer) return kFalse;
    InterfacePtr<IBoolData> answer(controller, UseDefaultIID());
    if (!answer) {
        TW_FAIL(kFile);
        return kFalse;
    }
    return answer->Get() ? kTrue : kFalse;
}
}  // namespace

void TWTGUtils::InvokeSubStringDialog() {
    TW_ENTER(kFile, "InvokeSubStringDialog");
    RunPluginDialog(kTWTGSubStringDialogResourceID, kFalse);
    TW_EXIT(kFile, "InvokeSubStringDialog");
}

void TWTGUtils::InvokeStyleDialog() {
    TW_ENTER(kFile, "InvokeStyleDialog");
    RunPluginDialog(kTWTGStyleDialogResourceID, kFalse);
    TW_EXIT(kFile, "InvokeStyleDialog");
}

void TWTGUtils::InvokeCommentDialog() {
    TW_ENTER(kFile, "InvokeCommentDialog");
    RunPluginDialog(kTWTGCommentDialogResourceID, kFalse);
    TW_EXIT(kFile, "InvokeCommentDialog");
}

bool16 TWTGUtils::InvokeRapportDialog() {
    TW_ENTER(kFile, "InvokeRapportDialog");
    bool16 confirmed = RunPluginDialog(kTWTGRapportDialogResourceID, kTrue);
    TW_EXIT(kFile, "InvokeRapportDialog");
    return confirmed;
}

void TWTGUtils::InvokeAboutDialog() {
    TW_ENTER(kFile, "InvokeAboutDialog");
    IDialogController* rawController = nullptr;
    IDialog* dialog = MakeDialog(kTWAdminPluginID, kTWTGAboutDialogResourceID, &rawController);
    InterfacePtr<IDialogController> controller(rawController);
    if (!dialog) return;
    // The text is the key: the widget shows its translation.
    InterfacePtr<IPanelControlData> widgets(controller, UseDefaultIID());
    IControlView* textWidget = widgets ? widgets->FindWidget(kTWTGAboutTextWidgetID, kWholeTree) : nullptr;
    InterfacePtr<ITextControlData> text(textWidget, UseDefaultIID());
    if (text)
        text->SetString(PMString(kTWTGAboutBoxStringKey), kTrue, kTrue, kTrue);
    else
        TW_FAIL(kFile);
    PMString title(kTWTGLogoDialogTitleKey);
    title.Translate();
    InterfacePtr<IWindow> window(dialog, UseDefaultIID());
    if (!window) {
        TW_FAIL(kFile);
        return;
    }
    window->SetTitle(title);
    dialog->Open(0);
    dialog->WaitForDialog(kFalse);
    TW_EXIT(kFile, "InvokeAboutDialog");
}

IControlView* TWTGUtils::GetCellWidget(IControlView* listBox, int32 row, const WidgetID& widget) {
    if (!listBox) return nullptr;
    InterfacePtr<IPanelControlData> listData(listBox, UseDefaultIID());
    if (!listData) {
        TW_FAIL(kFile);
        return nullptr;
    }
    IControlView* container = listData->FindWidget(kListBoxRowContainerWidgetID, kWholeTree);
    InterfacePtr<IPanelControlData> rows(container, UseDefaultIID());
    if (!rows) {
        TW_FAIL(kFile);
        return nullptr;
    }
    if (row < 0 || row >= rows->Length()) return nullptr;
    InterfacePtr<IPanelControlData> cells(rows->GetWidget(row), UseDefaultIID());
    if (!cells) {
        TW_FAIL(kFile);
        return nullptr;
    }
    return cells->FindWidget(widget, kWholeTree);
}
