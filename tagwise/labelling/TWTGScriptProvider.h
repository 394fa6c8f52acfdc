#pragma once
// Answers the plug-in's script events on a document: switch labelling on
// ('TwLE') or off ('TwLD') through the outside labelling switch, and reset
// the document's preferences to the application preferences and rebuild
// every label ('TwLR'). The event acts on its target document, front or not.
#include "scripting/CScriptProvider.h"

class IDocument;

class TWTGScriptProvider : public CScriptProvider {
public:
    explicit TWTGScriptProvider(IPMUnknown* boss) : CScriptProvider(boss) {}
    ~TWTGScriptProvider() override = default;

    // 1 for a target that is no document, for any other event, and when
    // the work cannot be started; else the result of the switch or of the
    // set-preferences command. `data` is not read.
    ErrorCode HandleEvent(ScriptID event, IScriptEventData* data, IScript* target) override;

    // Relabels the document (force: every label rebuilt) when its labelling is on.
    void repaintDocument(IDocument* document, int16 force);
};
