#pragma once

#include "core/framework/UndoClient.h"
#include "core/plan/Plan.h"
#include "core/plan/ProjectTemplateID.h"
#include "core/projects/ProjectList.h"

// A project template: a plan over weeks x 7 days from the template start with exactly one
// project, its own, whose id, title and site are the template's.
class TemplatePlan : public Plan<TimeSpan>, public UndoClient
{
public:
    explicit TemplatePlan(const ProjectTemplateID& record);
    TemplatePlan(const TemplatePlan&) = delete;
    TemplatePlan& operator=(const TemplatePlan&) = delete;
    ~TemplatePlan() override;

    // Reads the template's content.
    void Load();
    // Ends undo, writes the content and empties the removed-id lists when it succeeded.
    bool Save();

    int& GetWeeksRef() { return record_.weeks; }
    int GetWeeks() const { return record_.weeks; }
    int GetTemplateId() const { return record_.id; }
    const char* GetTitle() const { return record_.title.Chars(); }
    const char* GetSite() const { return record_.site.Chars(); }
    const ProjectTemplateID& GetRecord() const { return record_; }
    ProjectList<TimeSpan>& GetProjectList() { return projects_; }
    const ProjectList<TimeSpan>& GetProjectList() const { return projects_; }
    // The template's own project; none only after a command took it out.
    Project<TimeSpan>* GetProject() const;

    // 1980-01-01 .. 2099-12-31, the date window of every project template.
    static const Range<Time>& GetTemplateWindow();

private:
    ProjectList<TimeSpan> projects_;
    ProjectTemplateID record_;
};

// The template of a plan instance when it is a project template, else null.
TemplatePlan* AsTemplatePlan(PlanInstance* instance);
