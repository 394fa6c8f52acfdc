// Lengths in the user's measurement units.
#include <cmath>
#include <limits>

#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/ISession.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"
#include "units/IMeasurementUnitList.h"
#include "units/IUnitOfMeasure.h"
#include "units/IUnitPrefs.h"
#include "units/PreferenceUtils.h"

namespace {
const char* const kFile = "TWTGUtilsUnits";

IMeasurementUnitList* QueryUnitList() {
    return gSession ? static_cast<IMeasurementUnitList*>(gSession->QueryInterface(IID_IMEASUREMENTUNITLIST)) : nullptr;
}

IUnitOfMeasure* QueryMillimeters() {
    InterfacePtr<IMeasurementUnitList> units(QueryUnitList());
    if (!units) return nullptr;
    return units->QueryUnitOfMeasure(static_cast<int16>(units->GetUnitIndex(kMillimetersBoss)));
}
}  // namespace

PMString TWTGUtils::ConvertPointsToUnits(const PMReal& points, int16 horizontal, const IPMUnknown* object) {
    PMString result;
    int32 index = 0;
    {
        InterfacePtr<IUnitPrefs> prefs(QueryPreferences<IUnitPrefs>(object));
        if (prefs) index = horizontal ? prefs->GetHorizontalUnitIndex() : prefs->GetVerticalUnitIndex();
    }
    InterfacePtr<IMeasurementUnitList> units(QueryUnitList());
    if (!units) return result;
    InterfacePtr<IUnitOfMeasure> unit(units->QueryUnitOfMeasure(static_cast<int16>(index)));
    if (!unit) return result;
    // Up to the next thousandth of the unit (toward zero for negative values).
    // A whole thousandth is one within the host's tolerance: a length that
    // went through a turned or scaled matrix carries rounding noise in its
    // last bits, and 108 pt must not read 108.001 pt.
    double v = unit->PointsToUnits(points) * 1000.0;
    double whole = std::trunc(v);
    double up = v > 0 && !PMRealEqual(v, whole) ? whole + 1 : whole;
    // A length out of the 32-bit range (a damaged document) is held at its end.
    int32 n = std::isnan(up) ? 0
              : up >= 2147483647.0 ? std::numeric_limits<int32>::max()
              : up <= -2147483648.0 ? std::numeric_limits<int32>::min()
                                    : static_cast<int32>(up);
    unit->MeasurementToString(PMReal(n / 1000.0), result, kNullString);
    return result;
}

PMReal TWTGUtils::ConvertPointToMillimeters(const PMReal& points) {
    InterfacePtr<IUnitOfMeasure> mm(QueryMillimeters());
    if (!mm) {
        TW_FAIL(kFile);
        return 0;
    }
    return mm->PointsToUnits(points);
}

PMReal TWTGUtils::ConvertMillimetersToPoint(const PMReal& millimeters) {
    InterfacePtr<IUnitOfMeasure> mm(QueryMillimeters());
    if (!mm) {
        TW_FAIL(kFile);
        return 0;
    }
    return mm->UnitsToPoints(millimeters);
}
