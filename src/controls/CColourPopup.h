#pragma once

#include "platform/mfc/CToolTipCtrl.h"
#include "platform/mfc/CWnd.h"

#include <string>

// The popup of the colour picker: a grid of 40 named colours, optionally a default box above and a
// custom box below that opens the colour dialog. It holds the mouse capture while open, tells the
// picker every colour under the mouse or keyboard and the final choice, and deletes itself when its
// window is gone.
class CColourPopup : public CWnd
{
public:
    // Cell indexes besides 0 .. 39.
    static constexpr int None = -1;
    static constexpr int CustomBox = -2;
    static constexpr int DefaultBox = -3;
    static constexpr int ColourCount = 40;
    static constexpr int Columns = 8;

    // Opens a popup at the screen point, owned by the picker; none when its window cannot be made.
    static CColourPopup* Open(POINT position, COLORREF colour, CWnd* picker, const char* defaultText,
                              const char* customText);

    static COLORREF TableColour(int index);
    static const char* TableName(int index);

    int GetCurrentCell() const { return current_; }
    int GetChosenCell() const { return chosen_; }
    COLORREF GetCurrentColour() const { return currentColour_; }
    RECT CellRect(int index) const;
    int BoxSize() const { return boxSize_; }
    int Margin() const { return margin_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override { delete this; }
    LRESULT OnPaint(WPARAM, LPARAM);
    LRESULT OnMouseMoveMessage(WPARAM, LPARAM);
    LRESULT OnLButtonUp(WPARAM, LPARAM);
    LRESULT OnKeyDown(WPARAM, LPARAM);
    LRESULT OnKillFocus(WPARAM, LPARAM);
    LRESULT OnActivateApp(WPARAM, LPARAM);
    LRESULT OnDestroyMessage(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    CColourPopup(COLORREF colour, CWnd* picker, const char* defaultText, const char* customText);
    ~CColourPopup() override = default;
    BOOL Create(POINT position);
    void Layout(POINT position);
    int FindChosen(COLORREF colour) const;
    void ChangeSelection(int cell);
    void EndSelection(UINT message);
    int Step(int key) const;
    int First() const;
    int Last() const;
    void PaintCell(HDC dc, int index);
    bool HasDefault() const { return !defaultText_.empty(); }
    bool HasCustom() const { return !customText_.empty(); }

    int count_ = ColourCount;
    int columns_ = Columns;
    int rows_;
    int margin_;
    int boxSize_;
    int current_ = None;
    int chosen_ = None;
    std::string defaultText_;
    std::string customText_;
    RECT customRect_{0, 0, 0, 0};
    RECT defaultRect_{0, 0, 0, 0};
    RECT windowRect_{0, 0, 0, 0};
    HFONT font_;
    COLORREF initialColour_;
    COLORREF currentColour_;
    CToolTipCtrl tooltip_;
    CWnd* picker_;
    int colourDialogOpen_ = 0;
    bool ending_ = false;
};
