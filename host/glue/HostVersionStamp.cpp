// The host version a plug-in image is built for, in an object of its own: a
// plug-in image links the whole glue and so this stamp, which the host reads
// before it calls anything else of the image.
#include "application/HostVersion.h"

extern "C" {
extern __attribute__((visibility("default"))) const HostVersion kPlugInHostVersion;
const HostVersion kPlugInHostVersion = kHostVersion;
}
