#pragma once

#include "core/framework/UndoClient.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/Plan.h"

// A duty template: a week pattern of duties per employee over weeks x 7 days, valid between
// the dates of its record, which are its date window.
class DutyTemplatePlan : public Plan<TimeSpan>, public UndoClient
{
public:
    explicit DutyTemplatePlan(const DutyTemplateID& record);
    DutyTemplatePlan(const DutyTemplatePlan&) = delete;
    DutyTemplatePlan& operator=(const DutyTemplatePlan&) = delete;
    ~DutyTemplatePlan() override;

    // Reads its resources, their rows and their duties with requirements.
    void Load();
    // Ends undo, writes the duties and empties the removed-id lists when it succeeded.
    bool Save();

    int GetWeeks() const { return record_.weeks; }
    int GetTemplateId() const { return record_.id; }
    const char* GetTitle() const { return record_.title.Chars(); }
    const DutyTemplateID& GetRecord() const { return record_; }

private:
    DutyTemplateID record_;
};

// The template of a plan instance when it is a duty template, else null.
DutyTemplatePlan* AsDutyTemplatePlan(PlanInstance* instance);
