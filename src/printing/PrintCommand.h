#pragma once

class CDC;

// One recorded drawing step of a printed page. Its data are fixed when it is made, so a page draws the
// same way however often print preview repaints it; every object or mode a step sets on the device
// context is put back before Draw returns.
class PrintCommand
{
public:
    PrintCommand() = default;
    PrintCommand(const PrintCommand&) = delete;
    PrintCommand& operator=(const PrintCommand&) = delete;
    virtual ~PrintCommand() = default;

    virtual void Draw(CDC* dc) = 0;
};
