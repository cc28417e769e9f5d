/*
 * Keeps texts by number in one map that is created on first use; RegisterString fills it, and the
 * two loaders copy from it.
 */
#include "platform/win/windows/StringTable.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace
{
std::map<UINT, std::string>& Strings()
{
    static std::map<UINT, std::string> strings;
    return strings;
}
} // namespace

void RegisterString(UINT id, LPCSTR text)
{
    Strings()[id] = text ? text : "";
}

int LoadString(HINSTANCE, UINT id, LPSTR buffer, int size)
{
    auto it = Strings().find(id);
    if (!buffer || size <= 0) return 0;
    // Leaves an empty text in the buffer even when the number is unknown.
    buffer[0] = '\0';
    if (it == Strings().end()) return 0;
    // Keeps room for the terminator: "Hello" with size 4 gives "Hel" and answers 3.
    const size_t n = std::min(it->second.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, it->second.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

std::string LoadStringText(UINT id)
{
    auto it = Strings().find(id);
    return it == Strings().end() ? std::string() : it->second;
}
