// The name a new lap record is stored under: asked for in the message box's text field.
#pragma once

#include <string>

// The first 12 characters of a typed name, blanks at either end dropped; empty when fewer
// than 2 characters are left.
std::string RecordHolderName(const std::string& typed);
// Asks for the holder's name until one of 2 to 12 characters is given and makes it the
// track's record holder. Closing the window keeps the ship's name. In a race of two the
// question names the player (1 or 2) who set the record, as both sit at the one screen.
void AskLapRecordHolder(int player);
