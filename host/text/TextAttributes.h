#pragma once
// Host-side reading of attribute objects (host-internal).
#include "text/TextAttrValue.h"

class IPMUnknown;
class AttributeBossList;

namespace host {
namespace text {
// The value an attribute object carries; false for an object of no known class.
bool AttrValueOf(const IPMUnknown* attr, ClassID cls, AttrValue* out);
// Every attribute of the list as one set.
AttrSet ToAttrSet(const AttributeBossList* list);
}  // namespace text
}  // namespace host
