#pragma once

#include "platform/mfc/CFont.h"
#include "platform/mfc/CStatic.h"

#include <string>

// A static text of a dialog made a link: underlined, in link colours that change under the mouse,
// with a hand cursor; a click opens its address through the desktop and explains a failure.
class CHyperLink : public CStatic
{
public:
    CHyperLink();
    ~CHyperLink() override;

    void SetURL(const char* address);
    const std::string& GetURL() const { return address_; }
    bool IsVisited() const { return visited_ != 0; }
    bool IsOver() const { return over_ != 0; }
    HFONT GetLinkFont() const { return font_; }

    // The desktop's result code: above 32 means success.
    static int GotoURL(const char* address, int showCommand);
    static void ReportError(int code);
    static std::string ErrorText(int code);

    void PreSubclassWindow() override;
    HBRUSH CtlColor(HDC dc, UINT kind);

    static constexpr COLORREF linkColour = 0x00EE0000;    // RGB(0, 0, 238)
    static constexpr COLORREF visitedColour = 0x008B1A55; // RGB(85, 26, 139)

protected:
    void OnClicked();
    LRESULT OnSetCursor(WPARAM, LPARAM);
    LRESULT OnMouseMoveMessage(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void PositionWindow();

    COLORREF hoverColour_;
    int over_ = 0;
    int visited_ = 0;
    int underline_ = 1;
    int autoSize_ = 1;
    std::string address_;
    CFont font_;
    HCURSOR cursor_ = nullptr;
};
