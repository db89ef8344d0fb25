/*
 * Turns a list of picture files into one video file. All the pictures are decoded into memory
 * first, then encoded together, and the output is opened only once that has succeeded. A failure
 * on the way is printed and gives exit code 1.
 */
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <stb_image.h>

#include "clip/video_encoder.h"

namespace {

dorvent::Bitmap LoadPicture(const std::string& file) {
  dorvent::Bitmap picture;
  // The 4 asks for four channels whatever the file holds, so each pixel fills one 32-bit value and
  // the copy below fits exactly.
  stbi_uc* bytes = stbi_load(file.c_str(), &picture.width, &picture.height, nullptr, 4);
  if (!bytes) throw std::runtime_error(file + ": " + stbi_failure_reason());
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  std::memcpy(picture.pixels.data(), bytes, picture.pixels.size() * sizeof(std::uint32_t));
  stbi_image_free(bytes);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  std::string output;
  std::vector<std::string> pictures;
  int framesPerSecond = 24;
  int quality = 40;
  CLI::App options("Makes a Theora clip from pictures, such as the driver's screenshots.");
  options.add_option("output", output, "The .ogv file to write")->required();
  options.add_option("pictures", pictures, "One for each frame, all of one size")->required();
  options.add_option("--fps", framesPerSecond, "Frames a second")->check(CLI::Range(1, 120));
  options.add_option("--quality", quality, "Higher is larger")->check(CLI::Range(0, 63));
  // On bad options, or a request for help, this macro returns from main.
  CLI11_PARSE(options, argc, argv);

  try {
    std::vector<dorvent::Bitmap> frames;
    for (const std::string& picture : pictures) {
      frames.push_back(LoadPicture(picture));
    }
    const std::string video = dorvent::clip::EncodeVideo(frames, framesPerSecond, quality);
    // The flush comes before the test, so that a write that fails late, as on a full disk, is
    // noticed.
    if (!(std::ofstream(output, std::ios::binary) << video << std::flush)) {
      throw std::runtime_error(output + " cannot be written");
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
