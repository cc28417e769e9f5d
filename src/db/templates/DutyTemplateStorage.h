#pragma once

#include "db/framework/SaveResult.h"

class DutyTemplatePlan;
struct DutyTemplateID;

// "Get template" of a duty template: the employee rows of its date window and its duties with
// their applications, on a template that is still empty.
void LoadDutyTemplate(DutyTemplatePlan& plan);
// "Save template" as one transaction, all or nothing, as for project templates. The employee
// rows are not written here.
SaveResult SaveDutyTemplate(DutyTemplatePlan& plan);
// The duties of a duty template with their applications and assignments, before its header row
// goes; 0 or the code of the failed statement (then nothing is deleted).
int DeleteDutyTemplateContent(const DutyTemplateID& record);
