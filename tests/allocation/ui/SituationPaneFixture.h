#pragma once

#include "../../app/PlanDatabase.h"

#include "allocation/ui/ResourceSituationView.h"
#include "core/plan/PlanID.h"
#include "core/time/Range.h"
#include "core/time/Time.h"
#include "platform/mfc/CWnd.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ActualPlan;
class Person;
class ResourceSituationGraphic;
class TaskType;

// The resource situation pane in a window of its own over a stored plan of March 2024, reopened
// from the database: a work team asking for one person per activity, one asking for two, and three
// employees offering one person per duty. Saturday and Sunday are off.
class SituationPaneTest : public PlanDatabaseTest
{
protected:
    using Fill = std::function<void(ActualPlan&)>;

    void SetUp() override;
    void TearDown() override;

    // Stores a plan over [from, to) of March with what the fill puts in and opens it again.
    void StorePlan(int fromDay, int toDay, const Fill& fill);
    // An activity of the team (0: one person, 1: two persons) and a duty of an employee.
    void Activity(ActualPlan& plan, int team, const Time& from, const Time& to);
    void Duty(ActualPlan& plan, int employee, const Time& from, const Time& to);
    static Time March(int day, int hour = 0) { return Date(2024, 3, day, hour); }

    // Paints the pane and answers the column graphics of its chart.
    std::vector<ResourceSituationGraphic*> PaintedColumns();
    // The texts the cells show, in column order, red ones marked with a "!".
    std::vector<std::string> CellTexts();
    QImage Grab() const;
    RECT Cells() const;

    std::vector<TaskType*> teams;
    std::vector<Person*> people;
    std::unique_ptr<PlanID> record;
    CWnd frame;
    ResourceSituationView* view = nullptr;

private:
    int hadWeekEnd_ = 0;
    int weekProfile_ = 0;
};
