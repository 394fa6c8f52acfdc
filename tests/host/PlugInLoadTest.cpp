// Loading plug-in bundles: the host goes on without a bundle it cannot load.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>

#include "HostFixture.h"
#include "application/Bundle.h"
#include "application/Host.h"
#include "application/HostVersion.h"
#include "application/ResourceFile.h"
#include "base/PMString.h"
#include "object/ObjectModel.h"

namespace fs = std::filesystem;

namespace {
// Drives the host's bundle loader with good, damaged and mismatched bundles and checks what each
// attempt leaves behind. The fixture supplies a running host with the plug-in loaded; tests that
// need a host without it call Shutdown and then Start with the same fOptions, and load from
// temporary folders. The results are read from state the whole process shares: the host's plug-in
// list, the object model's install log and the count of live resource files. Several refusal tests
// end by loading the good bundle, which shows that a failed load leaves the host usable.
class PlugInLoadTest : public twtest::HostFixture {
protected:
    // These tests load the labelling plug-in alone.
    void Configure(host::HostOptions& options) override { options.fSkipPlugIns = {"TarnwickSwitch"}; }
    // A copy of the built bundle in a folder of its own.
    std::string CopyBundle(const std::string& name = "Tagwise") {
        // The result is the path of the bundle itself, not of its folder. With another name, the
        // image and the resource file are renamed along with the bundle, as the host looks for
        // both under the bundle's name: a copy called "Copy" is expected to be read from
        // Resources/Copy.json.
        std::string folder = twtest::MakeTempFolder("bundle");
        fs::path dst = fs::path(folder) / (name + ".framework");
        fs::copy(fs::path(twtest::PlugInFolder()) / "Tagwise.framework", dst, fs::copy_options::recursive);
        if (name != "Tagwise") {
            fs::rename(dst / "Versions/A/Tagwise", dst / "Versions/A" / name);
            fs::rename(dst / "Resources/Tagwise.json", dst / "Resources" / (name + ".json"));
        }
        return dst.string();
    }
};
}  // namespace

TEST_F(PlugInLoadTest, LoadsTheBundleAndItsStrings) {
    auto& h = host::Host::Get();
    // A fatal check, because the lines below index the first entry.
    ASSERT_EQ(h.PlugIns().size(), 1u);
    EXPECT_EQ(h.PlugIns()[0].fName, "Tagwise");
    EXPECT_EQ(h.PlugIns()[0].fID, 0x5E2A0u);
    EXPECT_EQ(fs::path(h.PlugIns()[0].fBundle).filename(), "Tagwise.framework");
    PMString key("0x5E2A0kTWTGFileNameStringKey");
    // Translate changes the string in place. A key with no entry would keep its own text, so a
    // changed text is enough to show that the plug-in's strings were added, whatever they say.
    key.Translate();
    EXPECT_NE(key.GetUTF8String(), "0x5E2A0kTWTGFileNameStringKey");
}

