// What a game in a window holds for its whole run, made once the window is open: the audio
// driver and the five shared channels, the options, the language with its fonts and the
// interface skin, the shared pictures and sounds, the star field, the one track with its
// tiles, the tournaments, the twelve ships, and the hooks that let the lower layers reach
// the screens. Released in the opposite order.
#pragma once

#include <memory>
#include <string>

#include "platform/image_font.h"

class TChannel;

class TGameSetup {
 public:
  // language: the code asked for on the command line, or empty for the saved one.
  explicit TGameSetup(const std::string& language);
  ~TGameSetup();
  TGameSetup(const TGameSetup&) = delete;
  TGameSetup& operator=(const TGameSetup&) = delete;

 private:
  std::unique_ptr<TChannel> channels_[5];
  ImageFontPtr largeFont_;
};

// OpenAL first, then the software mixer ("AudioDriver: ..." in the log); silence when
// neither starts.
void StartAudio();
