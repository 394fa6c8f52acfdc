// The report command: the file name proposal, the save dialog, and writing
// the report text to the chosen file.
#include <string>

#include "TWTGRapporter.h"
#include "TWTGFileTypes.h"
#include "TWTGFrontPrefs.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "document/IDocument.h"
#include "files/FileUtils.h"
#include "object/InterfacePtr.h"
#include "streams/StreamUtil.h"
#include "ui/SDKFileSaveChooser.h"

namespace {
// Writes a text report on the front document's labels to a file the user picks. generateRapport()
// passes a dialog's answer to its overload, which shows the save dialog, collects the text, writes
// it and displays a message if writing fails. Declining either dialog ends the run before any text
// is collected or file opened.
const char* const kFile = "TWTGUtilsRapport";
constexpr uint32 kTextFileType = 0x54455854;  // 'TEXT'
}  // namespace

// Swaps the last extension for .txt: Plan.v2.indd becomes Plan.v2.txt, and a name without a dot
// just gains the ending. A leading dot does not count as an extension, so .indd gives .indd.txt.
PMString TWTGUtils::getRapportFileName(IDocument* document) {
    PMString name;
    name.SetTranslatable(kFalse);
    if (!document) return name;
    name = GetFileName(document);
    int32 dot = name.LastIndexOfCharacter('.');
    if (dot > 0) name = GetSubstringSafe(name, 0, dot);
    name.Append(".txt");
    // Set again because the result of GetFileName replaced the string marked above.
    name.SetTranslatable(kFalse);
    return name;
}

PMString TWTGUtils::collectDataFromLabels() {
    IDocument* front = twtg::FrontDocument();
    if (!front) return PMString();
    TWTGRapporter rapporter(front);
    return rapporter.collectDataForReport();
}

bool16 TWTGUtils::writeRapportFile(const IDFile& file, const PMString& text) {
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamWrite(file, kOpenOut, kTWTGAnyFileType, kTWTGAnyFileType));
    if (!stream) {
        TW_FAIL(kFile);
        return kFalse;
    }
    // Every byte of the encoded text: characters beyond ASCII take several.
    std::string bytes = text.GetUTF8String();
    int32 count = static_cast<int32>(bytes.size());
    // Empty text transfers nothing and leaves written equal to count, so it is not an error.
    int32 written = count > 0 ? stream->XferByte(reinterpret_cast<uchar*>(&bytes[0]), count) : 0;
    stream->Flush();
    stream->Close();
    // The state is read after Flush and Close, so a failure they raise counts too.
    if (written != count || stream->GetStreamState() == kStreamStateFailure) {
        TW_FAIL(kFile);
        return kFalse;
    }
    return kTrue;
}

void TWTGUtils::generateRapport() {
    TW_ENTER(kFile, "generateRapport");
    generateRapport(InvokeRapportDialog());
    TW_EXIT(kFile, "generateRapport");
}

void TWTGUtils::generateRapport(bool16 columnsConfirmed) {
    PMString proposed = getRapportFileName(twtg::FrontDocument());
    if (!columnsConfirmed) return;

    SDKFileSaveChooser chooser;
    chooser.SetFilename(proposed);
    chooser.AddFilter(kTextFileType, kTextFileType, PMString("txt", PMString::kNoTranslate),
                      PMString("Text file(txt)", PMString::kNoTranslate));
    chooser.ShowDialog();
    if (!chooser.IsChosen()) return;

    IDFile file = chooser.GetIDFile();
    // The argument is evaluated first, so the report is complete before the file is opened.
    if (!writeRapportFile(file, collectDataFromLabels())) {
        // The user has just confirmed this file: say that it was not written.
        PMString message(kTWTGRapportWriteErrorStringKey, PMString::kTranslateDuringCall);
        message.Append(FileUtils::IDFileToPMString(file));
        message.SetTranslatable(kFalse);
        InformationDialog(message);
    }
}