TEST_F(PlugInLoadTest, ResourceFileErrorNamesFileAndPlace) {
    // The restart gives a host with no plug-in loaded, so the empty list checked after each
    // attempt speaks for the refused load alone.
    host::Host::Get().Shutdown();
    ASSERT_EQ(host::Host::Get().Start(fOptions), kSuccess);
    std::string bundle = CopyBundle();
    std::string res = bundle + "/Resources/Tagwise.json";
    {
        // The stream has a block of its own so that its destructor flushes and closes the file
        // before the loader reads it. The same holds for the blocks below, where reopening also
        // discards the previous text.
        std::ofstream out(res);
        // The value after "a" is missing on the third line of the text, so the message must hold
        // the file's path followed by ":3:".
        out << "{\n  \"plugin\": { \"name\": \"Tagwise\", \"id\": \"0x5E2A0\" },\n  \"strings\": { \"a\": }\n}\n";
    }
    std::string msg;
    EXPECT_FALSE(host::Host::Get().LoadPlugIn(bundle, &msg));
    EXPECT_NE(msg.find(res + ":3:"), std::string::npos) << msg;
    EXPECT_TRUE(host::Host::Get().PlugIns().empty());
    // A number too large for a double is refused the same way, not thrown.
    {
        std::ofstream out(res);
        // A double ends near 1.8e308, so 1e400 does not fit. It stands on the second line, hence
        // ":2:" in the message.
        out << "{\n  \"plugin\": { \"name\": \"Tagwise\", \"id\": 1e400 }\n}\n";
    }
    EXPECT_FALSE(host::Host::Get().LoadPlugIn(bundle, &msg));
    EXPECT_NE(msg.find(res + ":2:"), std::string::npos) << msg;
    EXPECT_TRUE(host::Host::Get().PlugIns().empty());

    {
        std::ofstream out(res);
        // This text is well-formed JSON, so there is no line to report. The fault is an interface
        // entry with one element instead of a pair, and the message gives its place as a path:
        // first class, first interface.
        out << R"({ "plugin": { "name": "Tagwise", "id": "0x5E2A0" }, "classes": [ { "id": "0x5E2A0 + 7", "interfaces": [["0x1001"]] } ] })";
    }
    EXPECT_FALSE(host::Host::Get().LoadPlugIn(bundle, &msg));
    EXPECT_NE(msg.find("/classes/0/interfaces/0"), std::string::npos) << msg;
    // The host goes on: the good bundle still loads afterwards.
    std::vector<std::string> messages;
    EXPECT_EQ(host::Host::Get().LoadPlugInsFrom(twtest::PlugInFolder(), &messages), 1);
    // The good bundle accounts for the one live file; anything left by the three refused loads
    // would raise the count.
    EXPECT_EQ(MResourceAccess::LiveResourceFiles(), 1) << "the failed load's glue was terminated";
}

TEST_F(PlugInLoadTest, TheImageExportsItsEntryPointsAndData) {
    ASSERT_EQ(host::Host::Get().PlugIns().size(), 1u);
    // The host's own handle is used, so the lookups go to the image it really loaded.
    void* handle = host::Host::Get().PlugIns()[0].fHandle;
    for (const char* entry : {"InitConnection", "GetPlugIn", "TerminateConnection"})
        EXPECT_NE(::dlsym(handle, entry), nullptr) << entry;
    // dlsym gives the address of a variable, not its value. This variable is itself a pointer, so
    // the result is a pointer to a pointer and is dereferenced once more to reach the bytes.
    auto* cache = static_cast<const unsigned char* const*>(::dlsym(handle, "kPluginCacheBase"));
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ((*cache)[0], 14) << "a counted text";
    // The first byte holds the length and the characters follow it, so the string is built from
    // the second byte with an explicit length of 14.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(*cache) + 1, 14), "Plug-in Cache.");
    auto* gdb = static_cast<const int32*>(::dlsym(handle, "test_this_to_see_if_it_fixes_gdb"));
    ASSERT_NE(gdb, nullptr);
    EXPECT_EQ(*gdb, -42);
    auto* version = static_cast<const HostVersion*>(::dlsym(handle, kPlugInHostVersionSymbol));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->fMajor, kHostVersion.fMajor);
    EXPECT_EQ(version->fMinor, kHostVersion.fMinor);
}

