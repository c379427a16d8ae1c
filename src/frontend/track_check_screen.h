// The track check as the player sees it in the editor: a bar over the dimmed editor while
// the check's ships race, then the report in the message box.
#pragma once

struct TTrackCheckReport;

// Opens the dimming layer and the bar, centred, at 0 %.
void OpenTrackCheckProgress();
// Fills the bar to done (0..1) and writes the share on it.
void ShowTrackCheckProgress(float done);
void CloseTrackCheckProgress();
// The report in the player's language, in a notice with one OK button.
void ShowTrackCheckReport(const TTrackCheckReport& report);
