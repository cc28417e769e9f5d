#pragma once

#include "platform/win/base/WinTypes.h"

// A drawing object selected into a device context for one step: the previous one goes back when the
// step ends, and an object made for the step is deleted then.
class SelectedObject
{
public:
    enum Ownership { Owned, Stock };
    SelectedObject(HDC dc, HGDIOBJ object, Ownership ownership = Owned);
    ~SelectedObject();
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ previous_;
    Ownership ownership_;
};
