#pragma once

#include "core/events/EventSubscriber.h"
#include "service/AppExtensionContextProvider.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class ExtensionCommandEvent;
class ObjectExtensionCommandEvent;
class RequestObjectExtensionEvent;
class ServiceLibrary;

// The application's side of the extension libraries: it hands out the menu command ids from
// 3100 in loading order, keeps every extension's entries and runs them, holding the embedded
// server during each call so that the extension can talk back over HTTP. One process-wide
// instance; the libraries stay loaded as long as it lives.
class OribastAppExtensionContextProvider : public AppExtensionContextProvider, public EventSubscriber
{
public:
    static constexpr int FirstCommandId = 3100;

    OribastAppExtensionContextProvider();
    ~OribastAppExtensionContextProvider() override;

    void RegisterObjectExtension(int kind, ObjectExtensionEntry entry, ObjectExtensionObjectEntry objectEntry,
                                 const char* name) override;
    void AddMenuCommand(int popup, MenuExtensionEntry entry, const char* name) override;
    void KeepLibrary(std::shared_ptr<ServiceLibrary> library);

    void OnExtensionCommand(ExtensionCommandEvent* event);
    void OnRequestObjectExtension(RequestObjectExtensionEvent* event);
    void OnObjectExtensionCommand(ObjectExtensionCommandEvent* event);

private:
    int nextCommandId_ = FirstCommandId;
    std::map<int, MenuExtensionEntry> menuCommands_;
    std::map<int, std::pair<ObjectExtensionEntry, ObjectExtensionObjectEntry>> objectExtensions_;
    std::vector<std::shared_ptr<ServiceLibrary>> libraries_;
};

OribastAppExtensionContextProvider& GetOribastAppExtensionContextProvider();
