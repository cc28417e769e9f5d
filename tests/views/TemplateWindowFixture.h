#pragma once

#include "../app/PlanDatabase.h"

#include "core/plan/DutyTemplateID.h"
#include "core/plan/ProjectTemplateID.h"

#include <deque>
#include <string>
#include <vector>

class DutyTemplateFrameWindow;
class Person;
class ProjectTemplateFrameWindow;
class TaskType;
class TemplatePlan;
template <class G> class PlanView;
class CPlanGridWnd;

// A working database with two work teams and two employees in the catalogues, two stored project
// templates of two weeks ("Bridge" with a parent and a child task and two activities on the child,
// "Tower" empty) and a stored duty template of one week with two employees, one duty each. The
// message boxes are answered from a queue (IDNO when it is empty) and recorded.
class TemplateWindowTest : public PlanDatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    ProjectTemplateFrameWindow* OpenBridge();
    ProjectTemplateFrameWindow* OpenTower();
    DutyTemplateFrameWindow* OpenWeek();
    // Sends a menu or tool-bar command to a window.
    static void Command(HWND window, UINT id);
    // Whether a command's update handler leaves it enabled, and checked.
    static bool Enabled(HWND window, UINT id);
    static bool Checked(HWND window, UINT id);
    // The work-team title of each row's task, or the name of its employee, in grid order; "-" for a
    // row without either.
    static std::vector<std::string> RowTitles(PlanView<CPlanGridWnd>* view);
    // The number of bars of the activity items or duties in the view's rows.
    static int Bars(PlanView<CPlanGridWnd>* view);

    TaskType* carpenters = nullptr;
    TaskType* painters = nullptr;
    Person* anna = nullptr;
    Person* jon = nullptr;
    ProjectTemplateID bridge;
    ProjectTemplateID tower;
    DutyTemplateID week;
    std::deque<int> answers;
    std::vector<std::string> asked;

private:
    void StoreBridge();
    void StoreWeek();
    std::vector<HWND> opened_;
};
