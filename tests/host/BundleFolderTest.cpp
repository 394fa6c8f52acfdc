// Where the plug-in looks for its bundle, from its image path.
#include <gtest/gtest.h>

#include "BundleFolder.h"

// A folder named A or MacOS, in either case tried, is left by two levels: Versions/A leads to
// Tagwise.framework. The whole name must match, so AB stays.
TEST(BundleFolder, MacOSOrAFolderMeansTwoLevelsUp) {
    struct Case {
        const char* image;
        const char* candidate;
    } cases[] = {
        {"/p/Tagwise.framework/Versions/A/Tagwise", "/p/Tagwise.framework"},
        {"/p/Tagwise.framework/Versions/a/Tagwise", "/p/Tagwise.framework"},
        {"/p/Tagwise.bundle/Contents/MacOS/Tagwise", "/p/Tagwise.bundle"},
        {"/p/Tagwise.bundle/Contents/macos/Tagwise", "/p/Tagwise.bundle"},
        {"/p/Tagwise.framework/Tagwise", "/p/Tagwise.framework"},
        {"/p/Versions/AB/Tagwise", "/p/Versions/AB"},
        {"Tagwise", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BundleFolderCandidate(c.image), c.candidate) << c.image;
    // This one ignores names. From /p/Tagwise.framework two levels up is the root; /x has just one
    // level above it, so the result is empty.
    EXPECT_EQ(BundleFolderTwoUp("/p/Tagwise.framework/Tagwise"), "/");
    EXPECT_EQ(BundleFolderTwoUp("/x/Tagwise"), "");
}
