/*
 * Picks the device context setup for drawing a row item or the grid, with printing_ deciding
 * between the printer and the screen classes.
 */
#include "views/DCSetupFactory.h"

#include "views/GridDCSetup.h"
#include "views/ItemDCSetup.h"
#include "views/LocalGridDCSetup.h"
#include "views/PrinterGridDCSetup.h"
#include "views/PrinterItemDCSetup.h"

std::unique_ptr<DCSetup> DCSetupFactory::CreateItemDCSetup(int row) const
{
    // The printer's item setup takes no view, time origin or row; the row argument counts on
    // screen only.
    if (printing_) return std::make_unique<PrinterItemDCSetup>();
    return std::make_unique<ItemDCSetup>(view_, timeOrigin_, row);
}

std::unique_ptr<DCSetup> DCSetupFactory::CreateGridDCSetup() const
{
    if (printing_) return std::make_unique<PrinterGridDCSetup>(view_, timeOrigin_);
    return std::make_unique<GridDCSetup>(view_, timeOrigin_);
}

std::unique_ptr<DCSetup> DCSetupFactory::CreateLocalGridDCSetup() const
{
    // The local grid has a single setup, used whatever printing_ says.
    return std::make_unique<LocalGridDCSetup>(view_, timeOrigin_);
}
