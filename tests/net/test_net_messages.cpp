// The online race's messages: each kind comes back as it went, and whatever a stranger sends
// (cut short, out of range, another protocol) is refused with its reason, never a fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/net_messages.h"

namespace {

// The states are laid out step by step, with one byte per person. The first step's 0x04, 0x00,
// 0x01 is persons 1 to 3 in order.
TNetConfirmed SomeConfirmed() {
  TNetConfirmed m;
  m.first = 120;
  m.people = 3;
  // Three steps: a held key, a change for person 2, the computer taking person 3.
  m.states = {0x04, 0x00, 0x01, 0x04, 0x06, 0x01, 0x04, 0x06, 0x80};
  m.serverStep = 126;
  m.echo = 99999;
  m.held = 12;
  m.inputHeld = 125;
  return m;
}

TEST(NetMessages, EveryKindComesBackAsItWent) {
  TNetLobby lobby;
  lobby.server = "Evening";
  lobby.track = "Ruze";
  lobby.type = 3;
  lobby.wanted = 4;
  lobby.people = {{1, "Ann, \"the fast\"", 5, true, true}, {2, "Bo", 7, false, false}};
  // One message of each kind, with values at their edges: a 64-character engine string, quotes and
  // commas inside names and chat, a 5000-byte resync and a full 64-bit hash.
  const std::vector<TNetMessage> messages = {
      TNetHello{kNetProtocolVersion, "1.2.3", std::string(64, 'a'), "Zoë", 4, false},
      TNetRefused{"the race is full"},
      TNetWelcome{12},
      lobby,
      TNetReady{false},
      TNetChat{3, "gg, \"well\" raced"},
      TNetStart{"QXRP...set-up"},
      TNetControls{40, {0x00, 0x04, 0x7F}, 1234, 38},
      SomeConfirmed(),
      TNetHash{300, 0xFEDCBA9876543210ull},
      TNetResync{300, std::string(5000, '\x01')},
      TNetEnd{4000, 2},
  };
  // Comparing the re-encoded bytes covers every field of every kind with a single comparison.
  for (const TNetMessage& message : messages) {
    const TNetRead read = DecodeNetMessage(EncodeNetMessage(message));
    ASSERT_TRUE(read.ok) << read.reason << " (kind " << message.index() << ")";
    EXPECT_EQ(EncodeNetMessage(read.message), EncodeNetMessage(message)) << "kind " << message.index();
  }
  const TNetRead confirmed = DecodeNetMessage(EncodeNetMessage(SomeConfirmed()));
  // The states are also checked as decoded, not only through their encoding, since held keys are
  // written as changes rather than byte by byte.
  EXPECT_EQ(std::get<TNetConfirmed>(confirmed.message).states, SomeConfirmed().states);
  EXPECT_EQ(std::get<TNetLobby>(DecodeNetMessage(EncodeNetMessage(lobby)).message).people[0].name, "Ann, \"the fast\"");
}

// A held key costs no more than a change mask a step.
TEST(NetMessages, ConfirmedControlsOfHeldKeysAreSmall) {
  TNetConfirmed m;
  m.people = 12;
  m.states.assign(12 * 30, 0x04);
  // 12 people holding one key for 30 steps must fit in under 12 + 60 + 24 = 96 bytes, against 360
  // state bytes raw.
  EXPECT_LT(EncodeNetMessage(m).size(), 12u + 30 * 2 + 24);
}

struct TBad {
  const char* name;
  std::string bytes;
  const char* reason;
};

// Overwrites the byte at index at of a valid encoding, to spoil one field; the indexes the cases
// use follow the encoding's layout.
std::string With(const TNetMessage& message, size_t at, char value) {
  std::string bytes = EncodeNetMessage(message);
  bytes[at] = value;
  return bytes;
}

TEST(NetMessages, GarbageIsRefusedWithItsReason) {
  const std::string controls = EncodeNetMessage(TNetControls{10, {1, 2}, 5, 0});
  const std::string confirmed = EncodeNetMessage(SomeConfirmed());
  // Each reason only needs to appear somewhere within read.reason.
  const std::vector<TBad> cases = {
      {"Empty", "", "an empty message"},
      {"UnknownKind", std::string("\x7F", 1), "unknown message kind"},
      {"KindZero", std::string("\0", 1), "unknown message kind"},
      {"CutShort", controls.substr(0, controls.size() - 1), "truncated"},
      {"TrailingBytes", controls + "x", "unexpected bytes after the end"},
      {"TooLarge", std::string(kNetMaxMessageBytes + 1, '\x08'), "a message too large"},
      {"PersonsOwnComputerBit", With(TNetControls{10, {1, 2}, 5, 0}, controls.size() - 1, '\x81'),
       "a control state is out of range"},
      {"StepBeyondTheLongestRace", With(TNetControls{10, {1}, 5, 0}, 4, '\x7F'), "beyond the longest race"},
      {"TooManySteps", EncodeNetMessage(TNetControls{0, std::vector<uint8_t>(kNetMaxStepsInMessage + 1, 0), 0, 0}),
       "too many steps in one message"},
      {"ThirteenPeople", With(SomeConfirmed(), 5, 13), "the number of people is out of range"},
      {"ChangeNamesNobody", With(SomeConfirmed(), 24, '\x08'), "a change names nobody"},
      {"WelcomeToPersonThirteen", With(TNetWelcome{1}, 1, 13), "a person's number is out of range"},
      {"ChatWithAControlCharacter", EncodeNetMessage(TNetChat{0, "bell\a"}), "control character"},
      {"ChatTooLong", EncodeNetMessage(TNetChat{0, std::string(kNetMaxChatBytes + 1, 'x')}), "too long"},
      {"UnknownEnding", EncodeNetMessage(TNetEnd{10, 3}), "ending is unknown"},
      {"EmptySetUp", EncodeNetMessage(TNetStart{""}), "out of size"},
      {"ReadyNeitherYesNorNo", With(TNetReady{true}, 1, 2), "a yes-or-no is neither"},
  };
  // Every case must fail with a non-empty reason containing the expected words, never by crashing.
  for (const TBad& c : cases) {
    const TNetRead read = DecodeNetMessage(c.bytes);
    EXPECT_FALSE(read.ok) << c.name;
    EXPECT_NE(read.reason.find(c.reason), std::string::npos) << c.name << ": " << read.reason;
  }
}

// A client of another protocol is told so by name, so its hello is read that far only.
TEST(NetMessages, AHelloOfAnotherProtocolIsReadForItsVersionAlone) {
  // Byte 1 is the protocol. With 9 there, the bytes after the version are not read, so the
  // appended text is not refused as trailing bytes.
  std::string bytes = EncodeNetMessage(TNetHello{});
  bytes[1] = 9;
  bytes += "whatever a later version adds";
  const TNetRead read = DecodeNetMessage(bytes);
  ASSERT_TRUE(read.ok) << read.reason;
  EXPECT_EQ(std::get<TNetHello>(read.message).protocol, 9);
}

}  // namespace
