// The desktop's close button, remembered: the platform reports a close request once, but
// the message box, the race and the menu loop each must see it until the game has ended.
#pragma once

// True from the first close request on.
bool WindowCloseRequested();
// Forgets the request (a new window, a test).
void ClearWindowCloseRequest();
