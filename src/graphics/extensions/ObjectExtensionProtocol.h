#pragma once

// The two entries of an object extension: the first runs the editor on the record, the second
// lets the extension finish (and free what it handed out) and answers its result.
using ObjectExtensionEntry = void (*)(void* userData, void* record);
using ObjectExtensionObjectEntry = int (*)(void* userData, void* record);

// What an object extension is handed when it runs on one object: each kind of extension has its
// own protocol object, which knows the object and its record.
class ObjectExtensionProtocol
{
public:
    ObjectExtensionProtocol() = default;
    ObjectExtensionProtocol(const ObjectExtensionProtocol&) = delete;
    ObjectExtensionProtocol& operator=(const ObjectExtensionProtocol&) = delete;
    virtual ~ObjectExtensionProtocol() = default;

    // Runs the entries on the prepared record; a missing second entry answers 0.
    virtual int Invoke(ObjectExtensionEntry entry, ObjectExtensionObjectEntry objectEntry,
                       void* userData) = 0;
};
