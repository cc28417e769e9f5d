#pragma once

#include "DesktopProgram.h"

#include <QPoint>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ActivityPlanView;
class ProjectTemplateFrameWindow;
class Task;

// The program on the example database, with its plan open, for drags a person makes with the
// mouse through the X server: from a project template window, from a catalogue onto the panes.
class DesktopDrags : public DesktopProgram
{
protected:
    using Spot = std::function<QPoint()>;

    // A step that waits for the main window, shown and active.
    void AwaitMainWindow();
    // Steps that wait for the main window, open the example's plan and close its project list.
    void OpenExamplePlan();
    // Steps that open the template of the row of the template list, wait for its window and put it
    // with its client area's top-left corner at the point of the screen; the holder then holds the
    // window.
    void OpenTemplate(int row, const std::string& title, QPoint corner,
                      std::shared_ptr<ProjectTemplateFrameWindow*> holder);
    // The same, the window left where it opens.
    void OpenTemplate(int row, const std::string& title, std::shared_ptr<ProjectTemplateFrameWindow*> holder);
    using Check = std::function<bool()>;
    // Steps of a drag: a press at the first spot, the pointer moved a few pixels until `started`
    // answers that the drag runs, then over the other spots to the last one; `over` is polled there
    // until it answers that the drag shows what it should, then the button is let go, with CTRL held
    // for the release where asked, and the steps wait for `ended`.
    void Drag(const std::string& what, std::vector<Spot> spots, Check started, Check over, Check ended,
              bool control = false);
    // A drag of the loop that carries objects between windows (a template, an employee's duty).
    void DragBetweenWindows(const std::string& what, std::vector<Spot> spots, Check over,
                            bool control = false);
    // Steps of Plan > Save, until the plan is saved, and Plan > Exit.
    void SaveAndExit();
    // A drag of a work team from its catalogue onto the row names of a pane.
    void DragWorkTeam(const std::string& what, std::vector<Spot> spots);

    ActivityPlanView* Activities() const;
    // The screen point of a view's client point.
    static QPoint OnScreen(HWND view, POINT client);
    // Where a person presses to drag the template: the lower half of the bar of its first activity, a
    // quarter along it, or the given pixels from its left end.
    static QPoint TemplateDragZone(ProjectTemplateFrameWindow* window, int fromLeft = -1);
    static ProjectTemplateFrameWindow* FindTemplateWindow(const std::string& title);
    // The screen point of the middle of a list box's row.
    static QPoint ListRow(HWND list, int row);
    // The projects of the open plan with the title.
    static int ProjectsTitled(const std::string& title);
    // The window of the drop target the running drag is over, or null.
    static HWND CurrentTargetWindow();
    // Whether the window is the other one or lies inside it.
    static bool IsWithin(HWND window, HWND outer);
    // The count a query answers on the database file, -1 where it cannot be read.
    static long long CountIn(const std::string& database, const std::string& sql);
};