TEST_F(PlugInLoadTest, AnImageBuiltForAnotherHostVersionIsRefused) {
    auto version = [](int32 major, int32 minor) { return std::to_string(major) + "." + std::to_string(minor); };
    // The tail shared by the version messages. On a host at 3.1, the NextMinor case would read
    // "built for host version 3.2, but this host is version 3.1".
    const std::string other = ", but this host is version " + version(kHostVersion.fMajor, kHostVersion.fMinor);
    // Images with the load glue and a resource file of their own, each
    // stamped with a host version; "" is an image that loads.
    struct Case {
        const char* image;
        std::string why;
    } cases[] = {
        {"ThisVersion", ""},
        {"NextMajor", "built for host version " + version(kHostVersion.fMajor + 1, kHostVersion.fMinor) + other},
        {"NextMinor", "built for host version " + version(kHostVersion.fMajor, kHostVersion.fMinor + 1) + other},
        {"PreviousMajor", "built for host version " + version(kHostVersion.fMajor - 1, kHostVersion.fMinor) + other},
        {"NoVersion", "it does not say which host version it is built for"},
    };
    auto& h = host::Host::Get();
    h.Shutdown();
    ASSERT_EQ(h.Start(fOptions), kSuccess);
    const std::string folder = twtest::MakeTempFolder("versions");
    // A destructor does the removal because a failed ASSERT returns from the test early, and the
    // folder must go in that case too.
    struct RemoveAtEnd {
        std::string fFolder;
        ~RemoveAtEnd() { fs::remove_all(fFolder); }
    } removeAtEnd{folder};
    // Each case takes the next ID, 0x7F000, then 0x7F001 and so on. The first image stays loaded,
    // so a repeated ID could get a later one refused for the wrong reason.
    uint32 id = 0x7F000;
    for (const Case& c : cases) {
        const std::string name = c.image;
        // Every bundle sits in a parent folder of its own, so scanning that folder meets one
        // bundle and the messages belong to one case.
        fs::path bundle = fs::path(folder) / name / (name + ".framework");
        fs::create_directories(bundle / "Versions/A");
        fs::create_directories(bundle / "Resources");
        fs::copy_file(fs::path(TW_OTHER_VERSION_IMAGES) / name, bundle / "Versions/A" / name);
        // The unnamed stream is destroyed at the end of this statement, so the file is complete
        // before the load. The ID is written as a plain decimal number, 520192 for the first case.
        std::ofstream(bundle / "Resources" / (name + ".json"))
            << R"({ "plugin": { "name": ")" << name << R"(", "id": )" << id++ << R"(, "version": "1.0" } })";
        // Both baselines are taken afresh for each case, since the image that loads adds to them
        // and stays loaded.
        const size_t before = h.PlugIns().size();
        const int live = MResourceAccess::LiveResourceFiles();
        std::vector<std::string> messages;
        int32 loaded = h.LoadPlugInsFrom(bundle.parent_path().string(), &messages);
        if (c.why.empty()) {
            EXPECT_EQ(loaded, 1) << name;
            EXPECT_TRUE(messages.empty()) << name;
            continue;
        }
        EXPECT_EQ(loaded, 0) << name;
        ASSERT_EQ(messages.size(), 1u) << name;
        // The whole message is compared: the path of the image, a colon and a space, then the
        // reason.
        EXPECT_EQ(messages[0], (bundle / "Versions/A" / name).string() + ": " + c.why);
        EXPECT_EQ(h.PlugIns().size(), before) << name;
        EXPECT_EQ(MResourceAccess::LiveResourceFiles(), live) << name << ": its glue was terminated";
    }
    // The host goes on: the plug-in built for it loads afterwards.
    std::vector<std::string> messages;
    EXPECT_EQ(h.LoadPlugInsFrom(twtest::PlugInFolder(), &messages), 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlugInLoadTest, APlugInLoadsOnlyOnce) {
    auto& h = host::Host::Get();
    // The fixture has already loaded the plug-in, so this is the count that neither refused load
    // may change.
    size_t installs = host::ObjectModel::Get().InstallLog().size();
    std::string msg;
    EXPECT_FALSE(h.LoadPlugIn(twtest::PlugInFolder() + "/Tagwise.framework", &msg));
    EXPECT_NE(msg.find("already loaded"), std::string::npos) << msg;
    // A copy of it elsewhere: another image, but the same plug-in ID.
    std::string copy = CopyBundle("Copy");
    // This refusal comes later than the one above. The copy is a different image, so the host gets
    // as far as its resource file and stops at the ID, which is already taken.
    EXPECT_FALSE(h.LoadPlugIn(copy, &msg));
    EXPECT_NE(msg.find(copy + "/Resources/Copy.json: at /plugin/id"), std::string::npos) << msg;
    EXPECT_EQ(h.PlugIns().size(), 1u);
    EXPECT_EQ(host::ObjectModel::Get().InstallLog().size(), installs) << "nothing installed twice";
    EXPECT_EQ(MResourceAccess::LiveResourceFiles(), 1) << "the first load's glue is untouched";
}

TEST_F(PlugInLoadTest, AResourceFileNamingAnUnknownImplementationIsAnError) {
    host::Host::Get().Shutdown();
    ASSERT_EQ(host::Host::Get().Start(fOptions), kSuccess);
    std::string bundle = CopyBundle();
    std::string res = bundle + "/Resources/Tagwise.json";
    {
        // An add-in to the session workspace that no factory provides.
        std::ofstream out(res);
        // The first pair is valid and the second is not, so one bad entry refuses the whole file.
        // The offset 99 is 0x63, and 0x5E2A0 + 0x63 gives the 0x5E303 in the message; /1/1 is the
        // second element of the second pair.
        out << R"({ "plugin": { "name": "Tagwise", "id": "0x5E2A0" },
                    "addins": [ { "class": "0x0102", "interfaces": [["0x5E2A0 + 0", "0x5E2A0 + 3"], ["0x5E2A0 + 40", "0x5E2A0 + 99"]] } ] })";
    }
    std::string msg;
    EXPECT_FALSE(host::Host::Get().LoadPlugIn(bundle, &msg));
    EXPECT_NE(msg.find(res + ": at /addins/0/interfaces/1/1: no implementation 0x5E303"), std::string::npos) << msg;
    EXPECT_TRUE(host::Host::Get().PlugIns().empty());
    for (const auto& r : host::ObjectModel::Get().InstallLog())
        EXPECT_NE(r.fPlugin, 0x5E2A0u) << "its factories are removed again";
    // The host goes on: its session workspace can be made, and the good bundle loads.
    EXPECT_EQ(host::Host::Get().CreateSessionWorkspace(), kSuccess);
    std::vector<std::string> messages;
    EXPECT_EQ(host::Host::Get().LoadPlugInsFrom(twtest::PlugInFolder(), &messages), 1);
    EXPECT_EQ(MResourceAccess::LiveResourceFiles(), 1);
}

