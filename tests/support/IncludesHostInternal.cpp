// Plug-in code that includes one of the stand-in's own headers (named by
// TW_HOST_INTERNAL_HEADER). Built only by the boundary tests, which expect
// the compiler to refuse it: plug-in code sees only the host's public folder.
#include "object/InterfacePtr.h"
#include TW_HOST_INTERNAL_HEADER
