/*
 * Signals through an eventfd, which poll can watch next to a socket.
 */
#include "service/WakeHandle.h"

#include "service/socketexception.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

WakeHandle::WakeHandle() : handle_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (handle_ < 0) throw socketexception();
}

WakeHandle::~WakeHandle()
{
    close(handle_);
}

void WakeHandle::Set()
{
    // A non-zero counter makes the handle readable until something reads it.
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(handle_, &one, sizeof one);
}
