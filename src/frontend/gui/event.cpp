/*
 * A single global FIFO holds the interface events. kui_PostEvent appends an event, and
 * kui_PollEvent moves the oldest one into a "current" slot that the kui_Event* accessors read
 * until the next poll. A key-press scope flag is stamped onto each event as it is posted. Each
 * event is also copied to its source's parent.
 */
#include "frontend/gui/event.h"

#include <deque>

#include "frontend/gui/gadget.h"

namespace {

// waiting is oldest first; current is the event taken by the last poll.
struct TEventQueue {
  std::deque<kui_TEvent> waiting;
  kui_TEvent current;
  bool byKey = false;  // inside a kui_TKeyPressScope
};

// A function-local static, so the queue exists on first use whatever the order of static
// initialisation.
TEventQueue& Queue() {
  static TEventQueue queue;
  return queue;
}

std::string EventName(int id) {
  switch (id) {
    case KUI_EVENT_SETSCREEN: return "SetScreen";
    case KUI_EVENT_GADGETACTION: return "GadgetAction";
    case KUI_EVENT_GADGETSELECT: return "GadgetSelect";
    case KUI_EVENT_GADGETOPEN: return "GadgetOpen";
    case KUI_EVENT_GADGETCLOSE: return "GadgetClose";
    case KUI_EVENT_HIDE: return "Hide";
    case KUI_EVENT_SHOW: return "Show";
    case KUI_EVENT_MOUSEOVER: return "MouseOver";
    default: return "Unknown Event: " + std::to_string(id);
  }
}

}  // namespace

std::string kui_TEvent::ToString() const {
  // An event posted with a null source is named as external.
  const std::string source = gSource ? gSource->gName : "External Source";
  return "Event: " + EventName(gID) + " Data: " + std::to_string(gData) + " X: " + std::to_string(gX) +
         " Y: " + std::to_string(gY) + " Source: " + source;
}

void kui_PostEvent(int id, kui_TGadget* source, int data, int x, int y, std::any extra) {
  kui_TEvent event;
  event.gID = id;
  event.gSource = source;
  event.gData = data;
  event.gX = x;
  event.gY = y;
  event.gExtra = std::move(extra);
  // The flag is captured when the event is posted, so the event keeps its key origin even when it
  // is polled after the scope has ended.
  event.gByKey = Queue().byKey;
  Queue().waiting.push_back(event);
  // Only the direct parent gets the copy, and it keeps the copy only when its child events are
  // switched on.
  if (source && source->gParent) source->gParent->AddChildEvent(event);
}

int kui_PollEvent() {
  TEventQueue& q = Queue();
  if (q.waiting.empty()) {
    // Resetting current means the accessors return zeros and null after the last event is taken,
    // not the stale values of the previous event.
    q.current = kui_TEvent();
    return 0;
  }
  q.current = std::move(q.waiting.front());
  q.waiting.pop_front();
  return q.current.gID;
}

int kui_EventID() { return Queue().current.gID; }
kui_TGadget* kui_EventSource() { return Queue().current.gSource; }
int kui_EventData() { return Queue().current.gData; }
int kui_EventX() { return Queue().current.gX; }
int kui_EventY() { return Queue().current.gY; }
const std::any& kui_EventExtra() { return Queue().current.gExtra; }
bool kui_EventByKey() { return Queue().current.gByKey; }

// Saving the outer value makes nested scopes work: when an inner scope ends, the flag stays true
// while an outer scope still lives.
kui_TKeyPressScope::kui_TKeyPressScope() : outer_(Queue().byKey) { Queue().byKey = true; }
kui_TKeyPressScope::~kui_TKeyPressScope() { Queue().byKey = outer_; }

std::string kui_EventExtraText() {
  // The pointer form of any_cast yields null rather than throwing when extra is empty or holds
  // another type.
  const std::string* text = std::any_cast<std::string>(&Queue().current.gExtra);
  return text ? *text : std::string();
}

int kui_CountEvents() { return static_cast<int>(Queue().waiting.size()); }

void kui_ClearEvents() {
  Queue().waiting.clear();
  Queue().current = kui_TEvent();
}
