/*
 * Ties the general HeaderRegister to the broker and header of project templates and offers it as
 * plain functions, so that callers need neither of the two. A new header takes its id from the
 * table TemplatePlan.
 */
#include "db/templates/ProjectTemplateRegister.h"

#include "core/plan/ProjectTemplateID.h"
#include "db/templates/HeaderRegister.h"
#include "db/templates/ProjectTemplateIDBroker.h"

namespace
{
using Register = HeaderRegister<ProjectTemplateIDBroker, ProjectTemplateID>;
} // namespace

void LoadProjectTemplateIDs(std::vector<std::unique_ptr<ProjectTemplateID>>& list)
{
    Register::Load(list, "the project templates");
}

int InsertProjectTemplateID(ProjectTemplateID& header)
{
    return Register::Insert(header, "TemplatePlan");
}

int UpdateProjectTemplateID(const ProjectTemplateID& header)
{
    return Register::Update(header);
}

int DeleteProjectTemplateID(const ProjectTemplateID& header)
{
    return Register::Delete(header);
}
