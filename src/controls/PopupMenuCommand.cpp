/*
 * Gives a menu entry its text through a name object: fixed text is wrapped in a
 * DefaultPopupMenuCommandName, so GetText works alike for both constructors.
 */
#include "controls/PopupMenuCommand.h"

#include "controls/DefaultPopupMenuCommandName.h"

PopupMenuCommand::PopupMenuCommand(UINT id, const char* text)
    : id_(id), name_(std::make_unique<DefaultPopupMenuCommandName>(text))
{
}

PopupMenuCommand::PopupMenuCommand(UINT id, PopupMenuCommandName* name) : id_(id), name_(name) {}

PopupMenuCommand::~PopupMenuCommand() = default;

// An entry made without a name shows no text.
const char* PopupMenuCommand::GetText()
{
    return name_ ? name_->GetText() : "";
}
