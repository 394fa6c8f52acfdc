#pragma once
// Modal alerts. Headless: an alert never blocks. It is recorded with the text
// it shows and answers with the button a test registered beforehand, else
// with its default button.
#include "base/PMString.h"

class CAlert {
public:
    // Shows the message (translated when it is translatable) with up to three
    // buttons (an empty text: no button); returns the number (1 to 3) of the
    // button that closed it.
    static int16 ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                            const PMString& button3, int16 defaultButton, int16 iconID);
};
