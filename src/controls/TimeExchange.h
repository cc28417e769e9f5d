#pragma once

#include "core/time/TimeSpan.h"
#include "platform/mfc/CDataExchange.h"

// Data exchange with a dialog's time field. Saving keeps the variable where the field is empty or not
// recognised; the validation refuses those, and times out of range, with its message.
void DDX_Time(CDataExchange* exchange, int id, TimeSpan& value);
void DDV_Time(CDataExchange* exchange, int id, TimeSpan& value);

inline constexpr const char* timeNotRecognisedMessage = "Does not recognize the time";
