// The online screens: the announced servers with their round trips, the host's form and the
// lobby. They show and read what they are given; the shell's online play does the talking.
#pragma once

#include <string>
#include <vector>

#include "net/net_messages.h"
#include "progress/server_list.h"

// The server list, and why it is empty ("" for none announced: the screen says so itself).
void ShowOnlineScreen(const std::vector<TServerListing>& servers, const std::string& problem);
// A round trip measured (ms), still waiting (-1) or not answered (-2), for row i.
void ShowServerPing(size_t row, int pingMs);
// The row chosen in the list; -1 for none.
int SelectedServerRow();
// What the player typed: the address to join ("host:port"), and the name and ship to race as.
std::string OnlineAddressText();
std::string OnlineNameText();
// The chosen ship's team id; 0 lets the server give one.
int OnlineShipChoice();
// The name and ship fields, filled from what the player raced as last.
void FillOnlineYou(const std::string& name, int ship);

// The host's choices on their form.
struct THostChoice {
  std::string serverName;
  int port = 0;
  std::string track;
  int type = 1, difficulty = 2, laps = 3, people = 2;
};
void ShowHostScreen(const THostChoice& defaults, const std::vector<std::string>& tracks);
// The form as filled in; the reason when the port is not a number from 1024 to 65535.
std::string ReadHostChoice(THostChoice& choice);

// The lobby: the server's race, its people with ships and ready marks, the chat's last lines
// and a status line under them (whose turn it is, what the start waits for).
void ShowLobbyScreen();
void FillLobby(const TNetLobby& lobby, int me, const std::vector<std::string>& chat, const std::string& status);
// The chat line typed, taken out of its field.
std::string TakeChatLine();
// The ready button says what a press does next.
void ShowReadyButton(bool ready);

// "Normal Race", "Eliminator", ... in the player's language.
std::string RaceTypeName(int type);
