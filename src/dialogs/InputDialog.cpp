#include "dialogs/InputDialog.h"

int PromptText(const char* caption, const char* label, SimpleString& value)
{
    return InputDialog::Run(caption, label, value);
}
