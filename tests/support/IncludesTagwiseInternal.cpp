// Code that reaches the plug-in from outside and includes one of the
// plug-in's own headers (named by TW_TAGWISE_INTERNAL_HEADER). Built only by
// the boundary tests, which expect the compiler to refuse it: such code sees
// only the plug-in's public folder.
#include "ITWTGPrefs.h"
#include "TWTGID.h"
#include TW_TAGWISE_INTERNAL_HEADER
