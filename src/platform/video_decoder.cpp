/*
 * Unpacks a Theora stream from an Ogg file held in memory and turns its frames into RGBA pixels.
 * Bytes become pages, pages become packets, and packets go to the decoder, each step pulling from
 * the one before only when it runs dry. The constructor finds the stream and reads its three
 * headers; after that, each advance decodes one packet, and copying converts the picture that the
 * decoder then holds.
 */
#include "platform/video_decoder.h"

#include <algorithm>

#include <theora/theoradec.h>

#include "platform/loaded_library.h"

namespace dorvent::platform {
namespace {

// Checked against the header before the decoder allocates its frames, so that a small file cannot
// ask for huge ones.
constexpr ogg_uint32_t kLargestSide = 4096;

/// Loaded with the first video rather than with the program: the decoder and the libraries that
/// it needs (a drawing library among them) held a megabyte of memory in every game, though most
/// games show no video.
struct Theora {
  // The members below have their initial values before this body runs, so the library is already
  // open and the pointers are null.
  Theora() {
    library.Find(info_init, "th_info_init");
    library.Find(info_clear, "th_info_clear");
    library.Find(comment_init, "th_comment_init");
    library.Find(comment_clear, "th_comment_clear");
    library.Find(setup_free, "th_setup_free");
    library.Find(decode_headerin, "th_decode_headerin");
    library.Find(decode_alloc, "th_decode_alloc");
    library.Find(decode_free, "th_decode_free");
    library.Find(decode_packetin, "th_decode_packetin");
    library.Find(decode_ycbcr_out, "th_decode_ycbcr_out");
  }

  LoadedLibrary library{"libtheoradec.so.1"};
  decltype(::th_info_init)* info_init = nullptr;
  decltype(::th_info_clear)* info_clear = nullptr;
  decltype(::th_comment_init)* comment_init = nullptr;
  decltype(::th_comment_clear)* comment_clear = nullptr;
  decltype(::th_setup_free)* setup_free = nullptr;
  decltype(::th_decode_headerin)* decode_headerin = nullptr;
  decltype(::th_decode_alloc)* decode_alloc = nullptr;
  decltype(::th_decode_free)* decode_free = nullptr;
  decltype(::th_decode_packetin)* decode_packetin = nullptr;
  decltype(::th_decode_ycbcr_out)* decode_ycbcr_out = nullptr;
};

/// Throws VideoError if the decoder cannot be loaded. Kept for the rest of the run once loaded.
const Theora& LoadTheora() {
  // Tried once in a run: if the library is missing, later calls throw without looking again.
  static const Theora theora;
  if (!theora.library.usable())
    throw VideoError("videos cannot be decoded: libtheoradec.so.1 is missing");
  return theora;
}

/// BT.601 with studio levels, in 8-bit fixed point.
std::uint32_t ToPixel(int y, int cb, int cr) {
  // The 128 rounds to nearest when the sum is shifted down by 8. For y 81, cb 90 and cr 240, light
  // is 19498: red gives 65306 >> 8 = 255, green 2 >> 8 = 0, and blue -110 >> 8 = -1, which is
  // clamped to 0. The pixel is 0xff0000ff, pure red.
  const int light = 298 * (y - 16) + 128;
  const auto channel = [light](int shift) {
    return static_cast<std::uint32_t>(std::clamp((light + shift) >> 8, 0, 255));
  };
  const int blue = cb - 128;
  const int red = cr - 128;
  return channel(409 * red) | channel(-100 * blue - 208 * red) << 8 | channel(516 * blue) << 16 |
         0xff000000;
}

}  // namespace

struct VideoDecoder::State {
  // Loading comes first, so if it throws there is nothing yet to clear.
  State() : theora(LoadTheora()) {
    ogg_sync_init(&file);
    ogg_stream_init(&stream, 0);
    theora.info_init(&info);
    theora.comment_init(&comment);
  }

  ~State() {
    if (decoder) theora.decode_free(decoder);
    // The setup is still null if the headers were not read, which th_setup_free accepts.
    theora.setup_free(setup);
    theora.comment_clear(&comment);
    theora.info_clear(&info);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&file);
  }

  bool NextPage(ogg_page& page) {
    int result = 0;
    do {
      result = ogg_sync_pageout(&file, &page);  // Negative after skipping damaged bytes.
    } while (result < 0);
    // Zero asks for more bytes, but the whole file is already in, so it means the end.
    return result > 0;
  }

