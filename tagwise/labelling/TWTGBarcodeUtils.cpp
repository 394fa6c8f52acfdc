#include "TWTGBarcodeUtils.h"

#include <memory>

#include "application/UtilsBoss.h"
#include "files/AFile.h"
#include "files/FileUtils.h"
#include "object/InterfacePtr.h"
#include "streams/StreamUtil.h"
#include "IEPSFileWriter.h"
#include "TWTGI25BarcodeGenerator.h"
#include "TWTGFileTypes.h"
#include "TWTGTrace.h"

namespace {
const char* const kFile = "TWTGBarcodeUtils";
}  // namespace

bool16 TWTGBarcodeUtils::writeBarcode(const PMString& digits, int32 type, PMString* path, IDocument* document) {
    // The digits come from file names and user text: they name the file
    // only once they are known to be digits.
    if (!TWTGI25BarcodeGenerator(digits).isBarcodeValid()) return kFalse;

    IDFile file;
    if (!FileUtils::GetAppDataFolder(&file, kNullString)) {
        TW_FAIL(kFile);
        return kFalse;
    }
    FileUtils::AppendPath(&file, PMString("i25_") + digits + PMString(".ai"));
    // An older file of the name must not survive a failed attempt.
    if (FileUtils::DoesFileExist(file)) (void)AFile::Delete(file);  // one that stays is written over below
    if (type != kI25Barcode) return kFalse;
    std::unique_ptr<TWTGBarcodeGenerator> generator(new TWTGI25BarcodeGenerator(digits, document));
    if (!writeBarcodeToFile(generator.get(), file)) return kFalse;
    if (path) *path = FileUtils::IDFileToPMString(file);
    return kTrue;
}

bool16 TWTGBarcodeUtils::writeBarcodeToFile(TWTGBarcodeGenerator* generator, const IDFile& file) {
    if (!generator) return kFalse;
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamWrite(file, kOpenOut, kTWTGAnyFileType, kTWTGAnyFileType));
    if (!stream) {
        TW_FAIL(kFile);
        return kFalse;
    }
    InterfacePtr<IEPSFileWriter> writer(static_cast<IEPSFileWriter*>(UtilsBoss::QueryUtils(IID_IEPSFILEWRITER)));
    if (!writer) {
        TW_FAIL(kFile);
        // Nothing reaches the file from a stream marked failed.
        stream->SetFailed();
        return kFalse;
    }
    writer->SetStream(stream);
    bool16 ok = generator->writeBarcodeAIFile();
    writer->Close();
    // A file that could not be written completely is no barcode.
    if (stream->GetStreamState() == kStreamStateFailure) {
        TW_FAIL(kFile);
        ok = kFalse;
    }
    if (!ok && FileUtils::DoesFileExist(file)) (void)AFile::Delete(file);  // refused either way
    return ok;
}
