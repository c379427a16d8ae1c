// The editor's "Check track" button: the track being edited, checked as it is in memory,
// with a progress bar drawn while the check's ships race, then the report.
#pragma once

// Runs the check and shows its report; 0, as the button leaves the editor running. Closing
// the window calls the check off and shows nothing.
int CheckEditedTrack();
