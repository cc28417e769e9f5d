/*
 * Registers two window classes that differ only in their name; one helper fills in the rest, and
 * its callers get the result of AfxRegisterClass unchanged.
 */
#include "views/templates/TemplateFrameWindowClasses.h"

#include "platform/mfc/AfxRegisterClass.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

namespace
{
BOOL RegisterTemplateFrameWindowClass(HINSTANCE instance, const char* name)
{
    // Zero-initialised, so the fields not set below, such as icon, cursor and background brush,
    // stay null.
    WNDCLASS windowClass{};
    windowClass.style = CS_GLOBALCLASS | CS_BYTEALIGNWINDOW | CS_CLASSDC;
    windowClass.lpfnWndProc = ::DefWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = name;
    return AfxRegisterClass(&windowClass);
}
} // namespace

BOOL RegisterProjectTemplateFrameWindowClass(HINSTANCE instance)
{
    return RegisterTemplateFrameWindowClass(instance, "PROJECTTEMPLATEFRAMEWINDOW");
}

BOOL RegisterDutyTemplateFrameWindowClass(HINSTANCE instance)
{
    return RegisterTemplateFrameWindowClass(instance, "DUTYTEMPLATEFRAMEWINDOW");
}
