/*
 * Registers TWTGLabel with the object model under kTWTGLabelImpl.
 */
#include "TWTGLabel.h"

#include "object/Factory.h"

CREATE_PMINTERFACE(TWTGLabel, kTWTGLabelImpl);
