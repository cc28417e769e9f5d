#pragma once

#include "platform/mfc/CObject.h"
#include "platform/win/dialogs/ColorDialog.h"

class CWnd;

// The colour dialog object: m_cc is the request; DoModal answers IDOK with the colour in GetColor, or
// IDCANCEL. The 16 custom colours are kept for the program's run.
class CColorDialog : public CObject
{
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    virtual INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF colour) { m_cc.rgbResult = colour; }
    static COLORREF* GetSavedCustomColors();

    CHOOSECOLOR m_cc{};
};
