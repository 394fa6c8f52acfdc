#pragma once
// Every setting of a preferences object, read through its getters (the
// spare values of the record have no getter and keep their defaults).
#include "PrefsRecord.h"

class ITWTGPrefs;

namespace twtest {
PrefsValues ReadBack(ITWTGPrefs* prefs);
}
