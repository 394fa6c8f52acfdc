// Styling the lines of a label: each line's own style (the default style,
// its own font, a character or a paragraph style), centring, and finding
// an installed face of a font family.
#include "TWTGTagwise.h"

#include "ITWTGPrefs.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/ISession.h"
#include "application/IWorkspace.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/ICommand.h"
#include "document/IDocument.h"
#include "fonts/IFontFamily.h"
#include "fonts/IFontGroup.h"
#include "fonts/IFontMgr.h"
#include "fonts/IPMFont.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "text/AttributeBossList.h"
#include "text/IDocFontList.h"
#include "text/IStyleNameTable.h"
#include "text/ITextAttrAlign.h"
#include "text/ITextAttrFontStyle.h"
#include "text/ITextAttrInt16.h"
#include "text/ITextAttrRealNumber.h"
#include "text/ITextAttrUID.h"
#include "text/ITextAttrUtils.h"
#include "text/ITextModel.h"
#include "text/ITextModelCmds.h"

namespace {
// Formats the text of a label line by line. applyFontsAndStyles looks up each line's style by its
// key, has setDefaults put the root styles on the line, then lays a font, a character style or a
// paragraph style over them. These steps turn position, length and firstLine into a text range
// through RangeOfLine, so they agree on which characters belong to a line. applyFont looks for its
// face with QueryFirstFont and changes the text with one command, while both named styles go
// through applyNamedStyle. Centring is a separate call on a range its caller gives.
const char* const kFile = "TWTGTagwiseStyling";
// Script argument of the font manager's face query.
constexpr int32 kFontScript = 45875;
// The point size a line gets when its style's size is not positive.
constexpr double kFallbackPointSize = 12.0;

// The text range of one line: its content and the paragraph end after it,
// never the return before it (which every line but the first begins with).
struct LineRange {
    // Index in the story of the first character after any leading return.
    int32 fStart;
    // Counts the paragraph end, so it is 1 even for an empty line.
    int32 fLength;
};
// A later line's length already counts its leading return, so moving the start past that return
// leaves room for the paragraph end; the first line has no return and needs one more. With the
// lines "AB" and return plus "CD", the first (position 0, length 2) gives start 0 and length 3,
// and the second (position 2, length 3) gives start 3 and length 3: C, D and the paragraph end.
LineRange RangeOfLine(int32 position, int32 length, int16 firstLine) {
    return firstLine ? LineRange{position, length + 1} : LineRange{position + 1, length};
}

// Processes a command a factory made, when it made one.
void ProcessMade(ICommand* made) {
    // Takes over the factory's reference, so the command is released when this returns.
    InterfacePtr<ICommand> cmd(made);
    // A failure stays in the global error code, where the run stops.
    if (cmd) (void)CmdUtils::ProcessCommand(cmd);
}

// Applies the style over the range when it names one and the story has text.
void ApplyStyle(ITextModel* story, ITextModelCmds* cmds, const LineRange& range, UID style, PMIID kind,
                bool16 rootStyle) {
    // An invalid UID is no error here: the line keeps what it has, and the callers still report
    // success.
    if (style == kInvalidUID || story->TotalLength() <= 0) return;
    if (rootStyle)
        ProcessMade(cmds->ApplyStyleCmd(range.fStart, range.fLength, style, kind, kTrue, kFalse, kFalse));
    else
        ProcessMade(cmds->ApplyStyleCmd(range.fStart, range.fLength, style, kind, kFalse, kFalse, kTrue));
}

// Creates an attribute object and lets `fill` set its value; nil when it cannot be made.
template <typename T, typename Fill>
bool AddAttribute(AttributeBossList* list, ClassID cls, Fill fill) {
    InterfacePtr<T> attr(CreateObject2<T>(cls));
    // Nothing has been added to the list at this point; both callers then give up their whole
    // command.
    if (!attr) return false;
    // The value goes in before the list receives the object.
    fill(attr.get());
    list->ApplyAttribute(attr, kInvalidClass);
    return true;
}
}  // namespace

