#include "controls/PlanGridAddItemTarget.h"

#include "controls/AddItemDragManager.h"

PlanGridAddItemTarget::PlanGridAddItemTarget()
{
    AddItemDragManager::Instance().Register(this);
}

PlanGridAddItemTarget::~PlanGridAddItemTarget()
{
    AddItemDragManager::Instance().Unregister(this);
}