TEST_F(PlugInLoadTest, UnloadableImageGivesOneMessage) {
    host::Host::Get().Shutdown();
    ASSERT_EQ(host::Host::Get().Start(fOptions), kSuccess);
    std::string bundle = CopyBundle("Broken");
    {
        // Only the contents are replaced. The image file still exists under its expected name, so
        // the failure comes from loading it and not from finding it.
        std::ofstream out(bundle + "/Versions/A/Broken", std::ios::trunc);
        out << "not a shared library";
    }
    std::vector<std::string> messages;
    // LoadPlugInsFrom takes the folder that holds bundles, so the bundle's parent is passed.
    std::string folder = fs::path(bundle).parent_path().string();
    EXPECT_EQ(host::Host::Get().LoadPlugInsFrom(folder, &messages), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Versions/A/Broken"), std::string::npos) << messages[0];
}

TEST_F(PlugInLoadTest, ResourceIDsAcceptThePrefixPlusForm) {
    uint32 id = 0;
    EXPECT_TRUE(host::ParseResourceID(nlohmann::json("0x5E2A0 + 12"), &id));
    // The prefix is hexadecimal and the offset decimal: 0x5E2A0 + 12 is 0x5E2AC.
    EXPECT_EQ(id, 0x5E2A0u + 12);
    EXPECT_TRUE(host::ParseResourceID(nlohmann::json(258), &id));
    EXPECT_EQ(id, 258u);
    // Refused from here on are a plus sign with no offset, a word, and negative values, whether as
    // text, as an offset or as a number. The result is unsigned and could not hold a negative ID.
    EXPECT_FALSE(host::ParseResourceID(nlohmann::json("0x5E2A0 +"), &id));
    EXPECT_FALSE(host::ParseResourceID(nlohmann::json("twelve"), &id));
    EXPECT_FALSE(host::ParseResourceID(nlohmann::json("-5"), &id));
    EXPECT_FALSE(host::ParseResourceID(nlohmann::json("0x5E2A0 + -1"), &id));
    EXPECT_FALSE(host::ParseResourceID(nlohmann::json(-5), &id));
}
