// The implementation list of a test program that does not link the plug-in's
// code (which brings its own).
#include "object/Factory.h"

DEFINE_IMAGE_FACTORY_LIST
