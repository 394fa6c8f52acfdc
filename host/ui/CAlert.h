#pragma once
// Modal alerts. Headless: an alert never blocks. It is recorded with the text
// it shows and answers with the button a test registered beforehand, else
// with its default button.
#include <string>
#include <vector>
#include "base/PMString.h"

class CAlert {
public:
    // Shows the message (translated when it is translatable) with up to three
    // buttons (an empty text: no button); returns the number (1 to 3) of the
    // button that closed it.
    static int16 ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                            const PMString& button3, int16 defaultButton, int16 iconID);
};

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
    static void Clear();
};
}  // namespace host
