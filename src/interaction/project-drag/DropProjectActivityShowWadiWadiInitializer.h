#pragma once

// How the feedback of a dragged activity learns its days around the grabbed day and its band.
class DropProjectActivityShowWadiWadiInitializer
{
public:
    DropProjectActivityShowWadiWadiInitializer() = default;
    DropProjectActivityShowWadiWadiInitializer(const DropProjectActivityShowWadiWadiInitializer&) = delete;
    DropProjectActivityShowWadiWadiInitializer&
    operator=(const DropProjectActivityShowWadiWadiInitializer&) = delete;
    virtual ~DropProjectActivityShowWadiWadiInitializer() = default;

    virtual void Init() = 0;
};
