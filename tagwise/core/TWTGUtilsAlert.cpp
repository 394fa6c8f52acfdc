/*
 * Shows a message in a modal alert with one untranslated OK button.
 */
#include "TWTGUtils.h"
#include "ui/CAlert.h"

void TWTGUtils::InformationDialog(PMString message) {
    CAlert::ModalAlert(message, PMString("OK", PMString::kNoTranslate), kNullString, kNullString, 1, 1);
}