  bool NextPacket(ogg_packet& packet) {
    for (int result; (result = ogg_stream_packetout(&stream, &packet)) <= 0;) {
      // A gap in the stream is reported once; the next call goes on behind it.
      if (result < 0) continue;
      ogg_page page;
      if (!NextPage(page)) return false;
      ogg_stream_pagein(&stream, &page);  // Rejects the pages of other streams.
    }
    return true;
  }

  bool ReadHeader() {
    ogg_packet packet;
    // Positive means that a header was read; zero would be the first packet of video data, and a
    // negative value an error.
    return NextPacket(packet) && theora.decode_headerin(&info, &comment, &setup, &packet) > 0;
  }

  /// Every stream of the file begins with one page, before any other pages.
  bool FindVideoStream() {
    for (ogg_page page; NextPage(page) && ogg_page_bos(&page);) {
      // Drops what was left of the stream tried before, and makes the state accept this page's
      // stream. After a success it stays with that stream, so the packets that follow are all
      // video.
      ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
      ogg_stream_pagein(&stream, &page);
      if (ReadHeader()) return true;
    }
    return false;
  }

  const Theora& theora;
  ogg_sync_state file;
  ogg_stream_state stream;
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
};

VideoDecoder::VideoDecoder(std::string_view bytes) : state_(std::make_unique<State>()) {
  const auto size = static_cast<long>(bytes.size());
  // The bytes are copied, so the caller's view need not outlive the constructor. If anything below
  // throws, the finished state is still destroyed and frees what it holds.
  std::ranges::copy(bytes, ogg_sync_buffer(&state_->file, size));
  ogg_sync_wrote(&state_->file, size);
  // Two more headers follow the first: the comments and the decoding tables.
  if (!state_->FindVideoStream() || !state_->ReadHeader() || !state_->ReadHeader()) {
    throw VideoError("not a Theora video");
  }
  // A frame that is too large leaves the decoder null, and so ends in the same error as a format
  // that libtheora refuses.
  if (std::max(state_->info.frame_width, state_->info.frame_height) <= kLargestSide) {
    state_->decoder = state_->theora.decode_alloc(&state_->info, state_->setup);
  }
  if (!state_->decoder) throw VideoError("the video's format is not supported");
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::width() const {
  // The visible picture, not the coded frame, whose sides are multiples of 16: a video 1080 high
  // is coded as 1088 rows.
  return static_cast<int>(state_->info.pic_width);
}

int VideoDecoder::height() const {
  return static_cast<int>(state_->info.pic_height);
}

double VideoDecoder::framesPerSecond() const {
  // Converted before dividing, so that 30000/1001 gives about 29.97 and not 29.
  return static_cast<double>(state_->info.fps_numerator) / state_->info.fps_denominator;
}

bool VideoDecoder::Advance() {
  ogg_packet packet;
  // Zero is a new picture. A positive result repeats the previous one, and still counts as a
  // frame, or the video would run too fast.
  return state_->NextPacket(packet) &&
         state_->theora.decode_packetin(state_->decoder, &packet, nullptr) >= 0;
}

void VideoDecoder::CopyFrame(std::span<std::uint32_t> pixels) const {
  th_ycbcr_buffer planes;
  state_->theora.decode_ycbcr_out(state_->decoder, planes);
  // Colour planes may have half the width, or half of both sides. With both halved, the pixel at
  // column 5, row 3 takes its colour from column 2, row 1.
  const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
  const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
  const auto left = static_cast<int>(state_->info.pic_x);
  const auto top = static_cast<int>(state_->info.pic_y);
  const int right = left + width();
  std::size_t next = 0;
  for (int row = top; row < top + height(); ++row) {
    const unsigned char* y = planes[0].data + row * planes[0].stride;
    const unsigned char* cb = planes[1].data + (row >> shiftY) * planes[1].stride;
    const unsigned char* cr = planes[2].data + (row >> shiftY) * planes[2].stride;
    for (int column = left; column < right; ++column) {
      // Writes width x height values without gaps, so the span must have room for all of them.
      pixels[next++] = ToPixel(y[column], cb[column >> shiftX], cr[column >> shiftX]);
    }
  }
}

}  // namespace dorvent::platform
