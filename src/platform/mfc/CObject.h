#pragma once

#include "platform/mfc/CRuntimeClass.h"

// The root of the framework classes: run-time class information for IsKindOf and dynamic creation.
class CObject
{
public:
    virtual ~CObject() = default;
    static const CRuntimeClass classInfoCObject;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    CObject() = default;
};
