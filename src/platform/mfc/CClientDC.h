#pragma once

#include "platform/mfc/CDC.h"

class CWnd;

// The client area of a window outside a paint.
class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

protected:
    HWND m_hWnd = nullptr;
};
