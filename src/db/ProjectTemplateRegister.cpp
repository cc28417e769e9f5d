/*
 * Reads the project template headers into a caller's list and inserts, updates or deletes single
 * headers. Each write copies the header into a broker's record and returns that broker's result
 * code.
 */
#include "db/ProjectTemplateRegister.h"

#include "core/ProjectTemplateID.h"
#include "db/ProjectTemplateIDBroker.h"
#include "db/TableHelpers.h"

// The list is not cleared here, so a caller that wants a fresh one must empty it first.
void LoadProjectTemplateIDs(std::vector<std::unique_ptr<ProjectTemplateID>>& list)
{
    ProjectTemplateIDBroker reader(&list);
    reader.AutoSelect(nullptr, nullptr, 0);
}

int InsertProjectTemplateID(ProjectTemplateID& header)
{
    ProjectTemplateIDBroker writer;
    // The number comes from table TemplatePlan: a largest id of 12 gives 13, an empty table 1. It
    // must be set before Fill copies the header into the record.
    header.id = static_cast<int>(MaxId("TemplatePlan") + 1);
    writer.Fill(header);
    return writer.InsertThing(&writer.record);
}

int UpdateProjectTemplateID(const ProjectTemplateID& header)
{
    ProjectTemplateIDBroker writer;
    writer.Fill(header);
    return writer.UpdateThing(&writer.record);
}

int DeleteProjectTemplateID(const ProjectTemplateID& header)
{
    ProjectTemplateIDBroker writer;
    writer.Fill(header);
    return writer.DeleteThing(&writer.record);
}
