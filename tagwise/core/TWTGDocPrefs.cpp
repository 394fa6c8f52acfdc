/*
 * Registers TWTGDocPrefs with the object model under kTWTGDocPrefsImpl.
 */
#include "TWTGDocPrefs.h"

#include "object/Factory.h"

CREATE_PMINTERFACE(TWTGDocPrefs, kTWTGDocPrefsImpl);
