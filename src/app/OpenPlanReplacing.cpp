/*
 * Lets the open plan go only after its unsaved changes are saved or given up: AskToSave asks,
 * SavePrompt skips the question for an unmodified plan, and ReplaceOpenPlan closes the old plan
 * before opening the next.
 */
#include "app/OpenPlanReplacing.h"

#include "core/plan/ActualPlanPtr.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"

int AskToSave(const char* text, const std::function<bool()>& save, UINT buttons)
{
    const int answer = AfxMessageBox(text, buttons | MB_ICONQUESTION);
    if (answer != IDYES && answer != IDOK) return answer;
    CWaitCursor wait;
    return save() ? IDYES : IDCANCEL;
}

bool SavePrompt(const char* text)
{
    if (!IsPlanModified()) return true;
    // No lets the caller go on as well; only Cancel, which also stands for a failed save, stops
    // it.
    return AskToSave(text, &SaveOpenPlan) != IDCANCEL;
}

bool ReplaceOpenPlan(PlanID& row)
{
    if (!SavePrompt("Save changes to plan")) return false;
    CWaitCursor wait;
    ClosePlan();
    OpenPlan(row);
    return true;
}
