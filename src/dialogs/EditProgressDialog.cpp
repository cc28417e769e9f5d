/*
 * Passes both references to the installed answer function and returns its answer unchanged.
 */
#include "dialogs/EditProgressDialog.h"

int RunEditProgressDialog(IProgress& progress, ProgressRecord& record)
{
    return EditProgressDialog::Run(progress, record);
}
