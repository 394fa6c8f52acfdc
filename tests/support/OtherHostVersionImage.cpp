// A plug-in image with the load glue, stamped with another host version than
// the glue's (the running one moved by the steps it is compiled with), or
// with none (TW_IMAGE_NO_VERSION). Stamped with steps of 0 it loads: the
// host refuses the others for their version alone.
#include "application/HostVersion.h"
#include "application/PlugIn.h"

extern "C" IPlugIn* GetPlugIn();
// The glue's entry points are taken from its library for this reference;
// its own stamp is not, since nothing refers to it.
__attribute__((used)) static IPlugIn* (*const kGlueEntry)() = &GetPlugIn;

#ifndef TW_IMAGE_NO_VERSION
extern "C" {
extern __attribute__((visibility("default"))) const HostVersion kPlugInHostVersion;
const HostVersion kPlugInHostVersion = {kHostVersion.fMajor + TW_IMAGE_MAJOR_STEP,
                                        kHostVersion.fMinor + TW_IMAGE_MINOR_STEP};
}
#endif
