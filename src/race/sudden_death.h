// Sudden death in survival races: a duel of two well-shielded ships repairs faster between
// laps than it can hurt, and could run for half an hour. After a few minutes every living
// ship's hull wears away, so the race is decided, and the ship that took less wins it.
#pragma once

// When the wear starts and how fast it goes are Engine.ini's suddendeath_after (ms after the
// start signal) and suddendeath_wear (damage a second).
// Once per update of a survival race: the race ends when one ship is left, and from the moment
// above every living ship takes its share of wear (never the last one's), and the player is
// told when it begins. Nothing in other races.
void UpdateSuddenDeath();
// A survival race with one living ship left is over: that ship wins, its time taken there and
// then. False while more (or none) are left.
bool EndSurvivalWithOneLeft();
