#pragma once

#include "platform/mfc/CWnd.h"
#include "platform/win/controls/ToolTipStyles.h"

// A tooltip control object. A tool is a window (id 0: the window itself is the tool and its parent
// is asked for the text) or a rectangle of a window with an id. Its owner relays the mouse messages.
class CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(CWnd* window, LPCSTR text = LPSTR_TEXTCALLBACK, const RECT* rect = nullptr,
                 UINT_PTR id = 0) const;
    void DelTool(CWnd* window, UINT_PTR id = 0) const;
    void UpdateTipText(LPCSTR text, CWnd* window, UINT_PTR id = 0) const;
    void SetToolRect(CWnd* window, UINT_PTR id, const RECT* rect) const;
    void RelayEvent(MSG* msg) const;
    void Activate(BOOL activate) const;
    void SetDelayTime(UINT delay) const;
    void SetDelayTime(DWORD which, int delay) const;
    int GetDelayTime(DWORD which) const;
    int GetToolCount() const;
    void Pop() const;
    int SetMaxTipWidth(int width) const;

private:
    TOOLINFO Info(CWnd* window, UINT_PTR id) const;
};
