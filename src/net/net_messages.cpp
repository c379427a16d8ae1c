/*
 * Turns each TNetMessage alternative into bytes and back. Each message is a kind byte followed by
 * its fields, which that alternative's Write overload lays down. DecodeNetMessage checks the
 * overall size and reads the kind byte, then ReadKind walks the variant's alternatives at compile
 * time to call the matching Read overload. Each Read checks its ranges through small helpers that
 * throw Refusal, and the decoder turns that into a reason and a default message. Write and Read
 * for one kind must keep the same field order, because nothing in the bytes names a field.
 */
#include "net/net_messages.h"

#include <type_traits>

#include "core/game_types.h"
#include "race/byte_codec.h"

namespace {

using qxbytes::Reader;
using qxbytes::Refusal;
using qxbytes::Writer;

// Every person number and people count below is checked against this same ceiling.
constexpr uint8_t kMaxPeopleOnline = kMaxPeople;

// Refuses a text longer than limit bytes, or one holding any byte below 0x20 or equal to 0x7F.
// Bytes from 0x80 up pass, so the limit counts bytes, not characters.
std::string CheckedText(Reader& r, size_t limit, const char* what) {
  std::string text = r.Text();
  if (text.size() > limit) throw Refusal(std::string(what) + " is too long");
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) throw Refusal(std::string(what) + " holds a control character");
  }
  return text;
}

// n bytes as they are; n is checked against the message's limits before.
std::string Blob(Reader& r, size_t n) {
  // All n bytes are allocated before any is read, which is why every caller bounds n first: 8 KiB
  // for a set-up, 64 KiB less 16 for a resync, 64 for steps.
  std::string bytes(n, '\0');
  r.Bytes(bytes.data(), n);
  return bytes;
}

// kNetMaxStep itself (1 << 24) is accepted. Because this bound holds, the later sums of a step and
// a count of at most 64 cannot wrap a uint32_t.
uint32_t Step(Reader& r, const char* what) {
  const uint32_t step = r.Number<uint32_t>();
  if (step > kNetMaxStep) throw Refusal(std::string(what) + " is beyond the longest race");
  return step;
}

// Numbers run 1 .. kMaxPeopleOnline. zeroAllowed also admits 0, which a welcome uses for a watcher
// and a chat for the host.
uint8_t Person(Reader& r, bool zeroAllowed) {
  const uint8_t person = r.Number<uint8_t>();
  if (person > kMaxPeopleOnline || (person == 0 && !zeroAllowed)) throw Refusal("a person's number is out of range");
  return person;
}

// Only 0 and 1 pass, so a byte such as 2 is refused rather than read as true.
uint8_t Flag(Reader& r) {
  const uint8_t flag = r.Number<uint8_t>();
  if (flag > 1) throw Refusal("a yes-or-no is neither");
  return flag;
}

// Field order must match Read: protocol, three texts, ship, then the watcher flag.
void Write(Writer& w, const TNetHello& m) {
  w.Number<uint16_t>(m.protocol);
  w.Text(m.gameVersion), w.Text(m.engine), w.Text(m.name);
  w.Number<uint8_t>(m.ship), w.Number<uint8_t>(m.watcher ? 1 : 0);
}
// The protocol number comes first and is checked before anything else: a newer client gets
// told its version is not ours, not that its message is broken.
void Read(Reader& r, TNetHello& m) {
  m.protocol = r.Number<uint16_t>();
  // The other fields stay default and the rest of the bytes stay unread. DecodeNetMessage skips
  // its trailing-bytes check for exactly this case, so the server can answer with a version
  // refusal.
  if (m.protocol != kNetProtocolVersion) return;
  m.gameVersion = CheckedText(r, 40, "the game version");
  m.engine = CheckedText(r, 64, "the engine fingerprint");
  m.name = CheckedText(r, kNetMaxNameBytes, "the name");
  m.ship = r.Number<uint8_t>();
  // 0 asks for any free ship and 1 .. 12 names a wish; anything above is refused.
  if (m.ship > 12) throw Refusal("the ship is out of range");
  m.watcher = Flag(r) == 1;
}

