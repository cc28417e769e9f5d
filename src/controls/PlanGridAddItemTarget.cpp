/*
 * Ties registration to object lifetime, so the registry holds no pointer to a destroyed target.
 */
#include "controls/PlanGridAddItemTarget.h"

#include "controls/AddItemTargetRegistry.h"

PlanGridAddItemTarget::PlanGridAddItemTarget()
{
    AddItemTargetRegistry::Instance().Register(this);
}

PlanGridAddItemTarget::~PlanGridAddItemTarget()
{
    AddItemTargetRegistry::Instance().Unregister(this);
}
