/*
 * Picks a set-up by whether the view prints and hands it over in a unique_ptr, so the caller owns
 * it.
 */
#include "views/drawing/DCSetupFactory.h"

#include "views/drawing/GridDCSetup.h"
#include "views/drawing/ItemDCSetup.h"
#include "views/drawing/LocalGridDCSetup.h"
#include "views/drawing/PrinterGridDCSetup.h"
#include "views/drawing/PrinterItemDCSetup.h"

std::unique_ptr<DCSetup> DCSetupFactory::CreateItemDCSetup(int row) const
{
    // The printer form takes no grid, time origin or row: the row asked for has no effect while
    // printing.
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
    return std::make_unique<LocalGridDCSetup>(view_, timeOrigin_);
}
