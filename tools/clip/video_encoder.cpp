/*
 * Encodes pictures as Theora video in an Ogg stream, built up in memory. The first frame fixes the
 * size of the encoder, whose header packets go out before any picture. Each frame is then turned
 * into three planes of samples and submitted, and the packets that come out are appended as pages.
 */
#include "clip/video_encoder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include <glm/glm.hpp>
#include <theora/theoraenc.h>

namespace dorvent::clip {
namespace {

constexpr int kBlock = 16;  ///< A coded frame is a whole number of these each way.

int Padded(int size) {
  // Rounds up to a whole block: 16 stays 16, 17 becomes 32 and 1080 becomes 1088.
  return (size + kBlock - 1) / kBlock * kBlock;
}

/// One of Y, Cb and Cr in BT.601 with studio levels, sampled every `step` pixels.
struct Channel {
  // For colors from 0 to 255. White gives 0.859 * 255 + 16, about 235, in the first channel. The
  // weights of the other two add up to 0, so any grey gives 128 there.
  glm::vec3 weights;
  float zero;
  int step;
};

const std::array<Channel, 3> kChannels = {{
    {{0.257f, 0.504f, 0.098f}, 16, 1},
    {{-0.148f, -0.291f, 0.439f}, 128, 2},
    {{0.439f, -0.368f, -0.071f}, 128, 2},
}};

glm::vec3 AverageColor(const Bitmap& frame, int left, int top, int size) {
  glm::vec3 sum(0);
  for (int y = top; y < top + size; ++y) {
    for (int x = left; x < left + size; ++x) {
      // Beyond the right and bottom edges the last column and row are repeated, which fills the
      // padding: at a width of 20, columns 20 to 31 read column 19.
      const std::uint32_t pixel =
          frame.pixels[std::min(y, frame.height - 1) * frame.width + std::min(x, frame.width - 1)];
      sum += glm::vec3(pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff);
    }
  }
  return sum / static_cast<float>(size * size);
}

th_img_plane FillPlane(const Bitmap& frame, const Channel& channel,
                       std::vector<unsigned char>& samples) {
  const int width = Padded(frame.width) / channel.step;
  const int height = Padded(frame.height) / channel.step;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const glm::vec3 color = AverageColor(frame, x * channel.step, y * channel.step, channel.step);
      const float value = channel.zero + glm::dot(channel.weights, color);
      samples.push_back(static_cast<unsigned char>(glm::round(value)));
    }
  }
  // The plane points into the samples and does not own them. The pointer is taken after the last
  // push_back, since growing may move them.
  return {width, height, width, samples.data()};
}

bool SubmitFrame(th_enc_ctx* encoder, const Bitmap& frame) {
  // These must outlive the encode call, as the planes only point into them.
  std::array<std::vector<unsigned char>, 3> samples;
  th_ycbcr_buffer planes;
  for (std::size_t index = 0; index < samples.size(); ++index) {
    planes[index] = FillPlane(frame, kChannels[index], samples[index]);
  }
  return th_encode_ycbcr_in(encoder, planes) == 0;
}

th_enc_ctx* NewEncoder(const Bitmap& frame, int framesPerSecond, int quality) {
  th_info info;
  th_info_init(&info);
  info.frame_width = Padded(frame.width);
  info.frame_height = Padded(frame.height);
  // The picture size tells players which part of the padded frame to show.
  info.pic_width = frame.width;
  info.pic_height = frame.height;
  info.fps_numerator = framesPerSecond;
  info.fps_denominator = 1;
  // Halves the color planes each way, so it must agree with the steps of 2 in kChannels.
  info.pixel_fmt = TH_PF_420;
  info.quality = quality;
  return th_encode_alloc(&info);
}

/// Gives each packet pages of its own.
class OggWriter final {
 public:
  OggWriter() { ogg_stream_init(&stream_, 1); }
  ~OggWriter() { ogg_stream_clear(&stream_); }

  void Add(ogg_packet& packet) {
    ogg_stream_packetin(&stream_, &packet);
    // A flush does not wait for a page to fill. It loops because a page holds at most 65,025 bytes
    // of body, and a larger packet spans several.
    for (ogg_page page; ogg_stream_flush(&stream_, &page);) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  const std::string& bytes() const { return bytes_; }

 private:
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace

std::string EncodeVideo(std::span<const Bitmap> frames, int framesPerSecond, int quality) {
  if (frames.empty()) throw std::invalid_argument("there are no frames");
  const std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> encoder(
      NewEncoder(frames.front(), framesPerSecond, quality), th_encode_free);
  if (!encoder) throw std::invalid_argument("the size or the frame rate cannot be encoded");

  OggWriter file;
  ogg_packet packet;
  th_comment noComments;
  th_comment_init(&noComments);
  // The headers must be drained before the first frame goes in.
  while (th_encode_flushheader(encoder.get(), &noComments, &packet) > 0) {
    file.Add(packet);
  }
  for (const Bitmap& frame : frames) {
    if (!SubmitFrame(encoder.get(), frame))
      throw std::invalid_argument("the frames differ in size");
    // The last frame is known by its address, so the loop must keep a reference and not a copy.
    // The flag marks the end of the stream.
    while (th_encode_packetout(encoder.get(), &frame == &frames.back(), &packet) > 0) {
      file.Add(packet);
    }
  }
  return file.bytes();
}

}  // namespace dorvent::clip
