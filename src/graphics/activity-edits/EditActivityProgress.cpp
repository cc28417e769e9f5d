/*
 * Has the dialog fill a local record and, on OK, passes it to a command, which alone changes the
 * progress.
 */
#include "graphics/activity-edits/EditActivityProgress.h"

#include "core/framework/UndoRegistry.h"
#include "core/projects/Progress.h"
#include "graphics/activity-edits/EditProgressCommand.h"
#include "graphics/activity-edits/EditProgressDialog.h"

void EditActivityProgress(Progress<Time>* progress)
{
    ProgressRecord record;
    if (!RunProgressDialog(*progress, record)) return;
    DoCommand(new EditProgressCommand<Time>(progress, record));
}
