#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

#include <string>
#include <vector>

class PageElement;

// The page layout the activity schedule and the work schedule share: a margin with a day's weekday,
// date and week number, then one column group per requirement or employee, each with a name, a time
// and an hours column, and the lines between them. Positions are in the medium's units, relative to
// the header, row or footer rectangle they are printed in.
class ScheduleGrid
{
public:
    // The margin's columns, measured on the stream's medium; none is narrower than its text.
    struct DayColumns {
        int dateX = 0;
        int weekX = 0;
        int weekWidth = 0;
        int margin = 0;
    };
    // The activity schedule's margin: at least the fixed places 80, 230 and 300.
    static DayColumns FixedMargin(PageElement& stream);
    // The work schedule's margin: the widths of "Ww ", a date, a blank and "55".
    static DayColumns MeasuredMargin(PageElement& stream);

    // The texts the time and hours columns of a printout hold besides their headings and the
    // widths of "00:00-00:00" and "00:00", each column as wide as its widest.
    struct CellTexts {
        std::vector<std::string> times;
        std::vector<std::string> hours;
    };

    // `perPage` groups of equal width between the margin and the region's right edge.
    ScheduleGrid(PageElement& stream, const DayColumns& day, int perPage, const CellTexts& cells = {});

    int Margin() const { return day_.margin; }
    int RightEdge() const { return right_; }
    int GroupWidth() const { return groupWidth_; }
    int GroupX(int index) const { return day_.margin + index * groupWidth_; }
    int NameWidth() const { return groupWidth_ - both_; }
    int TimeWidth() const { return timeWidth_; }
    int HoursWidth() const { return hoursWidth_; }
    int Q() const { return q_; }

    // The title line with the page number, the group heads under it and the rotated "Week".
    void PrintHeader(const std::string& title, const std::vector<std::string>& groupTitles,
                     const char* nameHeading) const;
    // Weekday (grey on a weekend), date and week number of the day.
    void PrintDay(const Time& day) const;
    // The time and hours cells of a group.
    void PrintTimes(int group, const Range<Time>& period, const TimeSpan& duration) const;
    // The row's lines for the groups and its bottom line.
    void PrintRowLines(int groups, int rowHeight) const;
    // One total under each group's hours and "Sum" in the margin.
    void PrintFooter(const std::vector<TimeSpan>& totals) const;

    static constexpr int HeaderLines = 6;
    static constexpr int FooterLines = 2;

private:
    void Line(int x1, int y1, int x2, int y2, int pen) const;
    void GroupVerticals(int groups, int top, int bottom, bool inner) const;

    PageElement& stream_;
    DayColumns day_;
    int lineHeight_;
    int right_;
    int groupWidth_;
    int q_;
    int timeWidth_;
    int hoursWidth_;
    int both_;
};

// The first two characters of the locale's weekday name.
std::string WeekdayLetters(const Time& day);
// "hh:mm-hh:mm".
std::string ClockTimes(const Range<Time>& period);
std::string HoursText(const TimeSpan& span);
std::string ShortDateText(const Time& day);
// The width a short date takes at most, measured on the stream's medium.
int WidestDate(PageElement& stream);
