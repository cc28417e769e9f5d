/*
 * Chooses the stored templates that overlap the open plan's period, lets the user interface narrow
 * the choice, loads them and runs one GenerateCommand over them. The window layer takes part only
 * through the two callbacks in the shared GenerateFromTemplatesUi, and either may be unset.
 */
#include "allocation/GenerateFromTemplates.h"

#include "allocation/GenerateCommand.h"
#include "app/settings/Options.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/DutyTemplatePlan.h"
#include "db/templates/DutyTemplateRegister.h"
#include "platform/win/base/WaitCursor.h"

#include <memory>

GenerateFromTemplatesUi& GetGenerateFromTemplatesUi()
{
    // One instance for the whole program, returned by reference, so callbacks assigned to it are
    // the ones used later here.
    static GenerateFromTemplatesUi ui;
    return ui;
}

int RunGenerateDialog(std::vector<DutyTemplateID*>& covering)
{
    if (!GetOptions().GetShowGenerateDialog()) return 1;
    auto& dialog = GetGenerateFromTemplatesUi().dialog;
    return dialog ? dialog(covering) : 1;
}

void GenerateFromTemplates()
{
    ActualPlan* plan = GetActualPlan();
    if (!plan) return;
    std::vector<std::unique_ptr<DutyTemplateID>> all;
    LoadDutyTemplateIDs(all);
    const Range<Time> period = plan->GetPeriod();
    std::vector<DutyTemplateID*> covering;
    // Both ends are exclusive: a template that ends exactly when the plan period begins does not
    // count as covering.
    for (const auto& record : all)
        if (period.From() < record->period.To() && record->period.From() < period.To())
            covering.push_back(record.get());
    if (covering.empty()) {
        if (auto& warn = GetGenerateFromTemplatesUi().warn) warn("No templates covering the selected period");
        return;
    }
    if (RunGenerateDialog(covering) == 0) return;

    CWaitCursor wait;
    // Owns the loaded templates until the function returns. That is long enough, because the
    // command reads them only in its constructor; an empty list gives a command that creates
    // nothing.
    std::vector<std::unique_ptr<DutyTemplatePlan>> loaded;
    DutyTemplateList templates;
    for (DutyTemplateID* record : covering) {
        loaded.push_back(std::make_unique<DutyTemplatePlan>(*record));
        loaded.back()->Load();
        templates.push_back(loaded.back().get());
    }
    DoCommand(new GenerateCommand(period, templates, 0));
}
