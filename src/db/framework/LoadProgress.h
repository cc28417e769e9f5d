#pragma once

#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

// The status-bar progress of a load, moved by calendar day: the row loaders report the start of
// every item and assignment they create, and the bar steps once for every day passed since the
// last report. Plans and templates keep a cursor of their own.

// Shows the caption, sets the range 1 to days and puts the cursor on the day of start.
void BeginLoadProgress(const char* caption, const Time& start, int days);
// Puts the cursor back for a second series of rows; the bar is not touched.
void RestartLoadProgressDay(const Time& start);
// Steps the bar once per day from the cursor up to the day of the row's start.
void AdvanceLoadProgress(const Time& rowStart);

// The template twins, over offsets from the template start.
void BeginTemplateLoadProgress(const char* caption, const TimeSpan& start, int days);
void RestartTemplateLoadProgressDay(const TimeSpan& start);
void AdvanceTemplateLoadProgress(const TimeSpan& rowStart);

// The cursor of the row's time type.
inline void AdvanceRowLoadProgress(const Time& rowStart)
{
    AdvanceLoadProgress(rowStart);
}
inline void AdvanceRowLoadProgress(const TimeSpan& rowStart)
{
    AdvanceTemplateLoadProgress(rowStart);
}
