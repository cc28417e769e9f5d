#include "dialogs/DDX_String.h"

#include "core/SimpleString.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/DataExchange.h"

#include <string>

void DDX_String(CDataExchange* exchange, int id, SimpleString& value)
{
    std::string text = value.Chars();
    DDX_Text(exchange, id, text);
    if (exchange->m_bSaveAndValidate) value = SimpleString(text.c_str());
}
