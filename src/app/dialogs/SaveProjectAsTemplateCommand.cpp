#include "app/dialogs/SaveProjectAsTemplateCommand.h"

#include "app/SaveFailure.h"
#include "app/SaveProjectAsTemplate.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/Project.h"
#include "db/framework/StorageFailure.h"
#include "db/framework/StoredValues.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "dialogs/InputDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/dialogs/MessageBox.h"

#include <string>

namespace
{
const int TemplateColour = static_cast<int>(RGB(255, 0, 0));

// The weeks the copy of the project runs over, found on a copy that is dropped again.
int CopyWeeks(Project<Time>& project, const ProjectTemplateID& record)
{
    ProjectTemplateID probe = record;
    SaveProjectAsTemplate(project, probe, TemplateColour);
    return probe.weeks;
}

// Writes the header, or tells the user why it could not be written.
template <class Write> bool WriteHeader(Write write, ProjectTemplateID& record)
{
    StorageFailureScope failure;
    if (write(record) == 0 && !failure.Failed()) return true;
    ReportSaveFailure("template", failure.Text());
    return false;
}

void ReportTooLong(const SimpleString& title, int weeks)
{
    const std::string text = std::string("The project \"") + title.Chars() + "\" runs over " +
                             std::to_string(weeks) + " weeks; a template holds at most " +
                             std::to_string(LargestTemplateWeeks) + " weeks. It is not saved as a template.";
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION, 0);
}
} // namespace

void RunSaveProjectAsTemplate(Project<Time>* project)
{
    if (!project) return;
    SimpleString title = project->Title();
    if (!PromptTemplateTitle("Save project as template", "Title", title)) return;
    ProjectTemplateID record;
    record.title = title;
    record.site.AssignChars(project->Site());
    // A template longer than the dialogs allow could be neither listed nor opened: refused before
    // anything is written.
    record.weeks = 1000;
    if (const int weeks = CopyWeeks(*project, record); weeks > LargestTemplateWeeks) {
        ReportTooLong(project->Title(), weeks);
        return;
    }
    // The header holds a length its list takes until the copy has its own.
    record.weeks = 0;
    if (!WriteHeader([](ProjectTemplateID& header) { return InsertProjectTemplateID(header); }, record))
        return;
    record.weeks = 1000;
    // Reading makes the template tables of a database where no template was ever opened.
    TemplatePlan(record).Load();
    std::unique_ptr<TemplatePlan> made = SaveProjectAsTemplate(*project, record, TemplateColour);
    // A header without its content would list a template that is not there.
    if (!WriteHeader([](const ProjectTemplateID& header) { return UpdateProjectTemplateID(header); },
                     record)) {
        DeleteProjectTemplateID(record);
        return;
    }
    // The save says why it failed.
    if (!made->Save()) DeleteProjectTemplateID(record);
}
