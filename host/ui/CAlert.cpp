/*
 * Stands in for a blocking alert by noting what it would show and answering at once. ModalAlert
 * stores a record first, then takes its result from the front of a queue that AlertRecorder fills.
 * Both classes work on the same two static lists, so an answer has to be queued before the alert
 * it is meant for.
 */
#include "ui/CAlert.h"
#include "ui/AlertRecorder.h"

#include <deque>

#include "application/HostSetup.h"

namespace {
std::vector<host::AlertRecord>& Records() {
    static std::vector<host::AlertRecord> r;
    return r;
}
std::deque<int16>& Answers() {
    static std::deque<int16> a;
    return a;
}
std::string Shown(const PMString& s) {
    // Translate changes the string in place, so it runs on a copy and the caller's const text
    // stays as given.
    PMString t(s);
    if (t.IsTranslatable()) t.Translate();
    return t.GetUTF8String();
}
host::ShutdownHook gAlertReset([] { host::AlertRecorder::Clear(); });
}  // namespace

int16 CAlert::ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                         const PMString& button3, int16 defaultButton, int16 iconID) {
    host::AlertRecord r;
    r.fMessage = Shown(message);
    r.fRawMessage = message.GetUTF8String();
    r.fTranslatable = message.IsTranslatable() != kFalse;
    r.fButton1 = Shown(button1);
    r.fButton2 = Shown(button2);
    r.fButton3 = Shown(button3);
    r.fDefaultButton = defaultButton;
    r.fIconID = iconID;
    Records().push_back(r);
    if (Answers().empty()) return defaultButton;
    int16 b = Answers().front();
    Answers().pop_front();
    return b;
}

namespace host {
// This is the live list, so a later alert may move its elements and Clear removes them.
const std::vector<AlertRecord>& AlertRecorder::Alerts() { return Records(); }
void AlertRecorder::AnswerNext(int16 button) { Answers().push_back(button); }
int32 AlertRecorder::PendingAnswers() { return static_cast<int32>(Answers().size()); }
void AlertRecorder::ForgetAnswers() { Answers().clear(); }
void AlertRecorder::Clear() {
    Records().clear();
    Answers().clear();
}
}  // namespace host
