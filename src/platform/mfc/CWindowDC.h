#pragma once

#include "platform/mfc/CDC.h"

class CWnd;

// The whole window, its non-client ring included, in window coordinates (GetWindowDC).
class CWindowDC : public CDC
{
public:
    explicit CWindowDC(CWnd* window);
    ~CWindowDC() override;

protected:
    HWND m_hWnd = nullptr;
};
