#pragma once

class VirtualKeyCode;

// An object told when one virtual key goes down or up; registered from its construction to its
// destruction.
class KeyStateClient
{
public:
    explicit KeyStateClient(const VirtualKeyCode& key);
    KeyStateClient(const KeyStateClient&) = delete;
    KeyStateClient& operator=(const KeyStateClient&) = delete;
    virtual ~KeyStateClient();

    virtual void KeyDown() = 0;
    virtual void KeyUp() = 0;

    int GetKeyCode() const { return keyCode_; }
    // Nonzero while the key is held, whichever window had the focus when it went down.
    int IsDown() const;

private:
    int keyCode_;
};
