// The credits text built into the program, read into CreditsLines for the start screen.
#pragma once

// Reads "incbin::Inc/Credits.txt" line by line into CreditsLines; 0 when it is not there.
int LoadCredits();
