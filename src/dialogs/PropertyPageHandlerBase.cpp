/*
 * Creates pages through the derived handler and remembers the latest one.
 */
#include "dialogs/PropertyPageHandlerBase.h"

PropertyPageHandlerBase::~PropertyPageHandlerBase() = default;

void PropertyPageHandlerBase::Apply() {}

CPropertyPage* PropertyPageHandlerBase::GetPage()
{
    // Each call makes a new page and forgets the previous one, so a sheet calls this once per
    // handler.
    page_ = CreatePage();
    return page_;
}
