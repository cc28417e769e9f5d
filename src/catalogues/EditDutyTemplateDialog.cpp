/*
 * Hands the record by reference to the installed answer and returns its result.
 */
#include "catalogues/EditDutyTemplateDialog.h"

int RunEditDutyTemplateDialog(DutyTemplateID& record)
{
    return EditDutyTemplateDialog::Run(record);
}
