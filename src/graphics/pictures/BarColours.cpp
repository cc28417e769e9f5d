/*
 * Splits Windows colours into red, green and blue, and gives the option colours in that form.
 */
#include "graphics/pictures/BarColours.h"

#include "app/settings/Options.h"

ColourValue ColourOf(COLORREF colour)
{
    // COLORREF keeps red in its lowest byte: 0x000080FF gives 255, 128, 0.
    return ColourValue{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

ColourValue GetItemColor()
{
    return ColourOf(GetOptions().GetItemColor());
}

ColourValue GetAssignmentColor()
{
    return ColourOf(GetOptions().GetAssignmentColor());
}

ColourValue GetVacanceColor()
{
    return ColourOf(GetOptions().GetVacanceColor());
}
