/*
 * Takes a snapshot of what the game holds (resident memory, held audio channels, live textures,
 * picture frames and open database statements) and formats it as one line. LogResourceCounts only
 * reads and formats when logging is on.
 */
#include "shell/resource_counts.h"

#include "core/game_db.h"
#include "core/log.h"
#include "core/sqliter.h"
#include "platform/audio_channel.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/memory_use.h"
#include "platform/render_driver.h"

TResourceCounts ReadResourceCounts() {
  TResourceCounts counts;
  counts.residentBytes = MemoryInUse();
  counts.channels = TChannel::HeldCount();
  counts.textures = RenderDriver().TexturesAlive();
  counts.pictureFrames = TImage::FramesAlive();
  // With no game database open, statements count as zero instead of going through a null pointer.
  counts.statements = GameDb ? GameDb->OpenStatements() : 0;
  return counts;
}

std::string DescribeResourceCounts(const TResourceCounts& counts) {
  // Memory is shown in whole KB by integer division, so 1535 bytes shows as 1 KB.
  return "memory " + std::to_string(counts.residentBytes / 1024) + " KB, channels " +
         std::to_string(counts.channels) + ", textures " + std::to_string(counts.textures) + ", picture frames " +
         std::to_string(counts.pictureFrames) + ", statements " +
         std::to_string(counts.statements);
}

void LogResourceCounts() {
  // Reading /proc costs a file open: only when the log is written at all.
  if (!LoggingEnabled()) return;
  Log("Resources: " + DescribeResourceCounts(ReadResourceCounts()));
}
