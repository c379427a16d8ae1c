// Online races from the menus: the announced servers with their round trips, joining one from
// the list or by its address, hosting one (the game's own server started beside it on the
// chosen port), the lobby with ready marks and chat, and the race in the window, run ahead of
// the server's word and rolled back when it differs.
#pragma once

#include <string>

// The start screen's "Online": the list fetched from the leaderboard service.
int OpenOnlineScreen();
int RefreshOnlineServers();
int JoinSelectedServer();
int JoinServerByAddress();
int OpenHostForm();
// The host's form done: the server started, and the host joins it as its first person.
int StartHosting();
int ToggleOnlineReady();
int SayInLobby();
// The lobby's Leave (and its back arrow): back to the server list; a host's server ends.
int LeaveLobby();
// Once a menu frame: hears the server in the lobby, runs the race once it starts and the round
// trips on the list. 1 when the window was closed in the race.
int OnlineMenuTick();
// The back arrow on an online screen; false on any other.
bool OnlineBack();
// True while an online race runs: its results screen's Continue leaves it, nothing settled.
bool OnlineRaceRunning();
// --join HOST:PORT in a window: the game starts in that server's lobby.
void JoinOnStart(const std::string& address, const std::string& name, int ship);
