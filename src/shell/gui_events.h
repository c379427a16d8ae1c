// The one dispatcher of interface events, for the menu loop and the race engine alike: the
// click and open sounds, and every button's and table's action.
#pragma once

// Drains the interface events and acts on each; 1 when the running loop must end (the menu
// loop: the program; the race engine: the race).
int ProcessGUIEvents();
// The corner exit button: back to the start screen (or to the pause screen from the options
// of a paused race); on the start screen it closes the database and answers 1.
int BackOrQuit();
