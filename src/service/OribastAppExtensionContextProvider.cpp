/*
 * Connects extension libraries to the application's events. Libraries register their entries here,
 * as menu commands under a numeric id or as object extensions under a kind. The events subscribed
 * to in the constructor later look an entry up again, and its call runs inside a ServerHold, which
 * takes a use of the server and supplies the address and port.
 */
#include "service/OribastAppExtensionContextProvider.h"

#include "app/ToolBarEvents.h"
#include "app/settings/Options.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "graphics/extensions/ObjectExtensionCommandEvent.h"
#include "graphics/extensions/RequestObjectExtensionEvent.h"
#include "service/OribastContextProvider.h"
#include "service/ServerUse.h"
#include "service/ServiceLibrary.h"

namespace
{
// Holds the server for one entry call. A server that cannot start is not the extension's
// concern: it gets the address and port all the same.
class ServerHold
{
public:
    ServerHold() : held_(AcquireServer(GetOribastContextProvider())) {}
    ServerHold(const ServerHold&) = delete;
    ServerHold& operator=(const ServerHold&) = delete;
    ~ServerHold()
    {
        // A failed acquire took no use, so releasing here would give back one that belongs to
        // somebody else.
        if (held_) ReleaseServer();
    }
    ExtensionServerInfo* Info() { return &info_; }

private:
    int held_;
    ExtensionServerInfo info_{GetOptions().GetServerAddress(), GetOptions().GetServerPort()};
};
} // namespace

OribastAppExtensionContextProvider::OribastAppExtensionContextProvider()
{
    using Self = OribastAppExtensionContextProvider;
    AddEntry(new TypedOnEventEntry<Self, ExtensionCommandEvent>(this, &Self::OnExtensionCommand));
    AddEntry(new TypedOnEventEntry<Self, RequestObjectExtensionEvent>(this, &Self::OnRequestObjectExtension));
    AddEntry(new TypedOnEventEntry<Self, ObjectExtensionCommandEvent>(this, &Self::OnObjectExtensionCommand));
}

OribastAppExtensionContextProvider::~OribastAppExtensionContextProvider() = default;

void OribastAppExtensionContextProvider::RegisterObjectExtension(int kind, ObjectExtensionEntry entry,
                                                                 ObjectExtensionObjectEntry objectEntry,
                                                                 const char*)
{
    // A second registration for the same kind replaces the first pair.
    objectExtensions_[kind] = {entry, objectEntry};
}

void OribastAppExtensionContextProvider::AddMenuCommand(int popup, MenuExtensionEntry entry, const char* name)
{
    // The first command gets 3100, the next 3101. The entry is stored before the menu item is
    // announced, so its id can already be resolved.
    const int id = nextCommandId_++;
    menuCommands_[id] = entry;
    PublishEvent(new AddMenuItemEvent(popup, name, id));
}

void OribastAppExtensionContextProvider::KeepLibrary(std::shared_ptr<ServiceLibrary> library)
{
    libraries_.push_back(std::move(library));
}

void OribastAppExtensionContextProvider::OnExtensionCommand(ExtensionCommandEvent* event)
{
    const auto found = menuCommands_.find(event->GetId());
    // Unknown ids and null entries end here, before a server is started for nothing.
    if (found == menuCommands_.end() || !found->second) return;
    ServerHold hold;
    found->second(hold.Info());
}

void OribastAppExtensionContextProvider::OnRequestObjectExtension(RequestObjectExtensionEvent* event)
{
    // The event carries a pointer to the kind: one without a registration is overwritten with 0, a
    // registered one stays as it is.
    if (!objectExtensions_.count(*event->GetKind())) *event->GetKind() = 0;
}

void OribastAppExtensionContextProvider::OnObjectExtensionCommand(ObjectExtensionCommandEvent* event)
{
    const auto found = objectExtensions_.find(event->GetKind());
    if (found == objectExtensions_.end() || !found->second.first || !event->GetProtocol()) return;
    ServerHold hold;
    event->GetProtocol()->Invoke(found->second.first, found->second.second, hold.Info());
}

OribastAppExtensionContextProvider& GetOribastAppExtensionContextProvider()
{
    static OribastAppExtensionContextProvider provider;
    return provider;
}
