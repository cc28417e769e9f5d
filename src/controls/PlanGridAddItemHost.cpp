/*
 * Starts an add-item drag with a fresh record, so nothing remains from the previous drag.
 */
#include "controls/PlanGridAddItemHost.h"

#include "controls/AddItemTargetRegistry.h"

int PlanGridAddItemHost::StartAddItem(HWND window, int kind, LPARAM object)
{
    addItem = AddItemRecord{};
    addItem.kind = kind;
    addItem.payload = object;
    return AddItemTargetRegistry::Instance().RunDrag(*this, window);
}
