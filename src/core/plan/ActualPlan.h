#pragma once

#include "core/events/EventSubscriber.h"
#include "core/framework/UndoClient.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanLoadGaps.h"
#include "core/projects/ProjectList.h"

class DBAddPlanProjectEvent;
class DefaultWorkHourProfileEvent;
class PlanID;
class VacanciesChangedEvent;

// The plan shown in the main window: the content stored inside the period of one plan row,
// with its projects, its own undo history and its reactions to vacancies, added projects and
// changed work-hour profiles.
class ActualPlan : public Plan<Time>, public UndoClient, public EventSubscriber
{
public:
    // The row is not owned; the plan's date window is the row's period.
    explicit ActualPlan(PlanID* row);
    // A printout's plan: a view of content that another plan owns. It takes no event, so that
    // nothing meant for the open plan (a project a service added, a vacancy, a profile) lands in it.
    struct Printout {
    };
    ActualPlan(PlanID* row, Printout);
    ActualPlan(const ActualPlan&) = delete;
    ActualPlan& operator=(const ActualPlan&) = delete;
    // The history first, while the model it refers to still exists.
    ~ActualPlan() override;

    PlanID* GetPlanID() const { return row_; }
    ProjectList<Time>& GetProjectList() { return projects_; }
    const ProjectList<Time>& GetProjectList() const { return projects_; }

    // "Get plan", then the progress manager takes the plan. What the load could not take from the
    // stored data is in the load gaps.
    void Load();
    PlanLoadGaps& LoadGaps() { return gaps_; }
    const PlanLoadGaps& LoadGaps() const { return gaps_; }
    void Unload();
    // Ends undo, writes every change; the removed-id lists are emptied only when the save
    // succeeded, so a failed save leaves everything for the next one. True when saved.
    bool Save();

    void OnVacanciesChanged(VacanciesChangedEvent* event);
    void OnDBAddPlanProject(DBAddPlanProjectEvent* event);
    void OnDefaultWorkHourProfile(DefaultWorkHourProfileEvent* event);

private:
    ProjectList<Time> projects_;
    PlanID* row_;
    PlanLoadGaps gaps_;
};

// The plan of a plan instance when it is an open-plan kind, else null.
ActualPlan* AsActualPlan(PlanInstance* instance);
