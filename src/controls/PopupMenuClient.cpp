#include "controls/PopupMenuClient.h"

#include "controls/PopupMenuCommand.h"
#include "controls/PopupMenuRegistry.h"
#include "controls/PopupMenuSeparator.h"

PopupMenuClient::~PopupMenuClient()
{
    for (PopupMenuCommand* command : commands_)
        delete command;
}

void PopupMenuClient::Add(PopupMenuCommand* command)
{
    if (command) commands_.push_back(command);
}

void PopupMenuClient::AddSeparator(UINT id)
{
    Add(new PopupMenuSeparator(id));
}

void PopupMenuClient::RegisterAll()
{
    registry_->Clear();
    for (PopupMenuCommand* command : commands_)
        registry_->Register(command);
}

void PopupMenuClient::Show(POINT client)
{
    if (!registry_) return;
    RegisterAll();
    registry_->Track(client);
}

void PopupMenuClient::ShowOwned(POINT client)
{
    if (!registry_) return;
    RegisterAll();
    // A command replaced by a later one under its id is in no menu and would belong to no one.
    for (PopupMenuCommand* command : commands_)
        if (registry_->Find(command->GetId()) != command) delete command;
    commands_.clear();
    registry_->TrackOwned(client);
}
