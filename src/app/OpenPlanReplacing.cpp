#include "app/OpenPlanReplacing.h"

#include "core/ActualPlanPtr.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/MessageBox.h"
#include "platform/win/WaitCursor.h"

bool SavePrompt(const char* text)
{
    if (!IsPlanModified()) return true;
    const int answer = AfxMessageBox(text, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return false;
    if (answer == IDYES) {
        CWaitCursor wait;
        // The save said why it failed; going on would drop the changes it could not write.
        if (!SaveOpenPlan()) return false;
    }
    return true;
}

bool ReplaceOpenPlan(PlanID& row)
{
    if (!SavePrompt("Save changes to plan")) return false;
    CWaitCursor wait;
    ClosePlan();
    OpenPlan(row);
    return true;
}
