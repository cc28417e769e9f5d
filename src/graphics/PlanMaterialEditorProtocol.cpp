/*
 * Builds the shared protocol object on the first call of Instance and keeps it until the program
 * ends.
 */
#include "graphics/PlanMaterialEditorProtocol.h"

PlanMaterialEditorProtocol& PlanMaterialEditorProtocol::Instance()
{
    static PlanMaterialEditorProtocol instance;
    return instance;
}
