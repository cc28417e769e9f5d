/*
 * Moves a colour between a dialog's variable and its bound picker, in the direction
 * m_bSaveAndValidate gives.
 */
#include "controls/DDX_ColourPicker.h"

#include "controls/CColourPicker.h"

void DDX_ColourPicker(CDataExchange* exchange, int id, COLORREF& colour)
{
    auto* picker = dynamic_cast<CColourPicker*>(CWnd::FromHandlePermanent(exchange->PrepareCtrl(id)));
    if (!picker) return;
    if (exchange->m_bSaveAndValidate)
        colour = picker->GetColour();
    else
        picker->SetColour(colour);
}

void DDX_ColourPicker(CDataExchange* exchange, int id, int& colour)
{
    // CLR_DEFAULT, 0xFF000000, is negative as an int; going through unsigned keeps its bits in
    // both directions.
    COLORREF value = static_cast<COLORREF>(static_cast<unsigned int>(colour));
    DDX_ColourPicker(exchange, id, value);
    colour = static_cast<int>(value);
}