// Lines and keys run in parallel by index, and a line beyond the last key is looked up with an
// empty one. The error codes of the steps are not examined here, so a line that fails does not
// keep the later ones from being styled.
void TWTGTagwise::applyFontsAndStyles(ITextModel* story, K2Vector<PMString> lines, K2Vector<PMString> keys) {
    // The labeller's own document supplies any missing default, never the front one.
    const TWTGLabelStyle defaultStyle = TWTGUtils::getDefaultStyle(fLabelStyles, 0, fDocument);
    // Index in the story where the line's string begins, which for every line but the first is its
    // return.
    int32 position = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int16 firstLine = i == 0 ? 1 : 0;
        const int32 length = lines[i].CharCount();
        const PMString key = i < keys.size() ? keys[i] : PMString();
        const TWTGLabelStyle style = TWTGUtils::getLabelStyle(fLabelStyles, key, fDocument);
        switch (style.fKind) {
            case kUseDefaultStyle:
                // Each known kind starts from the root styles, because applyFont sets just four
                // attributes and a named style may be missing from the document; without this step
                // the line would keep whatever else it carried before.
                setDefaults(story, position, length, firstLine);
                applyFont(story, position, length, defaultStyle, firstLine);
                break;
            case kUseOwnFont:
                setDefaults(story, position, length, firstLine);
                applyFont(story, position, length, style, firstLine);
                break;
            case kUseCharStyle:
                setDefaults(story, position, length, firstLine);
                applyCharStyle(story, position, length, style.getCharStyle(), firstLine);
                break;
            case kUseParaStyle:
                setDefaults(story, position, length, firstLine);
                applyParaStyle(story, position, length, style.getParaStyle(), firstLine);
                break;
            default:
                break;
        }
        // Advances for an unknown kind as well, or the ranges of all later lines would be off.
        // Strings of 2, 3 and 4 characters begin at 0, 2 and 5.
        position += length;
    }
}

// Puts the root paragraph style and then the root character style on the line. A missing paragraph
// table is traced but does not hold back the character style; a missing character table returns
// kFailure, by which time the paragraph style may already be on the text.
ErrorCode TWTGTagwise::setDefaults(ITextModel* story, int32 position, int32 length, int16 firstLine) {
    const LineRange range = RangeOfLine(position, length, firstLine);
    // Without a document the null reference gives a nil workspace, which the check below catches.
    InterfacePtr<IWorkspace> workspace(fDocument ? fDocument->GetDocWorkSpace() : UIDRef::gNull, UseDefaultIID());
    if (!workspace || !story) {
        TW_FAIL(kFile);
        return kFailure;
    }
    InterfacePtr<ITextModelCmds> cmds(story, UseDefaultIID());
    if (!cmds) {
        TW_FAIL(kFile);
        return kFailure;
    }
    InterfacePtr<IStyleNameTable> paraStyles(workspace, IID_IPARASTYLENAMETABLE);
    if (paraStyles)
        ApplyStyle(story, cmds, range, paraStyles->GetRootStyleUID(), IID_IPARAATTRIBUTES, kTrue);
    else
        TW_FAIL(kFile);
    InterfacePtr<IStyleNameTable> charStyles(workspace, IID_ICHARSTYLENAMETABLE);
    if (!charStyles) {
        TW_FAIL(kFile);
        return kFailure;
    }
    ApplyStyle(story, cmds, range, charStyles->GetRootStyleUID(), IID_ICHARATTRIBUTES, kTrue);
    return kSuccess;
}

// The table and the attribute kind passed on must belong together: a UID found among the character
// styles is applied to character attributes.
ErrorCode TWTGTagwise::applyCharStyle(ITextModel* story, int32 position, int32 length, PMString styleName,
                                      int16 firstLine) {
    return applyNamedStyle(story, position, length, styleName, firstLine, IID_ICHARSTYLENAMETABLE,
                           IID_ICHARATTRIBUTES);
}