void Write(Writer& w, const TNetRefused& m) { w.Text(m.reason); }
void Read(Reader& r, TNetRefused& m) { m.reason = CheckedText(r, kNetMaxReasonBytes, "the reason"); }

void Write(Writer& w, const TNetWelcome& m) { w.Number<uint8_t>(m.person); }
void Read(Reader& r, TNetWelcome& m) { m.person = Person(r, true); }

void Write(Writer& w, const TNetLobby& m) {
  w.Text(m.server), w.Text(m.track);
  w.Number<uint8_t>(m.type), w.Number<uint8_t>(m.difficulty), w.Number<uint8_t>(m.laps), w.Number<uint8_t>(m.wanted);
  w.Number<uint8_t>(static_cast<uint8_t>(m.people.size()));
  for (const TNetPerson& p : m.people) {
    w.Number<uint8_t>(p.person), w.Text(p.name), w.Number<uint8_t>(p.ship);
    w.Number<uint8_t>(p.ready ? 1 : 0), w.Number<uint8_t>(p.connected ? 1 : 0);
  }
}
void Read(Reader& r, TNetLobby& m) {
  m.server = CheckedText(r, 40, "the server's name");
  m.track = CheckedText(r, 64, "the track's name");
  m.type = r.Number<uint8_t>(), m.difficulty = r.Number<uint8_t>(), m.laps = r.Number<uint8_t>();
  m.wanted = r.Number<uint8_t>();
  // Only types 1, 3 and 4 pass: 2 is refused along with anything outside 1 .. 4.
  if (m.type < 1 || m.type > 4 || m.type == 2) throw Refusal("the race type is out of range");
  if (m.difficulty < 1 || m.difficulty > 3) throw Refusal("the difficulty is out of range");
  if (m.laps < 1 || m.laps > 99) throw Refusal("the number of laps is out of range");
  if (m.wanted < 1 || m.wanted > kMaxPeopleOnline) throw Refusal("the number of people is out of range");
  // Bounded before the loop, so a hostile count can drive at most kMaxPeopleOnline entry reads.
  const int count = r.Number<uint8_t>();
  if (count > kMaxPeopleOnline) throw Refusal("the number of people is out of range");
  for (int i = 0; i < count; ++i) {
    TNetPerson p;
    // A lobby entry must name a real person, never 0.
    p.person = Person(r, false);
    p.name = CheckedText(r, kNetMaxNameBytes, "a name");
    p.ship = r.Number<uint8_t>();
    if (p.ship > 12) throw Refusal("a ship is out of range");
    p.ready = Flag(r) == 1;
    p.connected = Flag(r) == 1;
    m.people.push_back(std::move(p));
  }
}

void Write(Writer& w, const TNetReady& m) { w.Number<uint8_t>(m.ready ? 1 : 0); }
void Read(Reader& r, TNetReady& m) { m.ready = Flag(r) == 1; }

void Write(Writer& w, const TNetChat& m) { w.Number<uint8_t>(m.person), w.Text(m.text); }
void Read(Reader& r, TNetChat& m) {
  // The server overwrites this with the sender's own number before passing the line on.
  m.person = Person(r, true);
  m.text = CheckedText(r, kNetMaxChatBytes, "the chat line");
}

// The set-up is a replay file of its own, read by the replay reader.
void Write(Writer& w, const TNetStart& m) {
  // A four-byte length, then the raw set-up. Read refuses 0 or more than kNetMaxSetUpBytes.
  w.Number<uint32_t>(static_cast<uint32_t>(m.setUp.size()));
  w.Bytes(m.setUp.data(), m.setUp.size());
}
void Read(Reader& r, TNetStart& m) {
  const uint32_t size = r.Number<uint32_t>();
  if (size == 0 || size > kNetMaxSetUpBytes) throw Refusal("the race's set-up is out of size");
  m.setUp = Blob(r, size);
}

// One count byte and then one byte per step. Read refuses more than kNetMaxStepsInMessage.
void WriteStates(Writer& w, const std::vector<uint8_t>& states) {
  w.Number<uint8_t>(static_cast<uint8_t>(states.size()));
  w.Bytes(states.data(), states.size());
}

