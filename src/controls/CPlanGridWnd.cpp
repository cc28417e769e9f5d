/*
 * Makes a grid window by naming one class and getting another: CreateInParent passes the template
 * class, and PreCreateWindow, which the framework calls during creation, puts the grid class in
 * its place. Messages try the grid's entries before those of CWnd.
 */
#include "controls/CPlanGridWnd.h"

#include "platform/mfc/AfxRegisterClass.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

namespace
{
const char* const projectTemplateWindowClass = "PROJECTTEMPLATEWINDOW";
} // namespace

BOOL CPlanGridWnd::PreCreateWindow(CREATESTRUCT& create)
{
    create.lpszClass = "PLANGRID";
    return CWnd::PreCreateWindow(create);
}

BOOL CPlanGridWnd::CreateInParent(CWnd* parent)
{
    if (!CreateEx(WS_EX_CLIENTEDGE, projectTemplateWindowClass, "", WS_CHILD | WS_CLIPSIBLINGS,
                  RECT{0, 0, 0, 0}, parent, controlId))
        return FALSE;
    // The window was created without WS_VISIBLE, so InitGrid works on it unseen and it appears
    // already set up.
    InitGrid();
    ShowWindow(SW_SHOW);
    return TRUE;
}

const MessageMap* CPlanGridWnd::GetThisMessageMap()
{
    static const MessageMap map{&CWnd::GetThisMessageMap, GridMessageEntries()};
    return &map;
}

const MessageMap* CPlanGridWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL RegisterProjectTemplateWindowClass()
{
    WNDCLASS windowClass{};
    windowClass.style = CS_GLOBALCLASS | CS_BYTEALIGNWINDOW | CS_CLASSDC;
    // The fields left zero give the class no cursor, icon or background brush.
    windowClass.lpfnWndProc = ::DefWindowProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.lpszClassName = projectTemplateWindowClass;
    return AfxRegisterClass(&windowClass);
}
