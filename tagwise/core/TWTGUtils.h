#pragma once
// Static services shared by every part of the plug-in. No instances, no
// state. Functions that return an interface or a command return it
// referenced; the caller releases it.
#include <cstddef>
#include "base/K2Vector.h"
#include "base/PMReal.h"
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "object/UIDRef.h"
#include "files/IDFile.h"
#include "graphics/IStandOff.h"
#include "TWTGLabelStyle.h"

class ICommand;
class IControlView;
class IDataBase;
class IDocument;
class ITWTGDocPrefs;
class ITWTGPrefs;

class TWTGUtils {
public:
    // Preference lookup. Nil stands for the session. An object that carries
    // the interface answers itself; the session gives the session
    // workspace's, a document its workspace's.
    static ITWTGPrefs* QueryPrefs(const IPMUnknown* object);
    static ITWTGDocPrefs* QueryDocPrefs(const IPMUnknown* object);

    // Command factories: created, aimed at their target, not processed and
    // with their change record untouched; nil when the target is unusable.
    // A nil document means the application preferences.
    static ICommand* CreateSetPrefsCmd(IDocument* document);
    static ICommand* CreateSetPrefsCmd(const IPMUnknown* object);
    static ICommand* CreateSetPrefsCmd(std::nullptr_t) { return CreateSetPrefsCmd(static_cast<IDocument*>(nullptr)); }
    static ICommand* CreateSetDocPrefsCmd(ITWTGDocPrefs* docPrefs);
    static ICommand* CreateSetPageitemLabelInfoCmd(const UIDRef& pageItem);

    // A modal alert with the message and one OK button.
    static void InformationDialog(PMString message);

    // The plug-in's modal dialogs, each made anew from its layout; they
    // return once the dialog has closed, or at once when it cannot be made.
    static void InvokeStyleDialog();
    static void InvokeSubStringDialog();
    static void InvokeCommentDialog();
    // 1 when the user confirmed the report columns with OK, else 0.
    static bool16 InvokeRapportDialog();
    // The administration plug-in's about dialog with this plug-in's text and title.
    static void InvokeAboutDialog();
    // The widget of that ID in one row of a list box, not referenced; nil
    // for a nil list box, a row outside the list or a missing widget.
    static IControlView* GetCellWidget(IControlView* listBox, int32 row, const WidgetID& widget);

    // Label line keys and styles.
    // Completes a key list: the default-style key in front when missing, every
    // other missing key appended in the fixed order.
    static void getDefaultLabelStrings(K2Vector<PMString>* keys);
    // The style of the line with that key, else the default style.
    static TWTGLabelStyle getLabelStyle(K2Vector<TWTGLabelStyle> styles, PMString key);
    // The list's default-style entry, else one built from the front
    // document's preferences (the substring font when barcode is non-zero),
    // with an installed font.
    static TWTGLabelStyle getDefaultStyle(K2Vector<TWTGLabelStyle> styles, int16 barcode);
    // The same two, building a missing default style from that document's
    // preferences (nil: the application preferences) instead of the front document's.
    static TWTGLabelStyle getLabelStyle(K2Vector<TWTGLabelStyle> styles, PMString key, IDocument* document);
    static TWTGLabelStyle getDefaultStyle(K2Vector<TWTGLabelStyle> styles, int16 barcode, IDocument* document);
    static PMString getDefaultFontFamily();
    static PMString getDefaultFontStyle(PMString family);

    // Units and text.
    // A length in points as text in the object's ruler unit (horizontal when
    // non-zero), rounded up to thousandths of the unit.
    static PMString ConvertPointsToUnits(const PMReal& points, int16 horizontal, const IPMUnknown* object);
    static PMReal ConvertPointToMillimeters(const PMReal& points);
    static PMReal ConvertMillimetersToPoint(const PMReal& millimeters);
    // Line feeds, and carriage returns unless kept, become blanks.
    static PMString RemoveCRLF(const PMString& text, int16 keepCR);
    static PMString RemoveTrailingCRLF(const PMString& text);
    static PMString GetFileName(IDocument* document);
    // A substring that never fails (empty outside the text), not translatable.
    static PMString GetSubstringSafe(PMString text, int32 position, int32 count);
    static PMString convertFromInternalStyleName(PMString styleName);

    // Substring of a file name by the substring settings, and its text in the
    // Interleaved 2 of 5 barcode font. Both leave the text as it was and
    // answer 0 when they refuse.
    static bool16 getSubString(ITWTGPrefs* prefs, PMString& text);
    // Smallest position of any of the delimiter characters, -1 when none (start is not used).
    static int32 getFirstIndexOfDelimeters(PMString text, PMString delimiters, int32 start = 0);
    static bool16 getBarcodeEncodedString(PMString digits, PMString& output);
    // Whether the text is a number as Numbers only and the barcodes take it:
    // one or more of the ASCII digits 0 to 9 and nothing else, of any length
    // (a barcode's digits go far beyond what 32 bits hold).
    static bool16 IsDigitString(const PMString& text);

    // Placing a graphic inline. CreateImageFrame imports the file as a new
    // frame (frame is set at once), embeds the graphic and deletes the file;
    // 1 when no frame came of it or the link state stops it, else 0.
    static int32 CreateImageFrame(IDataBase* db, UIDRef& frame, IDFile file);
    // The new frame holding the file's graphic, or UIDRef::gNull.
    static UIDRef PlaceFileInFrame(const IDFile& file, IDataBase* db);
    // Inserts U+FFFC at the position and anchors the item there.
    static ErrorCode ChangeToInline(const UIDRef& story, const int32& position, const UIDRef& item);
    static ErrorCode ChangeTextWrapMode(const UIDRef& item, IStandOff::mode mode);

    // The report of the front document's linked images (implemented beside
    // the report generator, in labelling/). generateRapport asks
    // for the report columns, then for the file, and writes the report there;
    // the second form starts after the columns were asked for and goes on only
    // when they were confirmed. A file that cannot be written is named in an
    // alert and left as it was.
    static void generateRapport();
    static void generateRapport(bool16 columnsConfirmed);
    // The report text of the front document, empty without one.
    static PMString collectDataFromLabels();
    // The name the save dialog proposes: the document's name without its
    // extension, plus ".txt"; empty without a document.
    static PMString getRapportFileName(IDocument* document);
    // Writes the whole text, UTF-8 encoded, to the file; false, the file left
    // as it was, when it cannot be written.
    static bool16 writeRapportFile(const IDFile& file, const PMString& text);
};
