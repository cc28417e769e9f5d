#pragma once

#include "controls/ToolTip.h"
#include "core/framework/SimpleString.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CWnd.h"

// A bordered popup of class "TOOLTIPWINDOW" that shows its text in the info colours. Sized once for
// the text it is made with; later texts are clipped to that size.
class ToolTipWindow : public CWnd, public ToolTip
{
public:
    explicit ToolTipWindow(const char* text);
    ~ToolTipWindow() override;

    void Show(POINT point, int placement) override { MoveTo(point, placement); }
    void MoveTo(POINT point, int placement) override;
    void Hide() override;
    void SetText(const char* text) override;

    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    const RECT& GetRect() const { return rect_; }
    const char* GetText() const { return text_.Chars(); }

    // The window whose screen rectangle bounds the tooltips on the right and that owns them; without
    // one the screen's right edge serves.
    static void SetMainWindow(HWND window);
    static HWND GetMainWindow();
    // Top-left offset of a tooltip of the given size for a placement code.
    static POINT PlacementOffset(int placement, LONG width, LONG height);

protected:
    LRESULT OnPaint(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void SizeForText();

    RECT rect_{0, 0, 0, 0};
    SimpleString text_;
    CFont font_;
    POINT lastPoint_{0, 0};
    SimpleString lastText_;
    bool placed_ = false;
};

// Registers the window class "TOOLTIPWINDOW" once at start-up.
BOOL RegisterToolTipWindowClass();
