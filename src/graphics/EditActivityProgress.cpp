/*
 * Lets the progress dialog fill a record and, only if that answers true, passes it to a command.
 */
#include "graphics/EditActivityProgress.h"

#include "core/Progress.h"
#include "core/UndoRegistry.h"
#include "dialogs/EditProgressDialog.h"
#include "graphics/EditProgressCommand.h"

void EditActivityProgress(Progress<Time>* progress)
{
    ProgressRecord record;
    if (!RunProgressDialog(*progress, record)) return;
    DoCommand(new EditProgressCommand<Time>(progress, record));
}
