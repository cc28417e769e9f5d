#pragma once

#include "platform/mfc/CDC.h"

class CWnd;

// A window's paint: BeginPaint at construction, EndPaint at destruction.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd = nullptr;
};
