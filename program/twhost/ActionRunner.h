#pragma once
// Carries out the actions of an actions file on a document, as its user
// would: through the user-interface driver, the selection, script events and
// the host's own item commands (so the plug-in's document observer sees them).
#include <string>
#include <vector>

#include "ActionsFile.h"
#include "base/UID.h"

#include <memory>

class IDocument;

class ActionRunner {
public:
    ActionRunner(IDocument* doc, std::string file) : fDoc(doc), fFile(std::move(file)) {}

    // Carries out the actions in order; stops at the first one that cannot be
    // carried out, with one message naming its place in the file.
    bool Run(const std::vector<JobAction>& actions, std::string* error);

    // The labelling switch of the front document, as the user turns it in
    // the plug-in's panel (or, in a host without that panel, as a script does).
    static bool SwitchLabellingOn(IDocument* doc, std::string* error);
    static bool IsLabellingOn(IDocument* doc);
    // Brings the document to the front and makes it the active context's.
    static void WorkIn(IDocument* doc);

private:
    bool Do(const JobAction& a, std::string* why);
    bool Items(const JobAction& a, std::vector<UID>* uids, std::string* why);
    bool ItemCommand(ClassID cls, const JobAction& a, std::string* why);

    IDocument* fDoc;
    std::string fFile;
    // A dialog step that could not be carried out, noted while the dialog was open.
    std::shared_ptr<std::string> fDialogFault = std::make_shared<std::string>();
    std::string fDialogPlace;
};
