#pragma once

// Names one virtual key that a key-state client watches.
class VirtualKeyCode
{
public:
    virtual ~VirtualKeyCode() = default;
    virtual int KeyCode() const = 0;
};
