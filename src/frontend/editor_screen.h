// The track editor's menu ("screen_editor"): new track, the list of tracks to load (the
// player's own, then the built-in ones as starting points), delete, save under the name
// rules, continue, exit, the colour and the tool buttons.
#pragma once

#include <string>

// Shows "screen_editor" and fills its track list.
void OpenEditorMenu();
// The player's saved tracks, then the built-in ones marked as such; the first row selected.
void EditorLoadList();
// Asks first when the track has unsaved changes. Loads the selected track; its name goes into the name field (a built-in one's with "_2",
// since built-in tracks are saved under a new name).
void EditorLoadTrack();
// Asks, then deletes the selected saved track. Built-in tracks are not deleted.
void EditorDeleteTrack();
// Saves under the name field's text by the name rules, asking before it replaces another
// saved track; 1 when the file was written.
int EditorSaveTrack();
// Asks, then leaves the editor for the start screen; 1 when left.
int EditorExit();
// Puts a text into the name field.
void SetEditorTrackName(const std::string& name);
// Asks first when the track has unsaved changes; empties the track and names it "New Track".
void EditorNewTrack();
// The next of the eight track colours.
void EditorColour();
// Chooses a layer (2 .. 7) and goes back to editing.
void EditorTool(int editlevel);
// Back to editing as it was.
void EditorContinue();

// Notes the track as it stands as kept (loaded, saved or started afresh).
void MarkEditorTrackKept();
// True when the track differs from what was last kept: New Track and Load ask first.
bool EditorHasUnsavedChanges();

// The name a track is saved under: "Track_0" for an empty text, without a final ".trk",
// blanks trimmed.
std::string EditorTrackName(const std::string& typed);
// The text key of the reason a name cannot be saved under, empty when it can.
std::string EditorNameProblem(const std::string& name);
