/*
 * Owns the factory until TakeFactory hands it over; an untaken one is deleted here.
 */
#include "interaction/tooltips/OnToolTipTimeOut.h"

#include "controls/ToolTipFactory.h"

#include <utility>

OnToolTipTimeOut::~OnToolTipTimeOut()
{
    delete factory_;
}

ToolTipFactory* OnToolTipTimeOut::TakeFactory()
{
    return std::exchange(factory_, nullptr);
}
