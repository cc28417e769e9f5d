#pragma once

#include "platform/mfc/CView.h"

#include <string>

// A view whose window is a control of a given window class: the control draws itself, the view adds
// the document side.
class CCtrlView : public CView
{
    DECLARE_DYNAMIC(CCtrlView)
public:
    CCtrlView(LPCSTR className, DWORD defaultStyle);
    // Replaces the class by the control's and adds its default style.
    BOOL PreCreateWindow(CREATESTRUCT& create) override;

protected:
    // The control paints itself.
    void OnPaint();
    DECLARE_MESSAGE_MAP()

    std::string m_strClass;
    DWORD m_dwDefaultStyle;
};
