#pragma once

#include <memory>
#include <vector>

struct ProjectTemplateID;

// Table TemplatePlan: the header rows of the project templates; the content lives in the
// template tables.

// Appends one header per row, in the order the data source gives them; the caller owns them.
void LoadProjectTemplateIDs(std::vector<std::unique_ptr<ProjectTemplateID>>& list);
// Each gives 0 or the code of the failed statement. Insert gives the header the next id first.
int InsertProjectTemplateID(ProjectTemplateID& header);
int UpdateProjectTemplateID(const ProjectTemplateID& header);
int DeleteProjectTemplateID(const ProjectTemplateID& header);
