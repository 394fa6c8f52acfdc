/*
 * Runs the plug-in's script events on the document they are aimed at. Switching labelling on or
 * off is passed to the labelling utility, whose result is returned as it is. A reset goes through
 * a set-preferences command on the document, followed by repaintDocument, which rebuilds the
 * labels if labelling is enabled there.
 */
#include "TWTGScriptProvider.h"

#include "ITWTGDocPrefs.h"
#include "ITWTGLabellingUtils.h"
#include "ITWTGPrefs.h"
#include "TWTGTagwise.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "document/IDocument.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "scripting/IScript.h"

CREATE_PMINTERFACE(TWTGScriptProvider, kTWTGScriptProviderImpl);

namespace {
const char* const kFile = "TWTGScriptProvider";

ErrorCode SwitchLabelling(IDocument* document, bool16 enable) {
    InterfacePtr<ITWTGLabellingUtils> utils(
        static_cast<ITWTGLabellingUtils*>(UtilsBoss::QueryUtils(IID_ITWTGLABELLINGUTILS)));
    if (!utils) return kFailure;
    return utils->SwitchLabelling(document, enable);
}
}  // namespace

ErrorCode TWTGScriptProvider::HandleEvent(ScriptID event, IScriptEventData*, IScript* target) {
    InterfacePtr<IDocument> document(target, UseDefaultIID());
    if (!document) return kFailure;
    switch (event) {
        case kTWTGEnableLabellingScriptEvent:
            return SwitchLabelling(document, kTrue);
        case kTWTGDisableLabellingScriptEvent:
            return SwitchLabelling(document, kFalse);
        case kTWTGResetPrefsScriptEvent: {
            InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(document.get()));
            if (!cmd) {
                TW_FAIL(kFile);
                return kFailure;
            }
            InterfacePtr<ITWTGPrefs> record(cmd, UseDefaultIID());
            if (!record) {
                TW_FAIL(kFile);
                return kFailure;
            }
            // The record belongs to the command, so the reset prepares the command's data and has
            // to come before the command is processed.
            record->resetPrefs();
            ErrorCode result = CmdUtils::ProcessCommand(cmd);
            // Repainting comes after the command so that the labels are built from the new
            // preferences. It does not affect the value returned, which is that of the command.
            repaintDocument(document, 1);
            return result;
        }
        default:
            return kFailure;
    }
}

void TWTGScriptProvider::repaintDocument(IDocument* document, int16 force) {
    InterfacePtr<ITWTGDocPrefs> docPrefs(TWTGUtils::QueryDocPrefs(document));
    if (!docPrefs) {
        TW_FAIL(kFile);
        return;
    }
    if (!docPrefs->GetEnabled()) return;
    TWTGTagwise labeller(document);
    labeller.AddLabels(force);
}
