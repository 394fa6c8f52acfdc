// temporary: removed function by function as the real ones land.
// Framer (label frame, placement, styling, layer) and observer (data-version
// migration): when your real function lands in your own file, delete its stub
// here in the same commit; delete this file when it is empty.
#include "TWTGTagwise.h"

// ---- Data-version migration ----
int32 TWTGTagwise::MigrateDataVersion(ITWTGPrefs*, ITWTGDocPrefs*) { return 0; }

// ---- Label frame and colours ----
ErrorCode TWTGTagwise::CreateFrame(IDataBase*, const UID&, const PMPoint&, const PMPoint&, UIDRef&, UIDRef&) { return 1; }
ErrorCode TWTGTagwise::lockPosition(const UIDRef&) { return 1; }
ErrorCode TWTGTagwise::drawBorder(const UIDRef&, int16) { return 1; }
ErrorCode TWTGTagwise::setInsets(const UIDRef&) { return 1; }
ErrorCode TWTGTagwise::fillFrame(const UIDRef&) { return 1; }
void TWTGTagwise::setLabel(const UIDRef&) {}
UID TWTGTagwise::CreateColor(TWTGLabelStyle) { return kInvalidUID; }
UID TWTGTagwise::CreateColor(int16, int16) { return kInvalidUID; }

// ---- Label size and placement ----
PMPoint TWTGTagwise::FitBox(const UIDRef&, const UIDRef&) { return PMPoint(2000, 2000); }
ErrorCode TWTGTagwise::resizeAndPlace(IGeometry*, ITWTGLabelInfo*, const UIDRef&, PMPoint) { return 1; }
PMPoint TWTGTagwise::CalcDisplaceVector(PMRect, PMRect) { return PMPoint(0, 0); }
void TWTGTagwise::MoveInside(PMRect&, const PMRect&) {}
PMRect TWTGTagwise::CalcLabelRect(int16, const PMPoint&, const PMPoint&, const PMPoint&, const PMPoint&,
                                  const PMPoint&, const PMReal&, const PMReal&, const PMReal&) { return PMRect(); }

// ---- Label text styling ----
void TWTGTagwise::applyFontsAndStyles(ITextModel*, K2Vector<PMString>, K2Vector<PMString>) {}
ErrorCode TWTGTagwise::setDefaults(ITextModel*, int32, int32, int16) { return 1; }
ErrorCode TWTGTagwise::applyFont(ITextModel*, int32, int32, TWTGLabelStyle, int16) { return 1; }
ErrorCode TWTGTagwise::applyCharStyle(ITextModel*, int32, int32, PMString, int16) { return 1; }
ErrorCode TWTGTagwise::applyParaStyle(ITextModel*, int32, int32, PMString, int16) { return 1; }
ErrorCode TWTGTagwise::allignCenter(ITextModel*, int32, int32, int16) { return 1; }
IPMFont* TWTGTagwise::QueryFirstFont(const PMString&, const PMString&) { return nullptr; }

// ---- Label layer ----
ErrorCode TWTGTagwise::CreateNewLayer() { return 1; }
ErrorCode TWTGTagwise::RemoveLayer() { return 1; }
ErrorCode TWTGTagwise::DeletePageItem(const UIDRef&) { return 1; }
void TWTGTagwise::LockTagwiseLayer(IDocument*, int16) {}
void TWTGTagwise::UnlockTagwiseLayer(IDocument*, int16) {}
bool16 TWTGTagwise::IsTagwiseLayerLocked(IDocument*) { return kFalse; }
