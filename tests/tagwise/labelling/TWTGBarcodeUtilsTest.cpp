// Writing barcode files through the host: the file's name and folder, what
// invalid digits leave alone, failed drawings and writes, and whose
// settings the drawing takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DocumentFixtures.h"
#include "DrawingReader.h"
#include "ExternalTools.h"
#include "HostFixture.h"
#include "application/UtilsBoss.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/FrontDocument.h"
#include "labelling/IEPSFileWriter.h"
#include "labelling/TWTGBarcodeGenerator.h"
#include "labelling/TWTGBarcodeUtils.h"
#include "ITWTGPrefs.h"
#include "TWTGUtils.h"

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A document in front, as when the labeller runs.
class BarcodeUtils : public twtest::HostFixture {
protected:
    void SetUp() override {
        twtest::HostFixture::SetUp();
        if (HasFatalFailure()) return;
        host::SetFrontDocument(twtest::NewDocument("Front"));
    }
    fs::path AppData() const { return fs::path(fOptions.fAppDataFolder); }
    std::string Barcode(const std::string& digits) const { return (AppData() / ("i25_" + digits + ".ai")).string(); }
};

TEST_F(BarcodeUtils, WritesTheDigitsFileInTheAppDataFolder) {
    // An older file of the name gives way to the new one.
    WriteText(Barcode("1234"), "old");
    PMString path;
    ASSERT_TRUE(TWTGBarcodeUtils::writeBarcode(PMString("1234"), 0, &path));
    EXPECT_EQ(path.GetUTF8String(), Barcode("1234"));
    std::string eps = twtest::ReadTextFile(Barcode("1234"));
    EXPECT_EQ(eps.rfind("%!PS-Adobe-3.0 EPSF-3.0\n", 0), 0u);
    twtest::Drawing drawing;
    ASSERT_TRUE(twtest::ReadDrawing(eps, &drawing));
    EXPECT_FALSE(drawing.fBars.empty());
}

TEST_F(BarcodeUtils, InvalidDigitsTouchNoFile) {
    // A name cut from a file name can climb out of the folder.
    fs::create_directories(AppData() / "i25_1");
    const fs::path outside = fs::path(fTemp) / "victim.ai";
    WriteText(outside, "keep");
    WriteText(Barcode("123"), "earlier");
    for (const char* digits : {"123", "12a4", "", "1/../../victim"}) {
        PMString path("unchanged");
        EXPECT_FALSE(TWTGBarcodeUtils::writeBarcode(PMString(digits), 0, &path)) << digits;
        EXPECT_EQ(path, PMString("unchanged")) << digits;
    }
    EXPECT_EQ(twtest::ReadTextFile(outside.string()), "keep");
    EXPECT_EQ(twtest::ReadTextFile(Barcode("123")), "earlier");
    size_t entries = 0;
    for (auto it = fs::directory_iterator(AppData()); it != fs::directory_iterator(); ++it) ++entries;
    EXPECT_EQ(entries, 2u);  // i25_1, i25_123.ai
}

TEST_F(BarcodeUtils, UnknownTypeWritesNothingAndLeavesNoOlderFile) {
    for (int32 type : {1, -1}) {
        WriteText(Barcode("12"), "earlier");
        PMString path("unchanged");
        EXPECT_FALSE(TWTGBarcodeUtils::writeBarcode(PMString("12"), type, &path)) << type;
        EXPECT_EQ(path, PMString("unchanged")) << type;
        EXPECT_FALSE(fs::exists(Barcode("12"))) << type;
    }
}

// A generator whose drawing fails, or whose file cannot be written because
// its folder is gone by the time the writer finishes it.
class FaultyGenerator : public TWTGBarcodeGenerator {
public:
    enum Fault { kDrawingFails, kFolderVanishes };
    FaultyGenerator(Fault fault, fs::path folder) : fFault(fault), fFolder(std::move(folder)) {}
    bool16 isBarcodeValid() override { return kTrue; }
    bool16 writeBarcodeAIFile() override {
        fDrawn = true;
        InterfacePtr<IEPSFileWriter> w(static_cast<IEPSFileWriter*>(UtilsBoss::QueryUtils(IID_IEPSFILEWRITER)));
        w->MoveTo(1, 0);
        w->LineTo(1, 45);
        w->Stroke();
        if (fFault == kDrawingFails) return kFalse;
        fs::remove_all(fFolder);
        return kTrue;
    }

