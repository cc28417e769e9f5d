#pragma once

#include "platform/mfc/CClientDC.h"

// The whole window; this layer keeps no non-client image of its own, so it draws on the client area.
class CWindowDC : public CClientDC
{
public:
    explicit CWindowDC(CWnd* window);
};
