#pragma once

#include "platform/win/base/WinTypes.h"

struct ServerRegion;

// Hands a printer the regions it prints into.
class PageElementAllocator
{
public:
    explicit PageElementAllocator(ServerRegion& region) : region_(region) {}
    PageElementAllocator(const PageElementAllocator&) = delete;
    PageElementAllocator& operator=(const PageElementAllocator&) = delete;
    virtual ~PageElementAllocator() = default;

    // A region with room for the height, on a new page when the current one has none left.
    virtual RECT& NewRegion(int height) = 0;

protected:
    ServerRegion& region_;
};
