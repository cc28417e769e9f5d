// An extension library for the tests, built once per kind. It links nothing of the program: the
// records are its only contact, as for any extension.
#include "TestExtensionState.h"
#include "graphics/extensions/MaterialEditorRecord.h"
#include "service/ExtensionServerInfo.h"
#include "service/UpdateRecord.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace
{
// One per loaded copy of the library. Nothing here resets it, so the call counters keep adding up
// until a test clears them.
TestExtensionState state;

// Cuts to size - 1 characters and always terminates, so a 64-byte title keeps at most 63. A null
// text becomes an empty one.
[[maybe_unused]] void Copy(char* target, std::size_t size, const char* text)
{
    std::snprintf(target, size, "%s", text ? text : "");
}

// Opens a TCP connection to the loopback address and closes it at once without sending anything,
// so the listener sees an empty connection. Answers 0 as well when no socket can be made.
[[maybe_unused]] int CanConnect(int port)
{
    const int handle = socket(AF_INET, SOCK_STREAM, 0);
    if (handle < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<unsigned short>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int connected = connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(handle);
    return connected;
}

#ifdef TEST_EXTENSION_UPDATE
UpdateRecord update{"Test extension", "testext", "0.9", Time(9000, 43200)};
#endif
} // namespace

extern "C" TestExtensionState* test_extension_state()
{
    return &state;
}

#ifndef TEST_EXTENSION_NO_KIND
// The kind also picks the shape of the entry below: under 10 it takes the server info alone, from
// 10 on it takes two untyped pointers and a second entry is exported.
extern "C" int oribast_ordinal_2()
{
    return TEST_EXTENSION_KIND;
}
#endif

extern "C" const char* oribast_ordinal_3()
{
    return TEST_EXTENSION_NAME;
}

extern "C" const UpdateRecord* oribast_ordinal_4()
{
#ifdef TEST_EXTENSION_UPDATE
    return &update;
#else
    return nullptr;
#endif
}

#ifndef TEST_EXTENSION_NO_ENTRY
#if TEST_EXTENSION_KIND < 10
extern "C" void oribast_ordinal_5(ExtensionServerInfo* info)
{
    ++state.entryCalls;
    Copy(state.address, sizeof state.address, info->address);
    state.port = info->port;
    state.reachedServer = CanConnect(info->port);
}
#else
extern "C" void oribast_ordinal_5(void* userData, void* data)
{
    ++state.entryCalls;
    auto* info = static_cast<ExtensionServerInfo*>(userData);
    auto* record = static_cast<MaterialEditorRecord*>(data);
    state.port = info->port;
    state.reachedServer = CanConnect(info->port);
    state.inputCount = record->inputCount;
    // The first input is read only when the count is above 0, as there may be no array behind it
    // otherwise.
    Copy(state.firstInputTitle, sizeof state.firstInputTitle,
         record->inputCount > 0 ? record->inputMaterials[0].title : "");
    state.activityId = record->activityId;
    state.start = record->start;
    state.end = record->end;
    Copy(state.title, sizeof state.title, record->title);
    // Lends the library's own array, which outlives the call, so the receiver must not free it.
    // The test fills output and outputCount beforehand, with at most 4 records; a count of 0 hands
    // back null.
    record->outputMaterials = state.outputCount > 0 ? state.output : nullptr;
    record->outputCount = state.outputCount;
}

extern "C" int oribast_ordinal_6(void*, void*)
{
    ++state.objectEntryCalls;
    return state.answer;
}
#endif
#endif
