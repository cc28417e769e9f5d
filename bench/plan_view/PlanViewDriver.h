#pragma once

#include "platform/win/base/WinTypes.h"

#include <string>
#include <vector>

class ActivityPlanView;
class CWinApp;
class DutyPlanView;
class MainFrame;

// Milliseconds of the gestures on the open plan.
struct PlanViewFigures {
    double repaint = 0;
    double scroll = 0;
    double dragStep = 0;
    double dropUndo = 0;
};

// Drives the main window's panes over the open plan as a user would and times what each gesture
// costs until the panes show its result.
class PlanViewDriver
{
public:
    explicit PlanViewDriver(MainFrame& frame) : frame_(frame) {}

    // Runs the messages, the idle work and the painting that a shown change waits for.
    void PaintNow(CWinApp& app);
    // False with the failure where a gesture did not do what it should.
    bool Measure(PlanViewFigures& figures);
    const std::string& Failure() const { return failure_; }

private:
    ActivityPlanView* Activities() const;
    DutyPlanView* Duties() const;
    std::vector<HWND> Panes() const;
    void UpdatePanes();
    double Repaint();
    double Scroll();
    enum class DragEnd { NoDrag, Refused, MovedAndUndone, NotUndone };
    // Client points on the bars of plan projects in the left half of the activity pane.
    std::vector<POINT> ProjectBarsInSight();
    // A project drag from the point across the activity pane, dropped and, where the drop moved
    // the project, undone; the times of its moves are added to the steps.
    DragEnd Drag(POINT from, std::vector<double>& steps, double& dropUndo);
    bool Fail(const std::string& what);

    MainFrame& frame_;
    std::string failure_;
};
