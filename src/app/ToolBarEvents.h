#pragma once

#include "core/events/Event.h"

#include <string>

class LocalToolBar;

// A local tool bar asks the main tool bar to pass its command-state updates on.
class AddCmdMsgClientEvent : public Event
{
public:
    explicit AddCmdMsgClientEvent(LocalToolBar* client) : client_(client) {}
    LocalToolBar* GetClient() const { return client_; }

private:
    LocalToolBar* client_;
};

class RemoveCmdMsgClientEvent : public Event
{
public:
    explicit RemoveCmdMsgClientEvent(LocalToolBar* client) : client_(client) {}
    LocalToolBar* GetClient() const { return client_; }

private:
    LocalToolBar* client_;
};

// An extension's command for the main menu: the popup's index, the item's text and its command id.
class AddMenuItemEvent : public Event
{
public:
    AddMenuItemEvent(int popup, const char* text, int id) : popup_(popup), text_(text ? text : ""), id_(id) {}
    int GetPopup() const { return popup_; }
    const char* GetText() const { return text_.c_str(); }
    int GetId() const { return id_; }

private:
    int popup_;
    std::string text_;
    int id_;
};

// The user chose an extension's menu item.
class ExtensionCommandEvent : public Event
{
public:
    explicit ExtensionCommandEvent(int id) : id_(id) {}
    int GetId() const { return id_; }

private:
    int id_;
};
