// qx_make_icons FOLDER NAME SIZE...: the desktop icon as FOLDER/hicolor/SxS/apps/NAME.png for
// each size and FOLDER/hicolor/scalable/apps/NAME.svg, the layout of the icon theme.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "icons/icon_design.h"
#include "icons/icon_files.h"
#include "raster/picture_file.h"

// Exits with 2 on a usage or size error and with 1 when a file cannot be written.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: qx_make_icons FOLDER NAME SIZE...\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/hicolor/", name = argv[2];
  // The design is built once and shared by every raster size and by the SVG.
  const std::vector<icons::Element> design = icons::IconDesign();
  for (int i = 3; i < argc; ++i) {
    // atoi gives 0 for text that is not a number, so "abc" fails the 8..1024 check just as 2000
    // does; the first bad size stops the run, and PNGs for earlier sizes are already on disk.
    const int size = std::atoi(argv[i]);
    if (size < 8 || size > 1024) {
      std::fprintf(stderr, "qx_make_icons: not a size: %s\n", argv[i]);
      return 2;
    }
    const std::string edge = std::to_string(size);
    std::string error;
    // For size 48 the picture goes to FOLDER/hicolor/48x48/apps/NAME.png; SavePicture puts its
    // failure text into error.
    if (!raster::SavePicture(icons::PaintIcon(design, size), raster::PictureFormat::kRgba,
                             folder + edge + "x" + edge + "/apps/" + name + ".png", &error)) {
      std::fprintf(stderr, "qx_make_icons: %s\n", error.c_str());
      return 1;
    }
  }
  const std::filesystem::path svg = folder + "scalable/apps/" + name + ".svg";
  // The scalable/apps folder is created first so that the stream can open the SVG inside it.
  std::filesystem::create_directories(svg.parent_path());
  std::ofstream out(svg, std::ios::binary);
  out << icons::IconSvg(design);
  // Checking the stream after the flush catches a failed open as well as a failed write.
  if (!out.flush()) {
    std::fprintf(stderr, "qx_make_icons: cannot write %s\n", svg.c_str());
    return 1;
  }
  return 0;
}
