/*
 * Moves a time between a dialog's field and a variable through the field's own messages, and
 * refuses a time that cannot be used. DDX_Time copies in the direction m_bSaveAndValidate gives.
 * DDV_Time asks the field again and ignores the variable, so it still notices a text that DDX_Time
 * left unsaved.
 */
#include "controls/TimeExchange.h"

#include "controls/TimeEditCtrl.h"
#include "controls/TimeEditMessages.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Messages.h"

void DDX_Time(CDataExchange* exchange, int id, TimeSpan& value)
{
    HWND field = exchange->PrepareEditCtrl(id);
    if (!field) return;
    if (!exchange->m_bSaveAndValidate) {
        SendMessage(field, TEM_SETTIME, 0, TimeEditCtrl::Pack(value));
        return;
    }
    TimeSpan read;
    int state = TimeEditCtrl::NotRecognised;
    if (TimeEditCtrl::Read(field, read, state) && state == TimeEditCtrl::Recognised) value = read;
}

void DDV_Time(CDataExchange* exchange, int id, TimeSpan&)
{
    if (!exchange->m_bSaveAndValidate) return;
    HWND field = exchange->PrepareEditCtrl(id);
    if (!field) return;
    const LRESULT packed = SendMessage(field, TEM_GETTIME, 0, 0);
    // The two negative answers are codes and not packed times, so they are ruled out before
    // anything is unpacked.
    bool recognised = packed != TimeNotRecognised && packed != TimeEmpty;
    if (recognised) {
        // A parsed time out of range (25:99, or hours at the field's limit) is refused as well.
        const LRESULT limit = SendMessage(field, TEM_GETMAXHOURS, 0, 0);
        recognised = PackedMinutes(packed) < 60 && PackedSeconds(packed) < 60 && PackedHours(packed) < limit;
    }
    if (recognised) return;
    AfxMessageBox(timeNotRecognisedMessage, MB_ICONEXCLAMATION);
    exchange->Fail();
}
