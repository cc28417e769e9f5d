#pragma once

#include "platform/mfc/CToolBar.h"

#include <vector>

// The system's tool bar: flat buttons that show a frame only when the mouse is over them or they are
// pushed, disabled images embossed, and after a command-state update only the buttons whose state
// changed are repainted.
class CToolBarEx : public CToolBar
{
public:
    CToolBarEx();
    void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;

    COLORREF FaceColour() const { return face_; }
    COLORREF LightColour() const { return light_; }

protected:
    void DrawButton(HDC dc, int index, const RECT& rect) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ReadColours();

    int flat_ = 1;
    COLORREF face_ = 0;
    COLORREF highlight_ = 0;
    COLORREF shadow_ = 0;
    COLORREF light_ = 0;
    std::vector<UINT> styles_;
};
