#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/bars/TemporaryProjectActivity.h"
#include "platform/win/base/Geometry.h"
#include "views/behaviours/DropProjectBehaviour.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Command;
class CompositeCommand;
class DragCanvasRow;
class DragDrawingWnd;
class DragProjectCanvas;
class DraggingProjectActivityLink;
class IPlanView;

// The links a pass from an activity goes on through.
enum class LinkSide { Both, Predecessors, Successors, None };

// One activity of a project dragged over the activity plan: where it is placed now, its XOR
// frame on its own drawing window and its links to the other activities of the project.
class DraggingProjectActivity : public TemporaryProjectActivity
{
public:
    using Links = std::vector<DraggingProjectActivityLink*>;
    // Commands of the activities in the order the passes made them, each with its maker.
    using Commands = std::vector<std::pair<DraggingProjectActivity*, std::unique_ptr<Command>>>;

    // Without a view nothing is drawn and frames stay empty.
    DraggingProjectActivity(DragProjectCanvas* canvas, IPlanView* view,
                            ProjectActivity<TimeSpan>* templateActivity);
    ~DraggingProjectActivity() override;

    // Ignore weekends follows SHIFT as it is now, or as it was fixed.
    void ReadShiftKey();
    // A gesture that took SHIFT at its start keeps that (0 or 1); -1 reads it at every placement.
    void FixShift(int held) { fixedShift_ = held; }
    // The grabbed activity's place under the cursor: the first placement draws the frames,
    // every later one moves them. MoveTo answers 1 when this and every linked activity fit.
    void StartAt(POINT point);
    int MoveTo(POINT point);
    // Moves the frame from the last rectangle to the new one; a last size of 0 x 0 only draws.
    void DrawFrame(const RECT& rect, SIZE size, const RECT& lastRect, SIZE lastSize);
    void DrawLinked();
    int AllLinkedAccept();
    void Hide();
    void ToggleFrames();

    // The resize placements, on the row under the point. An Abe lies over the row's bars, so
    // that its row never refuses it.
    int PlaceWithNewStart(POINT point, const Day<Time>& start);
    int PlaceWithNewEnd(POINT point, const Day<Time>& end);
    void StartWithRange(POINT point, const Days& range);

    // Lays the activity out from the day forward, or back to the day, within the period. Where the
    // period ends before all of its working days, it reaches to the period's end and is not
    // complete: no row takes it then.
    void PlaceStartingAt(const Day<Time>& day, const Days& period);
    void PlaceEndingAt(const Day<Time>& day, const Days& period);
    int IsComplete() const { return complete_; }

    // The commands of a template drop; answers the plan activity made for this activity.
    ProjectActivity<Time>* MakeCreateCommands(CompositeCommand& composite, Project<Time>* project);
    // The commands of a project move: the plan activities of the lookup go where these are.
    void MakeDropCommands(Commands& commands, ProjectActivityCopyMap& lookup);
    // The resized activity's command; its neighbours move.
    void MakeResizeCommands(Commands& commands, ProjectActivityCopyMap& lookup);
    // Whether this activity's new bars would lie on days the other's plan activity holds now: its
    // command lays bars (an Abe's too, when its drop makes it an activity again) and the other's
    // present bars lie on those days of its row.
    bool LandsOn(const DraggingProjectActivity& other, const ProjectActivityCopyMap& lookup) const;

    // In a resize the activity stands for a plan activity with days and a row of its own. Placed
    // along a link, it keeps them while they lie in the link's window; a held one keeps them
    // always and refuses a window they leave.
    void StandFor(const Days& days, DragCanvasRow* row);
    int HasPresent() const { return hasPresent_; }
    const Days& GetPresent() const { return present_; }
    DragCanvasRow* GetPresentRow() const { return presentRow_; }
    int& HeldRef() { return held_; }
    int IsHeld() const { return held_; }
    int IsAbe() const { return isAbe_; }
    // The resized activity pushes only the side of its dragged edge; every other one both.
    void SetLinkSide(LinkSide side) { linkSide_ = side; }
    // Every link on the side the passes take from here, in order: predecessors, then successors.
    template <class F> void ForLinks(F f)
    {
        if (linkSide_ == LinkSide::Both || linkSide_ == LinkSide::Predecessors)
            for (auto* link : predecessors_)
                f(link);
        if (linkSide_ == LinkSide::Both || linkSide_ == LinkSide::Successors)
            for (auto* link : successors_)
                f(link);
    }

    // Out of its row's occupants when in them; the row stays noted.
    void LeaveOccupants();
    // Out of its row altogether: no row, in row 0.
    void LeaveRow();

    DragDrawingWnd* GetDrawingWnd() const { return drawingWnd_.get(); }
    DragProjectCanvas* GetCanvas() const { return canvas_; }
    ProjectActivity<TimeSpan>* GetTemplateActivity() const { return templateActivity_; }
    Links& PredecessorsRef() { return predecessors_; }
    Links& SuccessorsRef() { return successors_; }
    const RECT& GetFrame() const { return frame_; }
    RECT& FrameRef() { return frame_; }
    DragCanvasRow* GetRow() const { return row_; }
    void SetRow(DragCanvasRow* row) { row_ = row; }
    int& InRowRef() { return inRow_; }
    int& ShownRef() { return shown_; }
    int& VisitedRef() { return visited_; }
    int IsVisited() const { return visited_; }
    ProjectActivity<Time>* GetCreated() const { return created_; }
    int& IgnoreWeekendsRef() { return ignoreWeekends_; }
    int IgnoreWeekends() const { return ignoreWeekends_; }
    int& GrabOffsetRef() { return grabOffset_; }
    int IsDrawn() const { return drawn_; }
    const POINT& GetLastPoint() const { return lastPoint_; }

private:
    // A resize placement on the row under the point.
    int PlaceOnRowAt(POINT point, const std::function<int(DragCanvasRow&)>& place);
    // The links not yet followed lead to activities that move.
    void MoveLinked(Commands& commands, ProjectActivityCopyMap& lookup);

    std::unique_ptr<DragDrawingWnd> drawingWnd_;
    DragProjectCanvas* canvas_;                   // not owned
    ProjectActivity<TimeSpan>* templateActivity_; // not owned
    Links predecessors_;
    Links successors_;
    RECT frame_{};
    DragCanvasRow* row_ = nullptr; // not owned
    int inRow_ = 0;
    int shown_ = 1;
    int visited_ = 0;
    ProjectActivity<Time>* created_ = nullptr; // the plan's
    int ignoreWeekends_ = 0;
    int grabOffset_ = 0;
    int drawn_ = 0;
    int complete_ = 1;
    POINT lastPoint_{};
    LinkSide linkSide_ = LinkSide::Both;
    int hasPresent_ = 0;
    Days present_;
    DragCanvasRow* presentRow_ = nullptr; // not owned
    int held_ = 0;
    int isAbe_ = 0;
    int fixedShift_ = -1;
    // Whether the command the last pass made lays bars.
    int laysBars_ = 0;
};
