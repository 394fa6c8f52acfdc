// Undo restores every byte after a dialog's OK: on a labelled document, the
// saved document after Undo is the one before the dialog, and after Redo the
// one after it. One row per dialog that changes the document.
#include <functional>

#include "DialogTestSupport.h"
#include "UndoIdentity.h"
#include "object/UIDList.h"

namespace dialogtest {
namespace {

class DialogUndoIdentity : public DialogFixture {
public:
    void SetUp() override {
        DialogFixture::SetUp();
        fDoc = Open();
        SwitchLabellingOn(fDoc);
    }
    void SelectLabelled() {
        InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(fDoc));
        UIDList items(fDoc->GetDocumentDataBase());
        for (const auto& pair : state->GetLabelMap()) items.Append(pair.Value());
        host::SelectPageItems(fDoc, items);
    }
    IDocument* fDoc = nullptr;
};

struct DialogOK {
    const char* fName;
    std::function<void(DialogUndoIdentity&)> fPrepare;
    std::function<void()> fInDialog;  // what the user does before OK
    std::function<void()> fOpen;
};

const DialogOK kDialogs[] = {
    {"the substring and barcode dialog", [](DialogUndoIdentity&) {},
     [] {
         EXPECT_TRUE(ui::Click(kTWTGSubStringUsePrefixWidgetID));
         EXPECT_TRUE(ui::Type(kTWTGSubStringPrefixWidgetID, "P-"));
         EXPECT_TRUE(ui::Click(kTWTGUseI25BarcodeWidgetID));
     },
     [] { TWTGUtils::InvokeSubStringDialog(); }},
    {"the label style dialog", [](DialogUndoIdentity&) {},
     [] {
         EXPECT_TRUE(ui::Click(kTWTGStyleUseStrokeWidgetID));
         EXPECT_TRUE(ui::Click(kTWTGStyleCenterContentWidgetID));
     },
     [] { TWTGUtils::InvokeStyleDialog(); }},
    {"the comment dialog", [](DialogUndoIdentity& t) { t.SelectLabelled(); },
     [] { EXPECT_TRUE(ui::Type(kTWTGCommentTextWidgetID, "oak")); }, [] { TWTGUtils::InvokeCommentDialog(); }},
};

TEST_F(DialogUndoIdentity, UndoAndRedoOfADialogsOKRestoreTheSavedDocumentByteForByte) {
    for (const DialogOK& d : kDialogs) {
        SCOPED_TRACE(d.fName);
        Restart();
        d.fPrepare(*this);
        twtest::ExpectUndoAndRedoRestoreTheBytes(fDoc, [&] {
            ui::AnswerNextDialog([&](IDialog*) {
                d.fInDialog();
                EXPECT_TRUE(ui::PressOK());
            });
            d.fOpen();
        });
    }
}

}  // namespace
}  // namespace dialogtest