    bool fDrawn = false;

private:
    Fault fFault;
    fs::path fFolder;
};

TEST_F(BarcodeUtils, FailedDrawingOrWriteLeavesNoFile) {
    // No stream for a file in a missing folder: the generator is never asked to draw.
    {
        FaultyGenerator gen(FaultyGenerator::kDrawingFails, fs::path());
        IDFile file((fs::path(fTemp) / "missing" / "i25_12.ai").string());
        EXPECT_FALSE(TWTGBarcodeUtils::writeBarcodeToFile(&gen, file));
        EXPECT_FALSE(gen.fDrawn);
        EXPECT_FALSE(fs::exists(fs::path(fTemp) / "missing"));
    }
    for (FaultyGenerator::Fault fault : {FaultyGenerator::kDrawingFails, FaultyGenerator::kFolderVanishes}) {
        fs::path folder = fs::path(fTemp) / "out";
        fs::create_directories(folder);
        IDFile file((folder / "i25_12.ai").string());
        FaultyGenerator gen(fault, folder);
        EXPECT_FALSE(TWTGBarcodeUtils::writeBarcodeToFile(&gen, file)) << fault;
        EXPECT_FALSE(fs::exists(file.GetPath())) << fault;
    }
    // The shared writer is ready for the next file.
    PMString path;
    ASSERT_TRUE(TWTGBarcodeUtils::writeBarcode(PMString("12"), 0, &path));
    twtest::Drawing drawing;
    ASSERT_TRUE(twtest::ReadDrawing(twtest::ReadTextFile(Barcode("12")), &drawing));
    EXPECT_EQ(drawing.fBars.size(), 9u);
    EXPECT_DOUBLE_EQ(drawing.fBars.front().fX, 0.5);
}

// Two open documents with their own barcode settings; the second in front.
class BarcodeSettings : public BarcodeUtils {
protected:
    void SetUp() override {
        BarcodeUtils::SetUp();
        if (HasFatalFailure()) return;
        fLabelled = twtest::NewDocument("Labelled");
        fFront = twtest::NewDocument("Front");
        ASSERT_TRUE(fLabelled && fFront);
        Set(nullptr, kFalse, 1.5);
        Set(fLabelled, kTrue, 2);
        Set(fFront, kFalse, 1);
        host::SetFrontDocument(fFront);
    }
    void Set(IDocument* doc, bool16 checkDigit, PMReal narrow) {
        InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(doc));
        ASSERT_TRUE(prefs);
        prefs->setUseI25BarcodeCheckDigit(checkDigit);
        prefs->setBarcodeNarrowWidth(narrow);
        prefs->setBarcodeRatio(2.5);
    }
    twtest::Drawing Drawn(IDocument* doc) {
        twtest::Drawing drawing;
        PMString path;
        EXPECT_TRUE(TWTGBarcodeUtils::writeBarcode(PMString("12"), 0, &path, doc));
        EXPECT_TRUE(twtest::ReadDrawing(twtest::ReadTextFile(path.GetUTF8String()), &drawing));
        return drawing;
    }
    IDocument* fLabelled = nullptr;
    IDocument* fFront = nullptr;
};

TEST_F(BarcodeSettings, TakenFromTheLabelledDocument) {
    twtest::Drawing labelled = Drawn(fLabelled);
    EXPECT_EQ(labelled.fBars.size(), 14u);  // 0123
    EXPECT_DOUBLE_EQ(labelled.fBars.front().fWidth, 2);

    twtest::Drawing front = Drawn(nullptr);
    EXPECT_EQ(front.fBars.size(), 9u);  // 12
    EXPECT_DOUBLE_EQ(front.fBars.front().fWidth, 1);

    // No document given and none in front: no drawing, and no file is left.
    host::SetFrontDocument(nullptr);
    PMString path;
    EXPECT_FALSE(TWTGBarcodeUtils::writeBarcode(PMString("12"), 0, &path, nullptr));
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(fOptions.fAppDataFolder + "/i25_12.ai"));
}

}  // namespace
