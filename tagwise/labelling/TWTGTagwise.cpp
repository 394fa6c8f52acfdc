// The labeller object: construction, setting copies and the busy flag.
#include "TWTGTagwise.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"
#include "ITWTGPrefs.h"
#include "TWTGFrontDocument.h"
#include "TWTGUtils.h"

// Re-entrancy guard, not a lock: 1 while a labeller that took it is alive.
int16 TWTGTagwise::fMutex = 0;

// When the flag is taken, this labeller gets neither document nor settings: fDocument stays nil
// and the fields keep their defaults.
TWTGTagwise::TWTGTagwise() {
    if (fMutex != 0) return;
    fMutex = 1;
    fOwnsMutex = kTrue;
    fDocument = twtg::FrontDocument();
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    if (prefs) copySettings(prefs);
}

TWTGTagwise::TWTGTagwise(IDocument* document) {
    if (fMutex != 0) return;
    fMutex = 1;
    fOwnsMutex = kTrue;
    fDocument = document;
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    // Without preferences the flag stays taken and the settings keep their defaults.
    if (prefs) copySettings(prefs);
}

TWTGTagwise::~TWTGTagwise() {
    // Only the labeller that took the flag gives it back; otherwise an inert one going out of
    // scope would free it while the first is still at work.
    if (fOwnsMutex) fMutex = 0;
}

// The values are read at the time of the call; a preference changed afterwards does not reach
// these copies.
void TWTGTagwise::copySettings(ITWTGPrefs* prefs) {
    fShowFilename = prefs->GetShowFilename();
    fShowPath = prefs->GetShowPath();
    fMaxChars = prefs->GetMaxChars();
    fUseMargin = prefs->GetUseMargin();
    fMargin = prefs->GetMargin();
    fShowLinkStatus = prefs->GetShowLinkStatus();
    fOmitMasterPages = prefs->GetOmitMasterPages();
    fShowResolution = prefs->GetShowResolution();
    fShowLastMod = prefs->GetShowLastMod();
    fShowScale = prefs->GetShowScale();
    fShowSize = prefs->GetShowSize();
    fShowComment = prefs->GetShowComment();
}
