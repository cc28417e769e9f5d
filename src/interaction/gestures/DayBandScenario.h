#pragma once

#include "core/time/Day.h"
#include "core/time/Range.h"
#include "dragdrop/InfoDragCursor.h"
#include "interaction/gestures/DayBandFeedback.h"
#include "interaction/gestures/Scenario.h"
#include "interaction/gestures/ScrollCalculator.h"

#include <string>

// A gesture that draws whole days along one row: the band runs from the pressed day to the day
// under the cursor, a box above its moving end tells about it, the view scrolls sideways near the
// cells' edges, and the release hands the days to the gesture's Commit. SHIFT at the last change
// of day makes every day count, not only the working days.
template <class TimeT> class DayBandScenario : public Scenario, public ScrollCalculator
{
public:
    using Days = Range<Day<TimeT>>;

    // With firstMoveCounts the first move updates the band even on the pressed day; without it a
    // move updates only on a day other than the last one, the earliest day before the first move.
    DayBandScenario(IPlanView* view, ScenarioActivated* activation, bool firstMoveCounts = true);
    ~DayBandScenario() override;

    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;

    int ShouldScrollLeft() override { return band_.CursorLeftOfCells(); }
    int ShouldScrollRight() override { return band_.CursorRightOfCells(); }
    int ShouldScrollUp() override { return 0; }
    int ShouldScrollDown() override { return 0; }
    void BeforeScroll() override { band_.ToggleFrame(); }
    void AfterScroll() override { band_.ToggleFrame(); }

    const Days& GetRange() const { return range_; }
    int GetDayCount() const { return dayCount_; }
    int GetIgnoreWeekends() const { return ignoreWeekends_; }
    const InfoDragCursor& GetInfoBox() const { return infoBox_; }
    // Where the box was last centred, and the band's frame, in client pixels.
    const POINT& GetBoxPoint() const { return boxPoint_; }
    const RECT& GetFrame() const { return band_.GetFrame(); }

protected:
    // The days the band may cover.
    virtual Days AllowedDays() const = 0;
    // The period the cursor is held to.
    virtual Days RowPeriod() const = 0;
    virtual int BoxWidth() = 0;
    virtual std::string InfoText() const = 0;
    // The band's days are valid, not empty and count at least one day.
    virtual void Commit() = 0;

private:
    void EndFeedback();

    Days range_{};
    int ignoreWeekends_ = 0;
    int dayCount_ = 0;
    Day<TimeT> startDay_{};
    Day<TimeT> currentDay_{};
    Day<TimeT> previousDay_{};
    int forceUpdate_;
    int cancelled_ = 0;
    int begun_ = 0;
    int ended_ = 0;
    InfoDragCursor infoBox_;
    POINT boxPoint_{};
    DayBandFeedback<TimeT> band_;
};

extern template class DayBandScenario<Time>;
extern template class DayBandScenario<TimeSpan>;
