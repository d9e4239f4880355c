#pragma once
// FFmpeg's encoding functions, taken from its shared libraries (libavcodec, libavformat, libavutil,
// libswscale of the versions the game was built with) when a video is made. The game does not link
// them: they and the libraries they pull in (some 150 codecs, network and font libraries) took about
// 30 ms to load at every start, for the one run in many that writes a video.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace app {

// X(function) for each function the encoder calls.
// clang-format off
#define TRUCK_FFMPEG_FUNCTIONS(X) \
  X(av_strerror) \
  X(av_log_set_level) \
  X(av_opt_set) \
  X(av_frame_alloc) \
  X(av_frame_free) \
  X(av_frame_get_buffer) \
  X(av_frame_make_writable) \
  X(av_packet_alloc) \
  X(av_packet_free) \
  X(av_packet_rescale_ts) \
  X(avcodec_find_encoder_by_name) \
  X(avcodec_find_encoder) \
  X(avcodec_alloc_context3) \
  X(avcodec_free_context) \
  X(avcodec_open2) \
  X(avcodec_parameters_from_context) \
  X(avcodec_send_frame) \
  X(avcodec_receive_packet) \
  X(avformat_alloc_output_context2) \
  X(avformat_free_context) \
  X(avformat_new_stream) \
  X(avformat_write_header) \
  X(av_write_trailer) \
  X(av_interleaved_write_frame) \
  X(avio_open) \
  X(avio_closep) \
  X(sws_getContext) \
  X(sws_scale) \
  X(sws_freeContext)
// clang-format on

struct FfmpegLibrary {
#define TRUCK_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
  TRUCK_FFMPEG_FUNCTIONS(TRUCK_FFMPEG_POINTER)
#undef TRUCK_FFMPEG_POINTER

  // Loads the libraries and takes every function; false, with `error`, when one is missing.
  bool load(std::string& error);
};

}  // namespace app
