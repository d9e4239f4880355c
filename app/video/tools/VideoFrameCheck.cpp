// Compares pictures of a video with screenshots (the video test: a replay rendered to a video against
// screenshots of the same replay in the window):
//   videoframecheck VIDEO FRAME SHOT.png [OTHER.png] [--ignore-bottom PIXELS]
// decodes video frame FRAME (from 0) and compares it with SHOT, rows of the bottom band left out (the
// replay's own line at the foot of the window). Passes when the mean difference is small, and, with
// OTHER (a screenshot of another moment), when the frame is nearer to SHOT than to OTHER. One line says
// the differences.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/screenshot/Screenshot.h"

namespace {

// The picture of video frame `wanted` as RGB rows from the top, or empty.
std::vector<std::uint8_t> decodeFrame(const char* file, int wanted, int& width, int& height) {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, file, nullptr, nullptr) < 0) return {};
  std::vector<std::uint8_t> picture;
  if (avformat_find_stream_info(format, nullptr) >= 0) {
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec =
        stream >= 0 ? avcodec_find_decoder(format->streams[stream]->codecpar->codec_id) : nullptr;
    AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (context && avcodec_parameters_to_context(context, format->streams[stream]->codecpar) >= 0 &&
        avcodec_open2(context, codec, nullptr) >= 0) {
      AVPacket* packet = av_packet_alloc();
      AVFrame* frame = av_frame_alloc();
      int seen = 0;
      auto take = [&]() {
        while (avcodec_receive_frame(context, frame) >= 0) {
          if (seen++ != wanted) continue;
          width = frame->width;
          height = frame->height;
          picture.resize(static_cast<std::size_t>(width) * height * 3);
          SwsContext* scale =
              sws_getContext(width, height, static_cast<AVPixelFormat>(frame->format), width, height,
                             AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
          std::uint8_t* rows[1] = {picture.data()};
          const int strides[1] = {width * 3};
          sws_scale(scale, frame->data, frame->linesize, 0, height, rows, strides);
          sws_freeContext(scale);
        }
      };
      while (picture.empty() && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream) {
          // A decoder with pictures to give takes no more until they are taken.
          while (avcodec_send_packet(context, packet) == AVERROR(EAGAIN) && picture.empty()) take();
          take();
        }
        av_packet_unref(packet);
      }
      if (picture.empty() && avcodec_send_packet(context, nullptr) >= 0) take();
      av_frame_free(&frame);
      av_packet_free(&packet);
    }
    avcodec_free_context(&context);
  }
  avformat_close_input(&format);
  return picture;
}

// The mean difference per channel (0 to 255) over the rows above the bottom band.
double meanDifference(const std::vector<std::uint8_t>& frame, const app::Screenshot& shot, int width,
                      int rows) {
  double sum = 0.0;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < width * 3; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * width * 3 + x;
      sum += std::abs(static_cast<int>(frame[at]) - static_cast<int>(shot.pixels()[at]));
    }
  return sum / (static_cast<double>(rows) * width * 3);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int bottom = 0;
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--ignore-bottom") {
      bottom = std::atoi(args[i + 1].c_str());
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                 args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      break;
    }
  if (args.size() < 3 || args.size() > 4) {
    std::fprintf(stderr,
                 "usage: videoframecheck VIDEO FRAME SHOT.png [OTHER.png] [--ignore-bottom PIXELS]\n");
    return 2;
  }
  int width = 0, height = 0;
  const std::vector<std::uint8_t> frame =
      decodeFrame(args[0].c_str(), std::atoi(args[1].c_str()), width, height);
  if (frame.empty()) {
    std::printf("videoframecheck: %s has no frame %s\n", args[0].c_str(), args[1].c_str());
    return 1;
  }
  std::string error;
  app::Screenshot shot;
  if (!shot.loadPng(args[2], error) || shot.width() != width || shot.height() != height) {
    std::printf("videoframecheck: %s: %s\n", args[2].c_str(),
                error.empty() ? "another size than the video" : error.c_str());
    return 1;
  }
  const int rows = height - bottom;
  const double same = meanDifference(frame, shot, width, rows);
  double other = -1.0;
  if (args.size() == 4) {
    app::Screenshot otherShot;
    if (!otherShot.loadPng(args[3], error) || otherShot.width() != width || otherShot.height() != height) {
      std::printf("videoframecheck: %s: cannot be compared\n", args[3].c_str());
      return 1;
    }
    other = meanDifference(frame, otherShot, width, rows);
  }
  const bool passes = same < 4.0 && (other < 0.0 || same < other);
  std::printf("videoframecheck: frame %s against %s: mean difference %.2f%s\n", args[1].c_str(),
              args[2].c_str(), same,
              other < 0.0 ? "" : (", against the other moment " + std::to_string(other)).c_str());
  return passes ? 0 : 1;
}
