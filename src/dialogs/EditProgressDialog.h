#pragma once

#include "core/ProgressRecord.h"
#include "dialogs/DialogAnswerer.h"

class IProgress;

// The progress of an activity: on OK (1) every value of the record has been written.
using EditProgressDialog =
    DialogAnswerer<struct EditProgressDialogTag, IProgress& /*progress*/, ProgressRecord& /*record*/>;
int RunEditProgressDialog(IProgress& progress, ProgressRecord& record);
