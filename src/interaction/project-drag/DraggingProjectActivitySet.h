#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"
#include "interaction/project-drag/DraggingProjectActivity.h"
#include "platform/win/base/Geometry.h"
#include "views/behaviours/DropProjectBehaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CompositeCommand;
class DragDrawingWnd;
class DragProjectCanvas;
class DraggingProjectActivityLink;
class IPlanView;

// The activities of a project dragged over the activity plan, joined by the project's relative
// constraints. Every operation starts afresh from the grabbed activity and works outwards along
// the links; an activity no chain of links joins to the grabbed one is left alone.
class DraggingProjectActivitySet
{
public:
    using Activities = std::map<ProjectActivity<TimeSpan>*, std::unique_ptr<DraggingProjectActivity>>;
    using Links = std::vector<std::unique_ptr<DraggingProjectActivityLink>>;

    // The grab offset is the days from the grabbed activity's first day to the pressed day.
    DraggingProjectActivitySet(DragProjectCanvas* canvas, IPlanView* view, ProjectActivity<TimeSpan>* grabbed,
                               int grabOffset);
    // For the resize gesture: the copy stands for the resized plan activity and the lookup gives
    // every copy's plan activity, whose days and row it starts from. The resized activity pushes
    // the given side only (none: nothing is pushed); the held plan activities keep their days.
    DraggingProjectActivitySet(DragProjectCanvas* canvas, IPlanView* view, ProjectActivity<TimeSpan>* resized,
                               const ProjectActivityCopyMap& lookup, LinkSide pushed,
                               const std::vector<ProjectActivity<Time>*>& held);
    DraggingProjectActivitySet(const DraggingProjectActivitySet&) = delete;
    DraggingProjectActivitySet& operator=(const DraggingProjectActivitySet&) = delete;
    // Every activity leaves its row first.
    ~DraggingProjectActivitySet();

    void ResetMarks();
    void StartAt(int x, int y);
    // 1 when the project fits here, or when CTRL forces it.
    int MoveTo(int x, int y);
    void Hide();
    void BeforeScroll();
    void AfterScroll();
    DragDrawingWnd* FeedbackWindow();

    // The behaviour's composite, filled with the drop's commands.
    CompositeCommand* MakeCommand(DropProjectBehaviour& behaviour);
    // The resize's commands, each activity after those whose present days it takes.
    void MakeResizeCommand(CompositeCommand& composite, ProjectActivityCopyMap& lookup);

    // A resize step of the start or the end to the day, on the row under the resize point. The
    // first step places the resized activity with the resize range there first. 1 when it and
    // every activity it pushes fit.
    int ResizeStartTo(const Day<Time>& start);
    int ResizeEndTo(const Day<Time>& end);
    // Whether every activity the last operation placed got all of its days.
    int IsComplete() const;
    // SHIFT as the gesture took it, for every placement from now on.
    void FixShift(int held);

    DragProjectCanvas* GetCanvas() const { return canvas_; }
    DraggingProjectActivity* GetGrabbed() const { return grabbed_; }
    DraggingProjectActivity* Find(ProjectActivity<TimeSpan>* templateActivity) const;
    const Activities& GetActivities() const { return activities_; }
    const Links& GetLinks() const { return links_; }
    int GetColour() const { return colour_; }
    // The resize gesture's own.
    POINT& ResizePointRef() { return resizePoint_; }
    Range<Time>& ResizeRangeRef() { return resizeRange_; }

private:
    // Marks cleared, every activity out of its row's occupants; rows kept.
    void ResetForCommands();
    void StartResize();
    // The activities no link from the resized one leads to keep their days in their rows, where
    // the resize's placements see them.
    void EnterUnreached();
    // Whether one activity's new days lie on another's present ones: the order in which the
    // commands of a move or resize run, so that no new bar takes a place another still holds.
    static std::function<bool(const DraggingProjectActivity*, const DraggingProjectActivity*)>
    LandsOn(const ProjectActivityCopyMap& lookup);

    DragProjectCanvas* canvas_; // not owned
    Activities activities_;
    Links links_;
    DraggingProjectActivity* grabbed_ = nullptr;
    int colour_ = 0;
    POINT resizePoint_{};
    Range<Time> resizeRange_;
    int resizeStarted_ = 0;
    std::vector<DraggingProjectActivity*> unreached_;
};
