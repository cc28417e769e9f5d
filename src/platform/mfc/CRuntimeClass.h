/*
 * Gives framework classes a run-time identity and, for some, creation through that identity. The
 * declaring macros add a static record and a virtual accessor to a class, and the implementing
 * macros define both and point the record at that of the base class, so the records form a chain.
 * The dynamic-creation pair also adds a static factory whose address goes into the record;
 * CSplitterWnd::CreateView makes its panes that way.
 */
#pragma once

class CObject;

// The run-time class record of a framework class: its name, its base, and how to create one.
struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)();

    // A new object of the class for its owner, null when the class cannot be created dynamically.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

// The name is pasted into the member name, so RUNTIME_CLASS(CStatic) becomes
// &CStatic::classInfoCStatic. A class without its own record fails to compile instead of silently
// yielding its base's.
#define RUNTIME_CLASS(theClass) (&theClass::classInfo##theClass)

#define DECLARE_DYNAMIC(theClass)                                                                            \
public:                                                                                                      \
    static const CRuntimeClass classInfo##theClass;                                                          \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(theClass)                                                                          \
    DECLARE_DYNAMIC(theClass)                                                                                \
    static CObject* CreateObject();

// The base record is linked by address alone, so records in different source files do not depend
// on each other's initialization order.
#define IMPLEMENT_RUNTIMECLASS(theClass, baseClass, create)                                                  \
    const CRuntimeClass theClass::classInfo##theClass{#theClass, RUNTIME_CLASS(baseClass), create};          \
    const CRuntimeClass* theClass::GetRuntimeClass() const                                                   \
    {                                                                                                        \
        return RUNTIME_CLASS(theClass);                                                                      \
    }

#define IMPLEMENT_DYNAMIC(theClass, baseClass) IMPLEMENT_RUNTIMECLASS(theClass, baseClass, nullptr)

// The class needs a default constructor, and the caller of the factory owns the new object.
#define IMPLEMENT_DYNCREATE(theClass, baseClass)                                                             \
    CObject* theClass::CreateObject()                                                                        \
    {                                                                                                        \
        return new theClass;                                                                                 \
    }                                                                                                        \
    IMPLEMENT_RUNTIMECLASS(theClass, baseClass, &theClass::CreateObject)
