/*
 * Draws a schedule table: a left margin with weekday, date and week number, then equally wide
 * groups, each split into a name, a time and an hours column. The constructor fixes the widths
 * from measured texts, and the print methods place lines and texts from them, so header, day rows
 * and footer line up. Each method draws from y 0 of the stream's current region, so the caller
 * must provide the region for each part. FixedMargin and MeasuredMargin are two ways to get the
 * margin passed to the constructor.
 */
#include "printing/ScheduleGrid.h"

#include "core/time/DateTexts.h"
#include "core/time/WriteTimeSpanHHMM.h"
#include "printing/PageElement.h"
#include "printing/PageManipulators.h"

#include <algorithm>
#include <sstream>

namespace
{
int Width(PageElement& stream, const std::string& text)
{
    return static_cast<int>(stream.TextExtent(text).cx);
}

// A heading stands q right of its column's line and a cell's text starts on it: each text keeps
// q clear of the next line, so neighbouring cells read apart.
int ColumnWidth(PageElement& stream, const char* sample, const char* heading, int q,
                const std::vector<std::string>& texts)
{
    // Both the sample and the heading set a least width, so a column without texts still has room
    // for its heading.
    int widest = std::max(Width(stream, sample), Width(stream, heading));
    for (const std::string& text : texts)
        widest = std::max(widest, Width(stream, text));
    return widest + q;
}
} // namespace

// The widest of the open end and of a late day in every month: a month's name may be wider than
// January's.
int WidestDate(PageElement& stream)
{
    Time day;
    int widest = Width(stream, ShortDateText(EndOfTime(day)));
    // Day 28 exists in every month and has two digits, so each date shown is as long as a usual
    // one gets.
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, Width(stream, ShortDateText(day.SetDate(2028, month, 28))));
    return widest;
}

