// The one track as its file would be written: tests compare it before and after to tell
// whether anything of the track changed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/stream.h"
#include "track/track.h"
#include "track/track_file.h"

inline std::string TrackBytes() {
  // A stream that keeps what is written to it.
  class TTextStream : public TStream {
   public:
    size_t Read(void*, size_t) override { return 0; }
    size_t Write(const void* buffer, size_t count) override {
      text.append(static_cast<const char*>(buffer), count);
      return count;
    }
    int64_t Pos() const override { return static_cast<int64_t>(text.size()); }
    int64_t Size() const override { return static_cast<int64_t>(text.size()); }
    bool Seek(int64_t) override { return false; }
    void Close() override {}
    std::string text;
  } stream;
  WriteTrackData(stream, *Track);
  return stream.text;
}
