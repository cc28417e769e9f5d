#pragma once

// A handle that turns readable for good once it is set, so a worker blocked in a socket wait
// notices a stop at once.
class WakeHandle
{
public:
    WakeHandle();
    WakeHandle(const WakeHandle&) = delete;
    WakeHandle& operator=(const WakeHandle&) = delete;
    ~WakeHandle();

    void Set();
    int Handle() const { return handle_; }

private:
    int handle_;
};
