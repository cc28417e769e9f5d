#pragma once

#include "printing/PageElement.h"

class PageElementAllocator;
struct ServerRegion;

// A text printer stream that asks for the regions it prints into.
class Printer : public PageElement
{
public:
    Printer() = default;
    ~Printer() override = default;

    // Prints everything; answers the height used last.
    virtual int Print() = 0;
    virtual void CreateAllocator(ServerRegion& region) = 0;
    virtual void ReleaseAllocator() = 0;
    virtual RECT& NewRegion(int height);

protected:
    PageElementAllocator* allocator_ = nullptr; // owned by the list printer that made it
};
