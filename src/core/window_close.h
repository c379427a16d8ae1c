// The desktop's close button, remembered: the platform reports a close request once, but
// the message box, the race and the menu loop each must see it until the game has ended.
#pragma once

// True from the first close request on.
bool WindowCloseRequested();
// Asks for the end of the game as the close button does (after a question the close button
// raised was answered yes).
void RequestWindowClose();
// Forgets the request (a new window, a test).
void ClearWindowCloseRequest();
