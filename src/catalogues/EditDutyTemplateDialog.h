#pragma once

#include "dialogs/DialogAnswerer.h"

struct DutyTemplateID;

// The properties of one duty template header (title, weeks, dates); its window comes with the
// duty template catalogue. Until then its answer is installed: 1 when the record was edited and
// confirmed, else 0 with the record unchanged.
using EditDutyTemplateDialog = DialogAnswerer<struct EditDutyTemplateDialogTag, DutyTemplateID& /*record*/>;
int RunEditDutyTemplateDialog(DutyTemplateID& record);
