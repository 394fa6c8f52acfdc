// Layout sections of a resource file: read, and faults named by their place.
#include <gtest/gtest.h>

#include <fstream>

#include "HostFixture.h"
#include "application/ResourceFile.h"

namespace {
// The body is one or more sections without the outer braces, put after a fixed plugin section. The
// unnamed stream closes at the end of its statement, so the file is complete before the path is
// handed back.
std::string Write(const std::string& body) {
    std::string path = twtest::MakeTempFolder("layout") + "/Test.json";
    std::ofstream(path) << R"({ "plugin": { "name": "T", "id": "0x7E000" }, )" << body << "}";
    return path;
}

TEST(UiLayoutTest, ReadsPanelsDialogsAndActions) {
    host::PlugInResources res;
    std::string message;
    ASSERT_TRUE(host::ReadPlugInResources(
        Write(R"("panels": [ { "widget": "0x7E000 + 1", "size": [207, 383], "observers": ["0x7E000 + 8"], "children": [
                   { "kind": "group", "id": 5, "enabled": false, "children": [ { "kind": "numberfield", "id": 6, "min": 0, "max": 32767 } ] },
                   { "kind": "listbox", "id": 7, "row": { "children": [ { "kind": "statictext", "id": 8 } ] } } ] } ],
                 "dialogs": [ { "resource": 250, "children": [ { "kind": "button", "id": "0x602" } ] } ],
                 "actions": [ { "id": "0x7E000 + 4", "component": "0x7E000 + 9", "checkable": true } ])"),
        &res, &message))
        << message;
    // Stops the test here if the count is wrong, since the lines below index the first panel.
    ASSERT_EQ(res.fUI.fPanels.size(), 1u);
    const auto& panel = res.fUI.fPanels[0];
    // The owner is not written in the panel; it is the plugin section's ID. IDs written as sums
    // are worked out, so "0x7E000 + 1" reads as 0x7E001.
    EXPECT_EQ(panel.fOwner, 0x7E000u);
    EXPECT_EQ(panel.fWidget, 0x7E001u);
    EXPECT_EQ(panel.fObservers, (std::vector<PMIID>{0x7E008}));
    const auto& group = panel.fChildren[0];
    EXPECT_FALSE(group.fEnabled);
    EXPECT_TRUE(group.fChildren[0].fFormat.fHasMax);
    EXPECT_EQ(group.fChildren[0].fFormat.fMax, 32767);
    // Asserted because the next lines dereference the row.
    ASSERT_TRUE(panel.fChildren[1].fRow);
    EXPECT_EQ(panel.fChildren[1].fRow->fChildren[0].fID, 8u);
    EXPECT_EQ(res.fUI.fDialogs[0].fResource, 250);
    EXPECT_TRUE(res.fUI.fActions[0].fCheckable);
}

// A body holds a single fault, so the message can name just one place.
TEST(UiLayoutTest, FaultsAreNamedByFileAndPlace) {
    struct Case {
        const char* body;
        // Slash-separated keys, with array entries counted from 0. A missing key is named where it
        // would stand, as with the button that has no id.
        const char* where;
    } cases[] = {
        {R"("panels": [ { "widget": 1, "children": [ { "kind": "slider", "id": 2 } ] } ])", "/panels/0/children/0/kind"},
        {R"("panels": [ { "widget": 1, "children": [ { "kind": "button" } ] } ])", "/panels/0/children/0/id"},
        {R"("panels": [ { "widget": 1, "children": [ { "kind": "button", "id": 2, "colour": 1 } ] } ])",
         "/panels/0/children/0/colour"},
        {R"("panels": [ { "widget": 1, "children": [ { "kind": "numberfield", "id": 2, "min": 5, "max": 1 } ] } ])",
         "/panels/0/children/0/min"},
        {R"("panels": [ { "widget": 1, "children": [ { "kind": "dropdown", "id": 2, "items": ["a"], "selected": 3 } ] } ])",
         "/panels/0/children/0/selected"},
        {R"("dialogs": [ { "children": [] } ])", "/dialogs/0/resource"},
        {R"("actions": [ { "id": 4 } ])", "/actions/0/component"},
    };
    for (const Case& c : cases) {
        host::PlugInResources res;
        std::string message;
        std::string path = Write(c.body);
        EXPECT_FALSE(host::ReadPlugInResources(path, &res, &message)) << c.body;
        // The closing colon makes the place match in full, so a message about something deeper
        // inside it would fail.
        EXPECT_NE(message.find(path + ": at " + c.where + ":"), std::string::npos) << message;
    }
}
}  // namespace
