#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

// What a person does at the display, sent through the X server with real input events (xdotool),
// and what the X server says about the windows.
namespace xserver
{
// Presses and lets go of the keys, "ctrl+o" for a chord, as xdotool names them.
void Key(const std::string& keys);
// Moves the pointer to the point of the screen and clicks the button there.
void Click(QPoint global, int button = 1);
void MoveTo(QPoint global);
// Holds the button down where the pointer is, and lets it go.
void Press(int button = 1);
void Release(int button = 1);
// Holds a key down, and lets it go ("ctrl").
void KeyDown(const std::string& key);
void KeyUp(const std::string& key);
// A widget's rectangle on the screen.
QRect ScreenRect(const QWidget* widget);
// The X windows at the top of the screen's stack, from the bottom up (no window manager frames
// them, so the program's top-level windows are among them).
std::vector<unsigned long> StackingOrder();
// Whether the first window lies above the second one in the X server's stack.
bool Above(const QWidget* upper, const QWidget* lower);
// The window that has the keyboard, as the X server says.
unsigned long InputFocus();
// Whether the X server shows the widget's window (mapped, with its ancestors).
bool Mapped(const QWidget* widget);
// Drags with the left button held from one point of the screen to another, in steps a hand makes.
void DragFromTo(QPoint from, QPoint to);
} // namespace xserver
