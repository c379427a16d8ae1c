/*
 * Copies each car's set-up fields into replay ship records and back again. TakeGridSnapshot reads
 * the race's car list in its order. ApplyGridSnapshot writes the recorded values back and rebuilds
 * that list from the recorded ids alone.
 */
#include "race/replay_ships.h"

#include "race/car.h"

std::vector<TReplayShip> TakeGridSnapshot() {
  std::vector<TReplayShip> ships;
  for (const TCar* car : TCar::list()) {
    TReplayShip ship;
    ship.id = car->id;
    ship.controller = car->controller;
    ship.pts = car->pts;
    ship.randno = car->randno;
    ship.racingline = car->myracingline;
    ship.position = car->position;
    ship.shield = car->shield;
    ship.handling = car->handling;
    ship.accel = car->accel;
    ship.topspeed = car->topspeed;
    ship.x = car->x;
    ship.y = car->y;
    ship.direction = car->direction;
    ships.push_back(ship);
  }
  return ships;
}

bool ApplyGridSnapshot(const std::vector<TReplayShip>& ships) {
  std::vector<TCar*> order;
  for (const TReplayShip& ship : ships) {
    // Every id is looked up before anything is written, so returning false here leaves every car
    // and the list as they were.
    TCar* car = TCar::SelectById(ship.id);
    if (!car) return false;
    order.push_back(car);
  }
  for (size_t i = 0; i < ships.size(); ++i) {
    const TReplayShip& ship = ships[i];
    TCar& car = *order[i];
    car.controller = ship.controller;
    car.pts = ship.pts;
    car.randno = ship.randno;
    car.myracingline = ship.racingline;
    car.position = ship.position;
    car.shield = ship.shield;
    car.handling = ship.handling;
    car.accel = ship.accel;
    car.topspeed = ship.topspeed;
    // The previous position is set to the same recorded point, so nothing reads a move from where
    // the car stood before.
    car.x = car.oldx = ship.x;
    car.y = car.oldy = ship.y;
    car.direction = ship.direction;
    car.nextwp = nullptr;
  }
  // Exactly the recorded field: a time trial's one ship races alone again.
  TCar::list() = order;
  return true;
}
