#pragma once

#include <memory>
#include <vector>

struct DutyTemplateID;

// Table DutyTemplatePlan: the header rows of the duty templates; their duties live in the
// template duty tables.

// Appends one header per row, in the order the data source gives them; the caller owns them.
void LoadDutyTemplateIDs(std::vector<std::unique_ptr<DutyTemplateID>>& list);
// Each gives 0 or the code of the failed statement. Insert gives the header the next id first.
int InsertDutyTemplateID(DutyTemplateID& header);
int UpdateDutyTemplateID(const DutyTemplateID& header);
int DeleteDutyTemplateID(const DutyTemplateID& header);
