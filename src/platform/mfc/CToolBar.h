#pragma once

#include "platform/mfc/CControlBar.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/gdi/ImageList.h"
#include "platform/win/messages/WinMessages.h"

#include <map>
#include <string>
#include <vector>

inline constexpr UINT TBBS_BUTTON = 0x0000;
inline constexpr UINT TBBS_SEPARATOR = 0x0001;
inline constexpr UINT TBBS_CHECKBOX = 0x0002;
inline constexpr UINT TBBS_GROUP = 0x0004;
inline constexpr UINT TBBS_CHECKGROUP = TBBS_GROUP | TBBS_CHECKBOX;
inline constexpr UINT TBBS_CHECKED = 0x00010000;
inline constexpr UINT TBBS_PRESSED = 0x00020000;
inline constexpr UINT TBBS_DISABLED = 0x00040000;
inline constexpr UINT TBBS_HIDDEN = 0x00080000;
inline constexpr UINT TBBS_INDETERMINATE = 0x00100000;
inline constexpr UINT TBBS_WRAPPED = 0x00200000;

// The tool-bar control's messages for its sizes (lParam MAKELONG(width, height)) and its image list
// (which the bar does not own).
inline constexpr UINT TB_SETBUTTONSIZE = WM_USER + 31;
inline constexpr UINT TB_SETBITMAPSIZE = WM_USER + 32;
inline constexpr UINT TB_SETIMAGELIST = WM_USER + 48;
inline constexpr UINT TB_GETIMAGELIST = WM_USER + 49;

// A row of buttons with images from one bitmap strip, and separators (whose image field is their width,
// so a control can be placed over a wide one). A click sends the button's command to the owner; with
// CBRS_TOOLTIPS the button shows its tip (the part of its string after '\n'), with CBRS_FLYBY the frame's
// status bar shows its prompt while the mouse is over it. The buttons follow the owner's command state.
class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    // The buttons of the tool bar resource and the bitmap of the same number.
    BOOL LoadToolBar(UINT id);
    BOOL LoadBitmap(UINT id);
    // Buttons for the commands in order (ID_SEPARATOR for a separator); images are numbered in order.
    BOOL SetButtons(const UINT* ids, int count);
    // Once the bar's window exists the sizes go to it as TB_SETBITMAPSIZE and TB_SETBUTTONSIZE.
    void SetSizes(SIZE button, SIZE image);
    // A text under the button's image; the button's size is the caller's to make room for it.
    BOOL SetButtonText(int index, LPCSTR text);
    std::string GetButtonText(int index) const;

    int GetCount() const { return static_cast<int>(buttons_.size()); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    void GetItemRect(int index, RECT* rect) const;
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
    void SetButtonInfo(int index, UINT id, UINT style, int image);
    // The button under the client point, or -1.
    int HitTest(POINT point) const;

    SIZE CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;

    SIZE m_sizeButton{23, 22};
    SIZE m_sizeImage{16, 15};

protected:
    void OnPaint();
    LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetButtonSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetBitmapSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetImageList(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetImageList(WPARAM wParam, LPARAM lParam);
    virtual void DrawButton(HDC dc, int index, const RECT& rect);
    bool HasButtonTexts() const { return !texts_.empty(); }
    DECLARE_MESSAGE_MAP()

    HBITMAP m_hbmImageWell = nullptr;

private:
    struct Button {
        UINT id;
        UINT style;
        int image;
    };
    void InvalidateButton(int index);
    void SetHot(int index);

    std::vector<Button> buttons_;
    std::map<int, std::string> texts_;
    HIMAGELIST imageList_ = nullptr;
    int pressed_ = -1;
    int hot_ = -1;
};
