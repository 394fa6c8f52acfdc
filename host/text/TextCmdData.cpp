// The data of the host's text commands.
#include "text/ITextCmdData.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"

namespace {
class TextCmdDataImpl : public CPMUnknown<ITextCmdData> {
public:
    explicit TextCmdDataImpl(IPMUnknown* boss) : CPMUnknown<ITextCmdData>(boss) {}
    // Stores the range unchecked; the commands and the story decide whether it is valid.
    void Set(const UIDRef& story, int32 start, int32 length) override {
        fStory = story;
        fStart = start;
        fLength = length;
    }
    UIDRef GetStory() const override { return fStory; }
    int32 GetStart() const override { return fStart; }
    int32 GetLength() const override { return fLength; }
    void SetText(const WideStringConstPtr& text) override { fText = text; }
    WideStringConstPtr GetText() const override { return fText; }
    // Sets the kind along with the style, so it overwrites an earlier SetKind, and a later SetKind
    // overwrites this one.
    void SetStyle(UID style, PMIID kind, bool16 f1, bool16 f2, bool16 f3) override {
        fStyle = style;
        fKind = kind;
        fFlags[0] = f1;
        fFlags[1] = f2;
        fFlags[2] = f3;
    }
    UID GetStyle() const override { return fStyle; }
    PMIID GetKind() const override { return fKind; }
    // An index outside 0 to 2 answers false instead of reading past the array.
    bool16 GetFlag(int32 i) const override { return i >= 0 && i < 3 ? fFlags[i] : bool16(kFalse); }
    void SetKind(PMIID kind) override { fKind = kind; }

private:
    UIDRef fStory;
    int32 fStart = 0;
    int32 fLength = 0;
    // Null until SetText is called, and InsertTextCmd fails on null.
    WideStringConstPtr fText;
    UID fStyle = kInvalidUID;
    // Without a kind the data means character attributes, so ApplyTextStyleCmd then expects a
    // character style.
    PMIID fKind = IID_ICHARATTRIBUTES;
    bool16 fFlags[3] = {kFalse, kFalse, kFalse};
};
CREATE_PMINTERFACE(TextCmdDataImpl, kTextCmdDataImpl);
}  // namespace