ErrorCode TWTGTagwise::applyParaStyle(ITextModel* story, int32 position, int32 length, PMString styleName,
                                      int16 firstLine) {
    return applyNamedStyle(story, position, length, styleName, firstLine, IID_IPARASTYLENAMETABLE,
                           IID_IPARAATTRIBUTES);
}

// Looks the name up in the given table and applies the UID it finds as the given kind. An unknown
// name still returns kSuccess, so the result does not tell whether a style was applied.
ErrorCode TWTGTagwise::applyNamedStyle(ITextModel* story, int32 position, int32 length, const PMString& styleName,
                                       int16 firstLine, PMIID table, PMIID kind) {
    const LineRange range = RangeOfLine(position, length, firstLine);
    InterfacePtr<IWorkspace> workspace(fDocument ? fDocument->GetDocWorkSpace() : UIDRef::gNull, UseDefaultIID());
    InterfacePtr<IStyleNameTable> styles(workspace, table);
    if (!workspace || !styles || !story) {
        TW_FAIL(kFile);
        return kFailure;
    }
    const UID style = styles->FindByName(styleName);
    InterfacePtr<ITextModelCmds> cmds(story, UseDefaultIID());
    if (!cmds) {
        TW_FAIL(kFile);
        return kFailure;
    }
    // A name the document lacks leaves the root styles of setDefaults.
    ApplyStyle(story, cmds, range, style, kind, kFalse);
    return kSuccess;
}

// Gathers font, face name, point size and colour in the attribute list of one command and
// processes it at the very end, so a failure on the way leaves the line with the formatting it had
// and never with part of the style.
ErrorCode TWTGTagwise::applyFont(ITextModel* story, int32 position, int32 length, TWTGLabelStyle style,
                                 int16 firstLine) {
    const LineRange range = RangeOfLine(position, length, firstLine);
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    if (!prefs) {
        TW_FAIL(kFile);
        return kFailure;
    }
    InterfacePtr<ITextAttrUtils> attrUtils(QueryUtils<ITextAttrUtils>());
    // Nil as well when the utility interface is missing, so the check below covers both cases.
    InterfacePtr<ICommand> cmd(
        attrUtils ? attrUtils->BuildApplyTextAttrCmd(story, range.fStart, range.fLength, nullptr, IID_ICHARATTRIBUTES)
                  : nullptr);
    if (!cmd) {
        TW_FAIL(kFile);
        return kFailure;
    }
    // The list is an interface of the command itself: what is added to it is what ProcessCommand
    // applies.
    InterfacePtr<AttributeBossList> attrs(cmd, IID_ICHARATTRIBUTES);
    if (!attrs) {
        TW_FAIL(kFile);
        return kFailure;
    }
    InterfacePtr<IWorkspace> workspace(fDocument ? fDocument->GetDocWorkSpace() : UIDRef::gNull, UseDefaultIID());
    InterfacePtr<IDocFontList> fontList(workspace, UseDefaultIID());
    if (!fontList) {
        TW_FAIL(kFile);
        return kFailure;
    }
    // A family without the wanted face is still used by its name.
    UID fontUID = kInvalidUID;
    {
        InterfacePtr<IPMFont> font(QueryFirstFont(style.getFontFamily(), style.getFontStyle()));
        fontUID = font ? fontList->GetFontUID(font, kTrue) : fontList->GetFontFamilyUID(style.getFontFamily(), kTrue);
    }
    // A size of 0 or -3 becomes 12, while 7.5 stays 7.5.
    const PMReal pointSize = style.fSize > 0 ? style.fSize : PMReal(kFallbackPointSize);

    // The chain stops at the first attribute that cannot be made, so CreateColor is called only
    // after the other three are in the list.
    const bool made =
        AddAttribute<ITextAttrUID>(attrs, kTextAttrFontUIDBoss, [&](ITextAttrUID* a) { a->Set(fontUID); }) &&
        AddAttribute<ITextAttrFontStyle>(attrs, kTextAttrFontStyleBoss,
                                         [&](ITextAttrFontStyle* a) { a->SetFontStyleName(style.getFontStyle(), kTrue); }) &&
        AddAttribute<ITextAttrRealNumber>(attrs, kTextAttrPointSizeBoss,
                                          [&](ITextAttrRealNumber* a) { a->Set(pointSize); }) &&
        AddAttribute<ITextAttrUID>(attrs, kTextAttrColorBoss, [&](ITextAttrUID* a) { a->Set(CreateColor(style)); });
    if (!made) {
        TW_FAIL(kFile);
        return kFailure;
    }
    return CmdUtils::ProcessCommand(cmd);
}

