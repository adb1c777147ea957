#pragma once

class QWidget;

namespace quorvex {

// Readies `window`, before it is first shown, for the web views it will hold.
// A web view draws through OpenGL, and the first one put in a window drawn
// without it makes Qt destroy the window's native window and make a new one:
// on a desktop the window flickers, loses the focus, and every key and click
// the user gave meanwhile, bound for the old window, is thrown away. A hidden
// OpenGL widget makes the window draw through OpenGL from the start. Nothing
// of the browser engine starts here. Where the engine cannot start, or
// OpenGL cannot draw, nothing is done.
void ReadyWindowForWebViews(QWidget& window);

}  // namespace quorvex
