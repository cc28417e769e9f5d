/*
 * Measures a text in characters and fails the exchange when the count is out of range. Both
 * overloads name their control first and then share one check, so the two string types follow the
 * same rule.
 */
#include "dialogs/DDV_TextLength.h"

#include "core/framework/SimpleString.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/dialogs/MessageBox.h"

namespace
{
// Characters, not bytes: the texts are UTF-8, and a continuation byte starts no character.
int CharacterCount(const char* text)
{
    int count = 0;
    // For the two bytes C3 A9, one accented letter, C3 masks to C0 and is counted, while A9 masks
    // to 80 and is skipped.
    for (const char* c = text; *c; ++c)
        if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++count;
    return count;
}

void CheckLength(CDataExchange* exchange, const char* value, int minimum, int maximum)
{
    if (!exchange->m_bSaveAndValidate) return;
    const int length = CharacterCount(value);
    // Both bounds are inclusive, so a minimum of 0 lets an empty text pass.
    if (length >= minimum && length <= maximum) return;
    const std::string text = "Size of text should be between " + std::to_string(minimum) + " and " +
                             std::to_string(maximum) + " characters";
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
    exchange->Fail();
}
} // namespace

void DDV_TextLength(CDataExchange* exchange, int id, const std::string& value, int minimum, int maximum)
{
    exchange->PrepareCtrl(id);
    CheckLength(exchange, value.c_str(), minimum, maximum);
}

void DDV_TextLength(CDataExchange* exchange, int id, const SimpleString& value, int minimum, int maximum)
{
    exchange->PrepareCtrl(id);
    CheckLength(exchange, value.Chars(), minimum, maximum);
}
