// temporary: removed function by function as the real ones land.
// Framer (label frame, placement, styling, layer) and observer (data-version
// migration): when your real function lands in your own file, delete its stub
// here in the same commit; delete this file when it is empty.
#include "TWTGTagwise.h"

// ---- Data-version migration ----
int32 TWTGTagwise::MigrateDataVersion(ITWTGPrefs*, ITWTGDocPrefs*) { return 0; }
