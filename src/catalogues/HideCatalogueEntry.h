#pragma once

#include "db/framework/StorageFailure.h"
#include "dialogs/ReportWriteFailure.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"

#include <string>

// Removes a catalogue entry from the catalogue by hiding it, after asking: an entry still in use
// stays. A write that fails shows the entry again and is reported under noun. True once hidden
// and written.
template <class Entry, class Write>
bool HideCatalogueEntry(Entry& entry, const std::string& name, Write write, const char* noun)
{
    const std::string question = "Is " + name + " to be removed";
    if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION, 0) != IDYES) return false;
    if (entry.GetUseCount() != 0) {
        const std::string text = name + " is in use.\nEvt save plan and templates.";
        AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION, 0);
        return false;
    }
    CWaitCursor wait;
    entry.SetHidden(1);
    StorageFailureScope failure;
    if (write(entry) != 0 || failure.Failed()) {
        entry.SetHidden(0);
        ReportWriteFailure(noun, "removed");
        return false;
    }
    return true;
}
