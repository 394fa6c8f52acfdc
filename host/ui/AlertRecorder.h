#pragma once
// The record of the alerts shown and the answers registered for the next ones.
#include <string>
#include <vector>
#include "base/HostTypes.h"

namespace host {
struct AlertRecord {
    std::string fMessage;  // as shown
    std::string fRawMessage;        // as given (a key, when translatable)
    bool fTranslatable = false;     // the message's translatable flag
    std::string fButton1, fButton2, fButton3;
    int16 fDefaultButton = 1;
    int16 fIconID = 0;
};
class AlertRecorder {
public:
    static const std::vector<AlertRecord>& Alerts();
    // The button that answers the next alert (used once, in order of registration).
    static void AnswerNext(int16 button);
    static int32 PendingAnswers();
    static void ForgetAnswers();
    // Forgets the record and the registered answers.
    static void Clear();
};
}  // namespace host
