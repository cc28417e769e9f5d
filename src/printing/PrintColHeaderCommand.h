#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PrintCommand.h"

class ColHeaderRep;

// A column header of the plan printout, drawn by the grid column's own header object. The column
// belongs to the view and outlives the printout.
class PrintColHeaderCommand : public PrintCommand
{
public:
    PrintColHeaderCommand(RECT rect, ColHeaderRep* column) : rect_(rect), column_(column) {}
    void Draw(CDC* dc) override;

private:
    RECT rect_;
    ColHeaderRep* column_;
};
