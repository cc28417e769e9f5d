#pragma once

#include "platform/mfc/CWnd.h"
#include "platform/win/windows/WinStyles.h"

// Bar styles, kept by the bar beside its window styles.
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
inline constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_FLOAT_MULTI = 0x0040;
inline constexpr DWORD CBRS_BORDER_3D = 0x0080;
inline constexpr DWORD CBRS_HIDE_INPLACE = 0x0008;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
inline constexpr DWORD CBRS_SIZE_FIXED = 0x0002;
inline constexpr DWORD CBRS_FLOATING = 0x0001;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr DWORD CBRS_NOALIGN = 0x00000000;
inline constexpr DWORD CBRS_ALL = 0x0040FFFF;

// A bar along an edge of its frame (tool bar, status bar). Bars sit at the top or the bottom of the
// frame's client area in creation order; docking elsewhere and floating are not offered. The bar hands
// the commands and notifications of its controls to its owner, and updates its items from the owner's
// command state in idle time.
class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style);
    // The bar's height (horizontal bars stretch across the frame).
    virtual SIZE CalcFixedLayout(BOOL stretch, BOOL horizontal);
    // Updates the bar's items from the target's update handlers.
    virtual void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) = 0;
    void EnableDocking(DWORD) {}

protected:
    CControlBar() = default;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Registers the bar's window class and creates the bar as a child of the parent.
    BOOL CreateBar(CWnd* parent, DWORD style, UINT id);
    void PostNcDestroy() override {}
    // Fills the bar's non-client area (its window rectangle outside the client rectangle) with the face
    // colour.
    void EraseNonClient();

    DWORD m_dwStyle = 0;
    int m_cxLeftBorder = 2;
    int m_cxRightBorder = 2;
    int m_cyTopBorder = 2;
    int m_cyBottomBorder = 2;
};
