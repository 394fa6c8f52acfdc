/*
 * Plays a save dialog without a window: the title, name and filters set beforehand are recorded
 * together with an answer taken from a queue. SaveChooserDriver fills that queue and reads the
 * records through the same static lists that ShowDialog uses. The setters must run before
 * ShowDialog, and GetPath has a path only after a ShowDialog that ended with a file.
 */
#include "ui/SDKFileSaveChooser.h"
#include "ui/SaveChooserDriver.h"

#include <deque>
#include <optional>

#include "application/HostSetup.h"
#include "base/StringTables.h"

namespace {
// The host's own entry of the string table, added whenever the host starts.
const char16_t kUntitledKey[] = u"Untitled";
host::ClassDeclarer gHostStrings([] { host::StringTables::Get().Add(kUntitledKey, u"Untitled"); });

std::vector<host::SaveChooserRecord>& Records() {
    static std::vector<host::SaveChooserRecord> r;
    return r;
}
// An answer is a file, or nothing for cancelled.
std::deque<std::optional<IDFile>>& Answers() {
    static std::deque<std::optional<IDFile>> a;
    return a;
}
host::ShutdownHook gChooserReset([] { host::SaveChooserDriver::Clear(); });

std::string Shown(const PMString& s) {
    PMString t(s);
    if (t.IsTranslatable()) t.Translate();
    return t.GetUTF8String();
}
}  // namespace

void SDKFileSaveChooser::SetTitle(const PMString& title) { fTitle = title; }

void SDKFileSaveChooser::SetFilename(const PMString& name) { fName = name; }

void SDKFileSaveChooser::AddFilter(uint32 macFileType, uint32 macCreator, const PMString& extension,
                                   const PMString& description) {
    fFilters.push_back({macFileType, macCreator, extension, description});
}

void SDKFileSaveChooser::ShowDialog() {
    PMString proposed = fName;
    if (proposed.IsEmpty()) {
        // The replacement name is a string table key, so it must be marked translatable for Shown
        // to look it up. fName itself stays empty.
        proposed = PMString(kUntitledKey);
        proposed.SetTranslatable(kTrue);
    }
    // Resetting both first keeps a file from an earlier ShowDialog from surviving a cancelled one.
    fChosen = kFalse;
    fFile = IDFile();
    if (!Answers().empty()) {
        std::optional<IDFile> answer = Answers().front();
        Answers().pop_front();
        // No queued answer, a nullopt and an empty file all end as cancelled, but the last two
        // still use up their place in the queue.
        if (answer && !answer->IsEmpty()) {
            fChosen = kTrue;
            fFile = *answer;
        }
    }
    // Recorded last, so that the entry holds the outcome as well as the texts.
    Records().push_back({Shown(fTitle), Shown(proposed), fFilters, fChosen != kFalse, fFile.GetPath()});
}

PMString SDKFileSaveChooser::GetPath() const {
    // A path is literal text and must not be looked up as a string table key.
    return fChosen ? PMString(fFile.GetPath().c_str(), PMString::kNoTranslate) : PMString();
}

namespace host {
void SaveChooserDriver::ChooseNext(const IDFile& file) { Answers().push_back(file); }
void SaveChooserDriver::CancelNext() { Answers().push_back(std::nullopt); }
int32 SaveChooserDriver::PendingAnswers() { return static_cast<int32>(Answers().size()); }
void SaveChooserDriver::ForgetAnswers() { Answers().clear(); }
const std::vector<SaveChooserRecord>& SaveChooserDriver::Shown() { return Records(); }
void SaveChooserDriver::Clear() {
    Records().clear();
    Answers().clear();
}
}  // namespace host
