#pragma once
// The system arrow as the game asks for it, as the desktop's Cursor does: the platform methods
// "setCursorVisible" (Z)V and "isCursorVisible" ()Z under the app class, shown or hidden over the canvas
// (its CSS cursor: the arrow in the menus and the pause menu, none in play, where the game draws its
// crosshair).
namespace host::web {

// Starts shown, as a page's arrow does.
void registerCursorMethods();
bool isCursorVisible();

} // namespace host::web
