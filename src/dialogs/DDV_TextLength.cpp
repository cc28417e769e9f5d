#include "dialogs/DDV_TextLength.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/MessageBox.h"

namespace
{
// Characters, not bytes: a continuation byte of UTF-8 starts no character.
int CharacterCount(const std::string& text)
{
    int count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}
} // namespace

void DDV_TextLength(CDataExchange* exchange, const std::string& value, int minimum, int maximum)
{
    if (!exchange->m_bSaveAndValidate) return;
    const int length = CharacterCount(value);
    if (length >= minimum && length <= maximum) return;
    const std::string text = "Size of text should be between " + std::to_string(minimum) + " and " +
                             std::to_string(maximum) + " characters";
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
    exchange->Fail();
}
