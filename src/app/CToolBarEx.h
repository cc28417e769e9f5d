#pragma once

#include "platform/mfc/CFont.h"
#include "platform/mfc/CToolBar.h"

#include <vector>

class ToolBarCustomDraw;

// The system's tool bar: flat buttons that show a frame only while the mouse is over them or they are
// pushed, disabled images embossed, and images from an image list. A timer notices the mouse leaving the
// bar; the window that was the bar's parent at creation may take part in the paint through the
// custom-draw notifications. After a command-state update only the buttons whose state changed are
// repainted.
class CToolBarEx : public CToolBar
{
    DECLARE_DYNAMIC(CToolBarEx)
public:
    CToolBarEx();
    ~CToolBarEx() override;
    void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;

    COLORREF FaceColour() const { return face_; }
    COLORREF LightColour() const { return light_; }
    // Where the custom-draw notifications go.
    HWND GetCustomDrawReceiver() const { return parentAtCreation_; }

    static constexpr UINT_PTR hoverTimerId = 1;
    static constexpr UINT hoverTimerElapse = 250;

protected:
    LRESULT OnCreate(CREATESTRUCT* create);
    void OnPaint();
    LRESULT OnSysColorChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetButtonSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetBitmapSize(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void UpdateImageOffsets();
    // The image list of this paint: the control's own, else one made from the bar's bitmap; false with
    // neither.
    bool EnsureImageList();
    void DrawSeparator(HDC dc, const RECT& rect, bool horizontal) const;
    void DrawDisabledImage(HDC dc, const RECT& rect) const;

private:
    void ReadColours();
    void CreateTextFont();
    void DrawFlatButton(HDC dc, ToolBarCustomDraw& customDraw, int index, const RECT& rect, POINT cursor);

    int flat_ = 1;
    int imageOffsetX_ = 0;
    int imageOffsetY_ = 0;
    COLORREF face_ = 0;
    COLORREF highlight_ = 0;
    COLORREF shadow_ = 0;
    COLORREF light_ = 0;
    int hot_ = -1;
    UINT_PTR hoverTimer_ = 0;
    std::vector<UINT> styles_;
    HWND parentAtCreation_ = nullptr;
    int imageListMadeHere_ = 0;
    CFont textFont_;
    HIMAGELIST paintImages_ = nullptr;
};
