// The external preferences file of the application preferences: "Tagwise"
// in the folder "tarnwick" of the host's recovery folder. While it is
// missing, the defaults file "Tagwise.prf" beside the plug-in is read; the
// steps after that read then write the external file.
#include "TWTGPrefsPrst.h"

#include "TWTGFileTypes.h"
#include "TWTGID.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/IPlugInList.h"
#include "application/ISession.h"
#include "files/FileUtils.h"
#include "object/InterfacePtr.h"
#include "streams/StreamUtil.h"

namespace {
const char* const kFile = "TWTGPrefsExternal";
}  // namespace

void TWTGPrefsPrst::ReadWriteExternal(int16 write, int16 force) {
    if (fIsDocumentCopy) return;
    IDFile file;
    if (!FileUtils::GetRecoveryFolder(file, PMString("tarnwick", PMString::kNoTranslate))) return;
    // A folder that cannot be made fails the write below, which tells the user.
    (void)FileUtils::CreateFolderIfNeeded(file, kFalse);
    FileUtils::AppendPath(file, PMString(kTWTGPluginName, PMString::kNoTranslate));

    if (write) {
        if (!force && FileUtils::DoesFileExist(file)) return;
        InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamWrite(file, kOpenOut, kTWTGAnyFileType, kTWTGAnyFileType));
        if (stream) {
            ReadWrite(stream, kInvalidImpl);
            stream->Close();
        }
        // The file stream keeps the old file when its write fails.
        if (stream && stream->GetStreamState() != kStreamStateFailure) {
            fWriteFailureShown = false;
            return;
        }
        TW_FAIL(kFile);
        if (fWriteFailureShown) return;
        fWriteFailureShown = true;
        PMString message(kTWTGPrefsWriteErrorStringKey, PMString::kTranslateDuringCall);
        message.Append(FileUtils::IDFileToPMString(file));
        message.SetTranslatable(kFalse);
        TWTGUtils::InformationDialog(message);
        return;
    }

    if (!FileUtils::DoesFileExist(file)) {
        InterfacePtr<IPlugInList> plugins(gSession ? static_cast<IPlugInList*>(gSession->QueryInterface(IID_IPLUGINLIST))
                                                   : nullptr);
        if (!plugins) {
            TW_FAIL(kFile);
            return;
        }
        IDFile image, folder;
        if (plugins->GetPathName(kTWTGPluginID, &image) && FileUtils::GetParentDirectory(image, folder)) {
            file = folder;
            FileUtils::AppendPath(file, PMString(kTWTGPluginName ".prf", PMString::kNoTranslate));
        }
    }
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamRead(file, kOpenIn, kTWTGAnyFileType, kTWTGAnyFileType));
    if (!stream) return;
    ReadWrite(stream, kInvalidImpl);
    stream->Close();
}
