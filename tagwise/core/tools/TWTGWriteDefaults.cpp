// Build tool: writes the defaults file "Tagwise.prf" that ships beside the
// plug-in, the preferences record of freshly made application preferences.
#include <cstdio>

#include "TWTGPrefsPrst.h"
#include "files/IDFile.h"
#include "object/InterfacePtr.h"
#include "streams/StreamUtil.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: twtg-write-defaults FILE\n");
        return 2;
    }
    // Outside a running host the preferences find no external file and keep
    // their built-in defaults.
    TWTGPrefsPrst prefs(nullptr);
    InterfacePtr<IPMStream> out(StreamUtil::CreateFileStreamWrite(IDFile(argv[1])));
    if (!out) {
        std::fprintf(stderr, "twtg-write-defaults: %s cannot be written\n", argv[1]);
        return 1;
    }
    prefs.ReadWrite(out, kInvalidImpl);
    out->Close();
    if (out->GetStreamState() == kStreamStateFailure) {
        std::fprintf(stderr, "twtg-write-defaults: writing %s failed\n", argv[1]);
        return 1;
    }
    return 0;
}
