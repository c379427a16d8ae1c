/*
 * Turns command-line option texts into race settings. Each parser writes its output only when the
 * text is accepted, so the caller's default stays otherwise. It answers empty on success, or a
 * one-line refusal that quotes the text given. Numbers go through a strict whole-text parse and
 * then a range check.
 */
#include "shell/race_options.h"

#include <charconv>

#include "core/game_types.h"
#include "race/scripted_driver.h"

namespace {

// Only the entire text counts as a number: "12x" leaves ptr short of the end and fails. A leading
// '-' is read, but '+' or spaces are refused.
bool ParseWhole(const std::string& text, int& out) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

std::string ParseWholeIn(const std::string& value, int low, int high, const std::string& refusal, int& out) {
  int n = 0;
  // On refusal out is untouched. For example, "0" for laps (1..50) fails the low bound and returns
  // the refusal ending ", not '0'".
  if (!ParseWhole(value, n) || n < low || n > high) return refusal + ", not '" + value + "'";
  out = n;
  return {};
}

std::string ParseRaceType(const std::string& value, int& type) {
  if (value == "normal") type = kRaceNormal;
  else if (value == "eliminator") type = kRaceEliminator;
  else if (value == "survival") type = kRaceSurvival;
  else if (value == "timetrial") type = kRaceTimeTrial;
  else return "--type needs normal, eliminator, survival or timetrial, not '" + value + "'";
  return {};
}

std::string ParseDifficulty(const std::string& value, int& difficulty) {
  // The names must match exactly, lower case; they map to 1, 2 and 3.
  if (value == "easy") difficulty = 1;
  else if (value == "normal") difficulty = 2;
  else if (value == "hard") difficulty = 3;
  else return "--difficulty needs easy, normal or hard, not '" + value + "'";
  return {};
}

std::string ParseLaps(const std::string& value, int& laps) {
  return ParseWholeIn(value, 1, 50, "--laps needs a number of laps from 1 to 50", laps);
}

std::string ParseDriver(const std::string& value, std::string& driver) {
  TDriverKind kind;
  if (!ParseDriverKind(value, kind)) return "--driver needs novice, standing, steady or clumsy, not '" + value + "'";
  driver = value;
  return {};
}

std::string ParseAssist(const std::string& value, std::optional<bool>& assist) {
  if (value != "on" && value != "off") return "--assist needs on or off, not '" + value + "'";
  assist = value == "on";
  return {};
}

std::string ParseShip(const std::string& value, int& ship) {
  // Zero is allowed here, unlike for the second ship, because it hands every ship to the computer.
  return ParseWholeIn(value, 0, 12, "--ship needs a ship number from 1 to 12 (0: the computer drives all)", ship);
}

std::string ParsePlayers(const std::string& value, int& players) {
  // One or two on one screen; a server waits for up to a whole grid of people.
  return ParseWholeIn(value, 1, 12, "--players needs 1 or 2 (up to 12 with --serve)", players);
}

std::string ParseSecondShip(const std::string& value, int& ship) {
  return ParseWholeIn(value, 1, 12, "--ship2 needs a ship number from 1 to 12", ship);
}

int SecondPlayerShip(const RaceCommand& command, int firstShip) {
  // Wraps after the last team: a first ship of 5 gives 6, and 12 gives 12 % 12 + 1 = 1.
  return command.ship2 > 0 ? command.ship2 : firstShip % 12 + 1;
}

std::string ParseWindowSize(const std::string& value, int& width, int& height) {
  const size_t x = value.find('x');
  int w = 0, h = 0;
  // Splits at the first 'x': "1920x1080" gives 1920 and 1080. "1920x1080x2" fails because its
  // height text "1080x2" is not whole.
  if (x == std::string::npos || !ParseWhole(value.substr(0, x), w) || !ParseWhole(value.substr(x + 1), h) ||
      w < 800 || h < 600 || w > 12000 || h > 12000) {
    return "--size needs WIDTHxHEIGHT of at least 800x600, not '" + value + "'";
  }
  width = w;
  height = h;
  return {};
}
