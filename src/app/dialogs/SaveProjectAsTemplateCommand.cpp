#include "app/dialogs/SaveProjectAsTemplateCommand.h"

#include "app/SaveFailure.h"
#include "app/SaveProjectAsTemplate.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/Project.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "dialogs/InputDialog.h"
#include "platform/win/base/ColorRef.h"

void RunSaveProjectAsTemplate(Project<Time>* project)
{
    if (!project) return;
    SimpleString title = project->Title();
    if (!PromptTemplateTitle("Save project as template", "Title", title)) return;
    ProjectTemplateID record;
    record.title = title;
    record.site.AssignChars(project->Site());
    record.weeks = 1000;
    if (InsertProjectTemplateID(record) != 0) {
        ReportSaveFailure("template", "");
        return;
    }
    // Reading makes the template tables of a database where no template was ever opened.
    TemplatePlan(record).Load();
    std::unique_ptr<TemplatePlan> made =
        SaveProjectAsTemplate(*project, record, static_cast<int>(RGB(255, 0, 0)));
    // A header without its content would list a template that is not there.
    if (UpdateProjectTemplateID(record) != 0) {
        ReportSaveFailure("template", "");
        DeleteProjectTemplateID(record);
        return;
    }
    // The save says why it failed.
    if (!made->Save()) DeleteProjectTemplateID(record);
}
