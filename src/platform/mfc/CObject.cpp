/*
 * Answers IsKindOf from the virtual GetRuntimeClass, so the class an override reports is the one
 * tested.
 */
#include "platform/mfc/CObject.h"

const CRuntimeClass CObject::classInfoCObject{"CObject", nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classInfoCObject;
}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
