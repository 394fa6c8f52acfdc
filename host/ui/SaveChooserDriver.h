#pragma once
// The record of the save dialogs shown and the answers registered for the next ones.
#include <string>
#include <vector>
#include "files/IDFile.h"
#include "ui/SDKFileSaveChooser.h"

namespace host {
struct SaveChooserRecord {
    std::string fTitle;
    std::string fProposedName;  // as shown, after translation
    std::vector<SDKFileSaveChooser::Filter> fFilters;
    bool fChosen = false;
    std::string fPath;  // the file chosen, empty when cancelled
};
class SaveChooserDriver {
public:
    // How the user answers the next save dialog (used once, in order of registration).
    static void ChooseNext(const IDFile& file);
    static void CancelNext();
    static int32 PendingAnswers();
    static void ForgetAnswers();
    static const std::vector<SaveChooserRecord>& Shown();
    // Forgets the record and the registered answers (also when the host shuts down).
    static void Clear();
};
}  // namespace host