// Uses start and length as given, without RangeOfLine, so the caller must already have stepped
// past a leading return. The last argument is ignored.
ErrorCode TWTGTagwise::allignCenter(ITextModel* story, int32 start, int32 length, int16 /*flag*/) {
    InterfacePtr<ITWTGPrefs> prefs(TWTGUtils::QueryPrefs(fDocument));
    if (!prefs) {
        TW_FAIL(kFile);
        return kFailure;
    }
    InterfacePtr<ITextAttrUtils> attrUtils(QueryUtils<ITextAttrUtils>());
    InterfacePtr<ICommand> cmd(
        attrUtils ? attrUtils->BuildApplyTextAttrCmd(story, start, length, nullptr, IID_IPARAATTRIBUTES) : nullptr);
    if (!cmd) {
        TW_FAIL(kFile);
        return kFailure;
    }
    InterfacePtr<AttributeBossList> attrs(cmd, IID_ICHARATTRIBUTES);
    if (!attrs) {
        TW_FAIL(kFile);
        return kFailure;
    }
    const bool made =
        AddAttribute<ITextAttrInt16>(attrs, kTextAttrParaOptionBoss, [](ITextAttrInt16* a) { a->Set(0); }) &&
        AddAttribute<ITextAttrAlign>(attrs, kTextAttrAlignmentBoss,
                                     [](ITextAttrAlign* a) { a->Set(ITextAttrAlign::kCenter); });
    // The command is released unprocessed, so the paragraphs keep their alignment.
    if (!made) {
        TW_FAIL(kFile);
        return kFailure;
    }
    return CmdUtils::ProcessCommand(cmd);
}

// Goes through the families of the group in order and the faces of each by index, and returns the
// first face whose name equals the style, or nil when none does. The caller owns the returned
// reference and has to release it, as applyFont does through InterfacePtr.
IPMFont* TWTGTagwise::QueryFirstFont(const PMString& family, const PMString& style) {
    InterfacePtr<IFontMgr> fonts(gSession ? static_cast<IFontMgr*>(gSession->QueryInterface(IID_IFONTMGR)) : nullptr);
    if (!fonts) {
        TW_FAIL(kFile);
        return nullptr;
    }
    InterfacePtr<IFontGroup> group(fonts->QueryFontGroup(family));
    if (!group) {
        TW_FAIL(kFile);
        return nullptr;
    }
    for (FontFamilyID id : group->GetFontFamilyIDs()) {
        InterfacePtr<IFontFamily> fontFamily(fonts->QueryFontFamilyByID(id));
        // Ends the whole search, unlike a face that cannot be opened, which is just passed over.
        if (!fontFamily) {
            TW_FAIL(kFile);
            return nullptr;
        }
        for (int32 i = 0; i < fontFamily->GetNumFaces(); ++i) {
            InterfacePtr<IPMFont> face(fonts->QueryFont(fontFamily, i, 0, kFontScript, 0));
            if (!face) continue;
            PMString faceName = face->GetFaceName();
            // Marks the name as literal text, not a key to be translated, before it is compared.
            faceName.SetTranslatable(kFalse);
            // The local pointer drops its reference on leaving the scope, so the font is queried
            // once more for a reference the caller can keep.
            if (faceName == style) return fonts->QueryFont(fontFamily, i, 0, kFontScript, 0);
        }
    }
    return nullptr;
}
