#pragma once
// The system arrow as the game asks for it, through the platform methods "setCursorVisible" (Z)V and
// "isCursorVisible" ()Z under the app class. Remembered for the state dump ("cursor": {"visible"}), and
// shown or hidden over the window when there is one.
namespace host {

// Starts shown, as a window's arrow does.
void registerCursorMethods(bool window);
bool isCursorVisible();

} // namespace host