std::string WeekdayLetters(const Time& day)
{
    // Starts as an empty string, so the scan below has an end even if nothing is written.
    char name[64] = "";
    FormatWeekday(day, name, sizeof name);
    // Two characters, not two bytes: a name may begin with a letter of several bytes.
    std::size_t end = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 letter. For "Lø", L takes one byte and ø two, so
    // end stops at 3. The terminating zero is no continuation byte, so the inner loop cannot run
    // past it.
    for (int letters = 0; letters < 2 && name[end] != '\0'; ++letters) {
        ++end;
        while ((static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(name, end);
}

std::string ClockTimes(const Range<Time>& period)
{
    std::ostringstream text;
    WriteClockTime(text, period.From()) << "-";
    WriteClockTime(text, period.To());
    return text.str();
}

std::string HoursText(const TimeSpan& span)
{
    std::ostringstream text;
    WriteTimeSpanHHMM(text, span);
    return text.str();
}

std::string ShortDateText(const Time& day)
{
    std::ostringstream text;
    WriteShortDate(text, day);
    return text.str();
}

// The places 80, 230 and 300 suit a printer of some 300 dots an inch; on a finer one the texts
// are wider than those places, so each grows to its text.
ScheduleGrid::DayColumns ScheduleGrid::FixedMargin(PageElement& stream)
{
    const int q = stream.GetLayout().lineHeight / 4;
    DayColumns day;
    day.dateX = std::max(80, Width(stream, "Ww "));
    day.weekX = std::max(230, day.dateX + WidestDate(stream) + Width(stream, " "));
    day.weekWidth = std::max(60, Width(stream, "55"));
    day.margin = std::max(300, day.weekX + day.weekWidth + q);
    return day;
}

// Packs the columns as tightly as the texts allow; only the week column keeps a least width. With
// "Ww " 60, a date 130, a space 10 and "55" 40, the week starts at 200 and the margin is 260.
ScheduleGrid::DayColumns ScheduleGrid::MeasuredMargin(PageElement& stream)
{
    DayColumns day;
    day.dateX = Width(stream, "Ww ");
    day.weekX = day.dateX + WidestDate(stream) + Width(stream, " ");
    day.weekWidth = std::max(60, Width(stream, "55"));
    day.margin = day.weekX + day.weekWidth;
    return day;
}

// Divides what the margin and q leave of the region among perPage groups. With a width of 2400, a
// margin of 300, a line height of 40 and 3 groups, each gets (2400 - 300 - 10) / 3 = 696. A
// perPage of zero or less counts as one, which avoids a division by zero. The name column gets
// whatever time and hours leave over.
ScheduleGrid::ScheduleGrid(PageElement& stream, const DayColumns& day, int perPage, const CellTexts& cells)
    : stream_(stream), day_(day), lineHeight_(stream.GetLayout().lineHeight),
      right_(static_cast<int>(stream.GetRegion().right - stream.GetRegion().left)),
      // The heads stand q right of their group: the last one's too stays on the page.
      groupWidth_((right_ - day.margin - lineHeight_ / 4) / std::max(1, perPage)), q_(lineHeight_ / 4),
      timeWidth_(ColumnWidth(stream, "00:00-00:00", "Time", q_, cells.times)),
      hoursWidth_(ColumnWidth(stream, "00:00", "Hours", q_, cells.hours)), both_(timeWidth_ + hoursWidth_)
{
}

// Moves to the start point first, because lineTo draws from the current position.
void ScheduleGrid::Line(int x1, int y1, int x2, int y2, int pen) const
{
    stream_.MoveTo(x1, y1);
    stream_ << penWidth(pen) << lineTo(x2, y2);
}

// Fills six line heights: the title and page number at the top, the group titles from 2 and the
// column headings from 4, closed by a line at 6. Day rows must follow directly below for the
// verticals to join.
void ScheduleGrid::PrintHeader(const std::string& title, const std::vector<std::string>& groupTitles,
                               const char* nameHeading) const
{
    const int lh = lineHeight_;
    stream_.MoveTo(0, 0);
    stream_ << bold << lineHeight(lh * 3 / 2) << align(1) << PlainText{title};
    // Goes back to the top so that the page number shares the title's line.
    stream_.MoveTo(0, 0);
    stream_ << align(2) << boxWidth(right_) << pageNumber;
    for (std::size_t i = 0; i < groupTitles.size(); ++i) {
        const int x = GroupX(static_cast<int>(i));
        stream_.MoveTo(x + q_, 2 * lh);
        stream_ << align(1) << boxWidth(groupWidth_) << PlainText{groupTitles[i]};
        stream_.MoveTo(x + q_, 4 * lh);
        stream_ << insetY(q_) << boxWidth(groupWidth_ - both_) << align(1) << nameHeading;
        // Time and hours are placed from the group's right edge. In a group 696 wide with 200 for
        // time and 100 for hours, time starts at 396 and hours at 596.
        stream_.MoveTo(x + groupWidth_ - both_ + q_, 4 * lh);
        stream_ << insetY(q_) << boxWidth(timeWidth_) << align(1) << "Time";
        stream_.MoveTo(x + groupWidth_ - hoursWidth_ + q_, 4 * lh);
        stream_ << insetY(q_) << boxWidth(hoursWidth_) << align(1) << "Hours";
        Line(x, 2 * lh, x, 6 * lh, 1);
        Line(x + groupWidth_ - both_, 4 * lh, x + groupWidth_ - both_, 6 * lh, 1);
        Line(x + groupWidth_ - hoursWidth_, 4 * lh, x + groupWidth_ - hoursWidth_, 6 * lh, 1);
        Line(x + groupWidth_, 2 * lh, x + groupWidth_, 6 * lh, 1);
    }
    const int margin = day_.margin;
    // The frame around the groups is drawn after the thin group lines and with a wider pen, so it
    // covers them where they meet.
    Line(margin, 2 * lh, right_, 2 * lh, 6);
    Line(margin, 2 * lh, margin, 6 * lh, 6);
    Line(right_, 2 * lh, right_, 6 * lh, 6);
    Line(margin, 4 * lh, right_, 4 * lh, 6);
    // The turned word takes up its text height sideways, so it starts that far left of the margin.
    stream_.MoveTo(margin - static_cast<int>(stream_.TextExtent("W").cy), 5 * lh);
    stream_ << rotate(900) << "Week";
    Line(0, 6 * lh, right_, 6 * lh, 6);
}

void ScheduleGrid::PrintDay(const Time& day) const
{
    stream_.MoveTo(0, 3);
    // Saturday and Sunday: the full-width box paints a grey band under the whole row.
    if (day.Weekday() > 4) stream_ << greyFill;
    stream_ << insetY(q_) << WeekdayLetters(day);
    stream_.MoveTo(day_.dateX, 3);
    stream_ << insetY(q_) << ShortDateText(day);
    stream_.MoveTo(day_.weekX, 3);
    stream_ << insetY(q_) << align(2) << boxWidth(day_.weekWidth) << day.GetWeekNumber();
}

// Uses the same offsets from the group's right edge as the header, so the values stand under their
// headings. The duration is printed as given, not worked out from the period, so the two may
// differ.
void ScheduleGrid::PrintTimes(int group, const Range<Time>& period, const TimeSpan& duration) const
{
    const int x = GroupX(group);
    stream_.MoveTo(x + groupWidth_ - both_, q_);
    stream_ << boxWidth(timeWidth_) << align(1) << ClockTimes(period);
    stream_.MoveTo(x + groupWidth_ - hoursWidth_, q_);
    stream_ << boxWidth(hoursWidth_) << align(1) << HoursText(duration);
}

// Without groups the closing line stands on the margin.
void ScheduleGrid::GroupVerticals(int groups, int top, int bottom, bool inner) const
{
    for (int i = 0; i < groups; ++i) {
        const int x = GroupX(i);
        Line(x, top, x, bottom, 1);
        if (!inner) continue;
        Line(x + groupWidth_ - both_, top, x + groupWidth_ - both_, bottom, 1);
        Line(x + groupWidth_ - hoursWidth_, top, x + groupWidth_ - hoursWidth_, bottom, 1);
    }
    const int end = groups > 0 ? GroupX(groups - 1) + groupWidth_ : day_.margin;
    Line(end, top, end, bottom, 1);
}

// The verticals run the full rowHeight, so rows stacked without a gap show unbroken lines. The
// groups may end before the right frame line, which is drawn separately.
void ScheduleGrid::PrintRowLines(int groups, int rowHeight) const
{
    Line(day_.margin, 0, day_.margin, rowHeight, 6);
    GroupVerticals(groups, 0, rowHeight, true);
    Line(right_, 0, right_, rowHeight, 6);
    Line(0, rowHeight, right_, rowHeight, 1);
}

// Prints one total per group, in group order, under the hours column. The number of totals also
// decides how many groups get lines.
void ScheduleGrid::PrintFooter(const std::vector<TimeSpan>& totals) const
{
    const int lh = lineHeight_;
    const int groups = static_cast<int>(totals.size());
    Line(0, 0, right_, 0, 6);
    // The inner lines are left out, so each group's total stands in one undivided box.
    GroupVerticals(groups, 0, 2 * lh, false);
    for (int i = 0; i < groups; ++i) {
        stream_.MoveTo(GroupX(i) + groupWidth_ - hoursWidth_, q_);
        stream_ << boxWidth(hoursWidth_) << align(1) << HoursText(totals[static_cast<std::size_t>(i)]);
    }
    stream_.MoveTo(0, q_);
    // The box ends q before the margin line, which keeps the word clear of it.
    stream_ << align(2) << boxWidth(day_.margin - q_) << bold << "Sum";
    Line(day_.margin, 0, day_.margin, 2 * lh, 6);
    Line(right_, 0, right_, 2 * lh, 6);
    Line(0, 2 * lh, right_, 2 * lh, 6);
}
