#include "platform/mfc/CWindowDC.h"

CWindowDC::CWindowDC(CWnd* window) : CClientDC(window) {}
