#pragma once

// What an object extension is handed when it runs on one object: each kind of extension has its
// own protocol object.
class ObjectExtensionProtocol
{
public:
    ObjectExtensionProtocol() = default;
    ObjectExtensionProtocol(const ObjectExtensionProtocol&) = delete;
    ObjectExtensionProtocol& operator=(const ObjectExtensionProtocol&) = delete;
    virtual ~ObjectExtensionProtocol() = default;
};