void Write(Writer& w, const TNetControls& m) {
  w.Number<uint32_t>(m.first), w.Number<uint32_t>(m.sentAt), w.Number<uint32_t>(m.confirmedHeld);
  WriteStates(w, m.states);
}
void Read(Reader& r, TNetControls& m) {
  m.first = Step(r, "the first step");
  // This is the client's clock, not a step, so it is taken unchecked and only echoed back.
  m.sentAt = r.Number<uint32_t>();
  m.confirmedHeld = Step(r, "the confirmed steps held");
  const int count = r.Number<uint8_t>();
  if (count > kNetMaxStepsInMessage) throw Refusal("too many steps in one message");
  // Example: first 16777200 with 20 steps sums to 16777220, which is past kNetMaxStep and is
  // refused.
  if (m.first + static_cast<uint32_t>(count) > kNetMaxStep) throw Refusal("the steps run beyond the longest race");
  const std::string bytes = Blob(r, static_cast<size_t>(count));
  for (unsigned char states : bytes) {
    // A person's own controls are the seven; only the server hands a ship to the computer.
    if (states & kComputerHoldsBit) throw Refusal("a control state is out of range");
    m.states.push_back(states);
  }
}

// The first step's states in full, then for each further step a mask of the people whose
// states changed and their new states: a held key costs two bytes a step, not twelve.
void Write(Writer& w, const TNetConfirmed& m) {
  w.Number<uint32_t>(m.first), w.Number<uint8_t>(m.people), w.Number<uint32_t>(m.serverStep);
  w.Number<uint32_t>(m.echo), w.Number<uint16_t>(m.held), w.Number<uint32_t>(m.inputHeld);
  // Steps() is states.size() / people, so 4 people with 12 bytes make 3 steps.
  const int steps = m.Steps();
  w.Number<uint8_t>(static_cast<uint8_t>(steps));
  if (steps == 0) return;
  w.Bytes(m.states.data(), m.people);
  for (int s = 1; s < steps; ++s) {
    const uint8_t* now = &m.states[static_cast<size_t>(s) * m.people];
    const uint8_t* before = now - m.people;
    uint16_t changed = 0;
    // Bit p stands for person p. Example with 3 people, bytes 5,0,0 then 5,4,0: changed is 2, and
    // the single byte 4 follows it.
    for (int p = 0; p < m.people; ++p) changed |= static_cast<uint16_t>(now[p] != before[p] ? 1u << p : 0u);
    w.Number<uint16_t>(changed);
    for (int p = 0; p < m.people; ++p) {
      if (changed & (1u << p)) w.Number<uint8_t>(now[p]);
    }
  }
}
void Read(Reader& r, TNetConfirmed& m) {
  m.first = Step(r, "the first step");
  m.people = r.Number<uint8_t>();
  // people sizes every block that follows, so it is checked before any states are read.
  if (m.people < 1 || m.people > kMaxPeopleOnline) throw Refusal("the number of people is out of range");
  m.serverStep = Step(r, "the server's step");
  m.echo = r.Number<uint32_t>(), m.held = r.Number<uint16_t>();
  m.inputHeld = Step(r, "the controls held");
  const int steps = r.Number<uint8_t>();
  if (steps > kNetMaxStepsInMessage) throw Refusal("too many steps in one message");
  if (m.first + static_cast<uint32_t>(steps) > kNetMaxStep) throw Refusal("the steps run beyond the longest race");
  if (steps == 0) return;
  // Step first's bytes arrive whole. Each later step begins as a copy of the step before, and only
  // the people in the mask are overwritten, which undoes Write's delta.
  const std::string firsts = Blob(r, m.people);
  m.states.assign(firsts.begin(), firsts.end());
  for (int s = 1; s < steps; ++s) {
    const uint16_t changed = r.Number<uint16_t>();
    // A bit at or above people names nobody. With 3 people, changed 8 gives 8 >> 3 = 1, so it is
    // refused.
    if (changed >> m.people) throw Refusal("a change names nobody");
    const size_t at = m.states.size();
    // at - people is where the previous step starts; copying it first lets unchanged people keep
    // their bytes.
    for (int p = 0; p < m.people; ++p) m.states.push_back(m.states[at - m.people + static_cast<size_t>(p)]);
    for (int p = 0; p < m.people; ++p) {
      if (changed & (1u << p)) m.states[at + static_cast<size_t>(p)] = r.Number<uint8_t>();
    }
  }
}

