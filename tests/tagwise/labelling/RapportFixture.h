#pragma once
// The report fixture document (tests/fixtures/rapport/rapport.json), opened from
// a copy in the test's own folder with its images dated, plus what JSON cannot
// say: an image anchored inline in the caption's text (in a folder with a very
// long path), a link whose file changed after placing, an image without
// resolution tags, a hidden label and comments. Shared by the report
// generator's and the report file's tests.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HostFixture.h"
#include "ITWTGPrefs.h"
#include "TWTGUtils.h"
#include "commands/CmdUtils.h"
#include "commands/ICommand.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "json/DocumentJson.h"
#include "layout/IHierarchy.h"
#include "layout/LayoutBuilder.h"
#include "links/IDataLink.h"
#include "links/IImageAttributes.h"
#include "links/ILinkObjectReference.h"
#include "links/ILinksManager.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/FrontDocument.h"
#include "ITWTGLabelInfo.h"

namespace twtest {

using Table = std::vector<std::vector<std::string>>;

// 2004-02-03 06:49:05 UTC: when every fixture image was last changed before placing.
constexpr time_t kPlacedTime = 1075790945;
// 2009-12-31 23:59:59 UTC: when modified.png changed after placing.
constexpr time_t kChangedTime = 1262303999;

inline void SetFileTime(const std::string& path, time_t t) {
    struct timeval tv[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(::utimes(path.c_str(), tv), 0) << path;
}

// Splits a report into rows of fields, leaving out the empty lines between
// rows: the plain reading, for reports whose fields hold no quotes.
inline Table SplitReport(const std::string& text) {
    Table rows;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        std::vector<std::string> fields;
        size_t f = 0;
        for (;;) {
            size_t tab = line.find('\t', f);
            fields.push_back(line.substr(f, tab == std::string::npos ? std::string::npos : tab - f));
            if (tab == std::string::npos) break;
            f = tab + 1;
        }
        rows.push_back(fields);
    }
    return rows;
}

// The table Python's csv module (tab delimiter) reads from the file; an
// empty table with `error` set when python3 cannot run.
inline Table ReadWithPythonCsv(const std::string& file, std::string* error) {
    std::string script = std::string(TW_SOURCE_DIR) + "/tests/fixtures/rapport/read_rapport.py";
    std::string command = "python3 '" + script + "' '" + file + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) {
        *error = "python3 cannot be started";
        return {};
    }
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe.get())) > 0) out.append(buf, n);
    try {
        return nlohmann::json::parse(out).get<Table>();
    } catch (const std::exception&) {
        *error = "python3: " + out;
        return {};
    }
}

class RapportFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Dates are written in local time; the expected ones are UTC.
        if (const char* tz = std::getenv("TZ")) fOldTZ = tz, fHadTZ = true;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        namespace fs = std::filesystem;
        fFolder = fTemp + "/report";
        fs::copy(std::string(TW_SOURCE_DIR) + "/tests/fixtures/rapport", fFolder, fs::copy_options::recursive);
        // A folder path of more than 600 characters for the inline image.
        fLongFolder = fFolder + "/img";
        for (char c : std::string("abcdef")) fLongFolder += "/" + std::string(100, c);
        fs::create_directories(fLongFolder);
        fs::rename(fFolder + "/img/inline.png", fLongFolder + "/inline.png");
        for (const auto& e : fs::recursive_directory_iterator(fFolder))
            if (e.is_regular_file()) SetFileTime(e.path().string(), kPlacedTime);

        std::string error;
        fDoc = host::LoadDocumentJson(fFolder + "/rapport.json", &error);
        ASSERT_NE(fDoc, nullptr) << error;
        fDB = fDoc->GetDocumentDataBase();
        host::SetFrontDocument(fDoc);

        SetFileTime(fFolder + "/img/modified.png", kChangedTime);
        InterfacePtr<IImageAttributes> attrs(fDB, Image("scan-no-ppi.png"), UseDefaultIID());
        ASSERT_TRUE(attrs);
        attrs->RemoveTag(IImageAttributes::kPMTagXResolution);
        attrs->RemoveTag(IImageAttributes::kPMTagYResolution);
        AnchorInlineImage();
        SetFacts("IMG_0002.png", kTrue, "a hidden label");
    }

    void TearDown() override {
        if (fHadTZ) ::setenv("TZ", fOldTZ.c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
        HostFixture::TearDown();
    }

    // An image frame anchored at the start of the caption's story.
    void AnchorInlineImage() {
        UID caption = kInvalidUID;
        InterfacePtr<IHierarchy> missing(fDB, Image("5\" print\tproof.png"), UseDefaultIID());
        ASSERT_TRUE(missing);
        // The caption is the text frame on the same spread layer as the missing image's frame.
        InterfacePtr<IHierarchy> frame(fDB, missing->GetParentUID(), UseDefaultIID());
        InterfacePtr<IHierarchy> layer(fDB, frame->GetParentUID(), UseDefaultIID());
        for (int32 i = 0; i < layer->GetChildCount(); ++i)
            if (host::layout::StoryOf(fDB, layer->GetChildUID(i)) != kInvalidUID) caption = layer->GetChildUID(i);
        ASSERT_NE(caption, kInvalidUID);
        UID holder = host::layout::NewFrame(fDB, frame->GetParentUID(), PMRect(0, 0, 40, 20));
        host::layout::NewImage(fDB, holder, fLongFolder + "/inline.png", 80, 40, 144, 144);
        ASSERT_EQ(TWTGUtils::ChangeToInline(UIDRef(fDB, host::layout::StoryOf(fDB, caption)), 0, UIDRef(fDB, holder)),
                  kSuccess);
    }

    // The placed image whose link names the file.
    UID Image(const std::string& baseName) {
        InterfacePtr<ILinksManager> links(fDB, fDB->GetRootUID(), UseDefaultIID());
        for (int32 i = 0; links && i < links->GetLinkCount(); ++i) {
            InterfacePtr<IDataLink> link(fDB, links->GetNthLinkUID(i), UseDefaultIID());
            PMString name;
            if (link && link->GetBaseName(&name) == kSuccess && name.GetUTF8String() == baseName) {
                InterfacePtr<ILinkObjectReference> object(link, UseDefaultIID());
                return object ? object->GetUID() : kInvalidUID;
            }
        }
        return kInvalidUID;
    }
    UID FrameOf(const std::string& baseName) {
        InterfacePtr<IHierarchy> image(fDB, Image(baseName), UseDefaultIID());
        return image ? image->GetParentUID() : kInvalidUID;
    }

    // The label facts of the image's frame, through the plug-in's command.
    void SetFacts(const std::string& baseName, bool16 noLabel, const PMString& comment) {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPageitemLabelInfoCmd(UIDRef(fDB, FrameOf(baseName))));
        ASSERT_TRUE(cmd);
        InterfacePtr<ITWTGLabelInfo> data(cmd, UseDefaultIID());
        data->SetNoLabel(noLabel);
        data->SetComment(comment);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }

    // The report columns in the application preferences: a key list, or
    // (with an empty list) the twelve use flags.
    void SetColumns(const std::vector<std::string>& keys, bool useFlags = true) {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(nullptr));
        ASSERT_TRUE(cmd);
        InterfacePtr<ITWTGPrefs> rec(cmd, IID_ITWTGPREFS);
        K2Vector<PMString> list;
        for (const std::string& k : keys) list.push_back(PMString(k.c_str(), PMString::kNoTranslate));
        rec->setRapportString(list);
        bool16 on = useFlags ? kTrue : kFalse;
        rec->setUseRapportPage(on);
        rec->setUseRapportMasterPage(on);
        rec->setUseRapportFileName(on);
        rec->setUseRapportFilePath(on);
        rec->setUseRapportLinkStatus(on);
        rec->setUseRapportLastModified(on);
        rec->setUseRapportSize(on);
        rec->setUseRapportScale(on);
        rec->setUseRapportActualPPI(on);
        rec->setUseRapportEffectivePPI(on);
        rec->setUseRapportSubString(on);
        rec->setUseRapportComment(on);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }

    std::string ImageFolder() const { return fFolder + "/img"; }

    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    std::string fFolder, fLongFolder;

private:
    std::string fOldTZ;
    bool fHadTZ = false;
};

}  // namespace twtest
