#pragma once

#include "controls/TimeEditFormat.h"
#include "platform/win/base/WinTypes.h"

// The state of one time entry field (window class "QUELPTIME32") and its editing rules: typing keeps
// the text in the form digits, separator, digits; leaving the field writes it in the canonical form.
class TimeEdit
{
public:
    explicit TimeEdit(HWND window);
    TimeEdit(const TimeEdit&) = delete;
    TimeEdit& operator=(const TimeEdit&) = delete;
    virtual ~TimeEdit() = default;

    // When the field gains the focus from another window.
    virtual void BeginEdit(HWND window);
    // Reads and rewrites the text; an empty field is valid. Brings the help tooltip up when invalid.
    virtual int Validate(HWND window);
    virtual void GetTipText(HWND window, char* buffer, int size);

    static LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // The longest text the field takes: hours of the limit's digits, the separator, two minutes.
    int MaxLength() const;
    const char* Text() const { return text_; }
    int Caret() const { return caret_; }
    int SelectionStart() const { return selStart_; }
    int SelectionEnd() const { return selEnd_; }
    int IsValid() const { return valid_; }

    static constexpr const char* className = "QUELPTIME32";
    static constexpr const char* helpText = "Indtast tidspunkt, f.eks. 9:45, 0945 eller 945";

private:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Create(const CREATESTRUCT& create);
    void Destroy();
    LRESULT SetTime(LPARAM value);
    LRESULT GetTime() const;
    void SetText(const char* text);

    void Char(char c);
    void KeyDown(int key);
    void Copy();
    void Cut();
    void Paste();
    bool DeleteSelection();
    void DeleteAt(int index);
    void Step(int delta);
    void MoveCaret(int caret);
    void Moved();
    void SelectAll();
    void Clear();

    void Paint();
    void Erase(HDC dc);
    void SetFocus(HWND previous);
    void KillFocus(HWND next);
    int IndexAt(int x);
    void PlaceCaret();
    HFONT ParentFont() const;
    int TextWidth(HDC dc, int count) const;
    bool ReadOnly() const;
    void Notify(WORD code);
    int Separators() const;
    int Length() const;

    HWND window_;
    int caret_ = 0;
    int anchor_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    int valid_ = 1;
    int modified_ = 0;
    int hourLimit_ = 24;
    HWND tooltip_ = nullptr;
    char text_[8] = {};
    bool captured_ = false;
    bool hasCaret_ = false;
};

// Registers "QUELPTIME32" once at start-up.
BOOL RegisterTimeEditClass(HINSTANCE instance);