void Write(Writer& w, const TNetHash& m) { w.Number<uint32_t>(m.step), w.Number<uint64_t>(m.hash); }
void Read(Reader& r, TNetHash& m) {
  m.step = Step(r, "the hash's step");
  m.hash = r.Number<uint64_t>();
}

void Write(Writer& w, const TNetResync& m) {
  w.Number<uint32_t>(m.step), w.Number<uint32_t>(static_cast<uint32_t>(m.saved.size()));
  w.Bytes(m.saved.data(), m.saved.size());
}
void Read(Reader& r, TNetResync& m) {
  m.step = Step(r, "the resync's step");
  const uint32_t size = r.Number<uint32_t>();
  // The 16 bytes held back leave room within kNetMaxMessageBytes for the kind byte, the step and
  // the length prefix (1 + 4 + 4).
  if (size == 0 || size > kNetMaxMessageBytes - 16) throw Refusal("the saved race is out of size");
  m.saved = Blob(r, size);
}

void Write(Writer& w, const TNetEnd& m) { w.Number<uint32_t>(m.steps), w.Number<uint8_t>(m.ending); }
void Read(Reader& r, TNetEnd& m) {
  m.steps = Step(r, "the last step");
  m.ending = r.Number<uint8_t>();
  // Only endings 0 .. 2 are accepted.
  if (m.ending > 2) throw Refusal("the race's ending is unknown");
}

// The message of the given kind (its place in the variant) read into out.
template <size_t I = 0>
void ReadKind(Reader& r, size_t kind, TNetMessage& out) {
  // Recurses once per alternative. The alternative at index I == kind is default-built, read and
  // moved into out. Running past the last alternative means the kind is unknown.
  if constexpr (I < std::variant_size_v<TNetMessage>) {
    if (kind == I) {
      std::variant_alternative_t<I, TNetMessage> m;
      Read(r, m);
      out = std::move(m);
      return;
    }
    ReadKind<I + 1>(r, kind, out);
  } else {
    throw Refusal("unknown message kind");
  }
}

}  // namespace

std::string EncodeNetMessage(const TNetMessage& message) {
  Writer w;
  // The kind byte is the index plus one, so 0 never names a message; the decoder refuses 0 and
  // subtracts 1.
  w.Number<uint8_t>(static_cast<uint8_t>(message.index() + 1));
  std::visit([&w](const auto& m) { Write(w, m); }, message);
  return w.Take();
}

TNetRead DecodeNetMessage(std::string_view bytes) {
  TNetRead result;
  // Sizes are checked before any parsing, so an empty or oversized buffer is never read.
  if (bytes.empty() || bytes.size() > kNetMaxMessageBytes) {
    result.reason = bytes.empty() ? "an empty message" : "a message too large";
    return result;
  }
  try {
    Reader r(bytes);
    const uint8_t kind = r.Number<uint8_t>();
    if (kind == 0) throw Refusal("unknown message kind");
    ReadKind(r, kind - 1u, result.message);
    // A hello of another protocol stops short: what follows is not ours to read.
    const auto* hello = std::get_if<TNetHello>(&result.message);
    // Every other message must use up its bytes exactly: leftovers mean the two sides disagree
    // about the fields.
    if (!(hello && hello->protocol != kNetProtocolVersion) && !r.AtEnd()) throw Refusal("unexpected bytes after the end");
    result.ok = true;
  } catch (const Refusal& refusal) {
    result.reason = refusal.what();
    // Reset so that a half-filled message never reaches the caller; ok stays false.
    result.message = TNetMessage{};
  }
  return result;
}
