#pragma once

#include "core/time/TimeSpan.h"
#include "platform/mfc/CEdit.h"

// A dialog's time field: replaces the template's edit control by a "QUELPTIME32" window at the same
// place and hands the value over as a span of hours and minutes.
class TimeEditCtrl : public CEdit
{
public:
    // What reading a field found.
    enum State { Recognised = 0, NotRecognised = 1, Empty = 2 };

    // longHours: the field takes hours up to 999 instead of 23.
    explicit TimeEditCtrl(int longHours = 0) : longHours_(longHours) {}

    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    void PreSubclassWindow() override;

    // Seconds are dropped.
    void SetTime(const TimeSpan& span);
    // 1 with the span set for a recognised time (state Recognised) or an empty field (span 0, state
    // Empty); 0 for a text not recognised (span unchanged, state NotRecognised).
    int GetTime(TimeSpan& span, int& state);
    // An empty field counts as valid.
    int Validate();

    // The packed value of a span for the field (hours and minutes).
    static LPARAM Pack(const TimeSpan& span);
    // Reads a field as GetTime does.
    static int Read(HWND field, TimeSpan& span, int& state);

private:
    int longHours_;
};
