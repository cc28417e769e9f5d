#pragma once

#include "platform/mfc/CButton.h"

#include <string>

class CColourPopup;

// A push button that shows a colour and opens the colour popup when clicked. It tells its dialog about
// the popup opening (CP_DROPDOWN), every colour under the selection (CP_SELCHANGE) and the end
// (CP_CLOSEUP, then CP_SELENDOK or CP_SELENDCANCEL). The dialog's button must be owner-drawn.
class CColourPicker : public CButton
{
public:
    CColourPicker();

    COLORREF GetColour() const { return colour_; }
    void SetColour(COLORREF colour);
    // A null text gives an empty text; an empty text removes its box from the popup.
    void SetDefaultText(const char* text) { defaultText_ = text ? text : ""; }
    void SetCustomText(const char* text) { customText_ = text ? text : ""; }
    const std::string& GetDefaultText() const { return defaultText_; }
    const std::string& GetCustomText() const { return customText_; }
    void SetTextColour(COLORREF colour) { textColour_ = colour; }

    void PreSubclassWindow() override;
    void DrawItem(DRAWITEMSTRUCT* item) override;

    bool IsPopupOpen() const { return popupOpen_ != 0; }
    CColourPopup* GetPopup() const { return popup_; }
    const RECT& GetArrowRect() const { return arrowRect_; }

protected:
    void OnClicked();
    LRESULT OnCreate(WPARAM, LPARAM);
    LRESULT OnSelEndOk(WPARAM, LPARAM);
    LRESULT OnSelEndCancel(WPARAM, LPARAM);
    LRESULT OnSelChange(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void Layout();
    void TellParent(UINT message, COLORREF colour);

    int popupOpen_ = 0;
    COLORREF colour_;
    COLORREF textColour_;
    RECT arrowRect_{0, 0, 0, 0};
    std::string defaultText_ = "Automatic";
    std::string customText_ = "More Colours...";
    CColourPopup* popup_ = nullptr; // while open; it deletes itself
};
