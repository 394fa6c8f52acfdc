/*
 * Registers TWTGLabelInfoCmdData with the object model under kTWTGLabelInfoCmdDataImpl.
 */
#include "TWTGLabelInfoCmdData.h"

#include "object/Factory.h"

CREATE_PMINTERFACE(TWTGLabelInfoCmdData, kTWTGLabelInfoCmdDataImpl);
