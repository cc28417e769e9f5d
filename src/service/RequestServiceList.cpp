/*
 * Writes the stored text as the body, without a terminating null.
 */
#include "service/RequestServiceList.h"

#include <iostream>

void RequestServiceList::WriteBody(std::iostream* stream)
{
    stream->write(text_.data(), static_cast<std::streamsize>(text_.size()));
}
