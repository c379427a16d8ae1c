// The game's modal message box: a notice with OK, or a question with yes and no, over the
// current screen, with an optional text field. It runs its own frame loop.
#pragma once

#include <string>

// 1 while the message box runs.
extern int MessageBoxOpen;

// Shows the localized text of key, every "$item" replaced by item. Mode 0: a notice with one
// centred OK button; mode 1: a question, with yesText and noText on the buttons (localized
// "Yes" and "No" when empty). withField shows the text field, ready for typing. Returns 1
// for yes or OK (or Enter while the field is not being edited), 0 for no (or Escape). The
// field keeps its text for the caller to read with MessageBoxFieldText.
int MessageBox(const std::string& key, int mode, const std::string& item = "", const std::string& yesText = "",
               const std::string& noText = "", int withField = 0);
// A question that answers no by itself after timeoutMs (a change the player must confirm,
// undone unless they do): every "$seconds" in the text counts the whole seconds left.
int TimedQuestion(const std::string& key, int timeoutMs, const std::string& yesText = "",
                  const std::string& noText = "");
std::string MessageBoxFieldText();
// Sizes "pan_messageboxback" to dim the whole screen, for the message box and for other
// pop-ups that hold the player until they are done (the track check's progress bar).
void PlaceDimmingLayer();
void SetMessageBoxFieldText(const std::string& text);

