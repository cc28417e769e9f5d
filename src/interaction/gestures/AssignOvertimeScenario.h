#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"
#include "dialogs/OverTimeAssignment.h"
#include "dragdrop/InfoDragCursor.h"
#include "interaction/gestures/Scenario.h"
#include "platform/mfc/CBrush.h"

#include <string>
#include <vector>

class AssignOvertimeGraphic;

// The overtime gesture on a marked activity bar: the user drags across days of the activity, a
// red band shows the chosen days and the box their number; at the release the employees who work
// on the activity on those days are listed in the "Assign overtime" dialog and their duties get the
// hours given there, in one undo step. The mark on the bar goes when the gesture ends.
class AssignOvertimeScenario : public Scenario
{
public:
    AssignOvertimeScenario(IPlanView* view, ScenarioActivated* activation, AssignOvertimeGraphic* decorator,
                           ProjectActivity<Time>* activity);
    ~AssignOvertimeScenario() override;

    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;

    const Range<Day<Time>>& GetChosenDays() const { return chosen_; }
    const InfoDragCursor& GetInfoBox() const { return info_; }

    // The employees with exactly one assigned piece on the activity's pieces within the days, each
    // with the duties that serve them there, in the order met.
    static std::vector<OverTimeAssignment> Collect(ProjectActivity<Time>* activity,
                                                   const Range<Day<Time>>& days);

private:
    Day<Time> DayAt(int x, int y);
    RECT BandRect();
    void DrawBand(const RECT& band, SIZE size, const RECT& last, SIZE lastSize);
    void ClipToActivityDays();
    void Assign();
    void RemoveDecorator();
    void ReleaseAll();

    ProjectActivity<Time>* activity_; // not owned
    int done_ = 0;
    int begun_ = 0;
    RECT savedClip_{};
    AssignOvertimeGraphic* decorator_; // not owned
    int rowKey_;
    Range<Day<Time>> chosen_;
    Day<Time> anchor_;
    Day<Time> current_;
    Day<Time> previous_;
    RECT band_{};
    RECT lastBand_{};
    int bandShown_ = 0;
    CBrush brush_;
    InfoDragCursor info_;
};
