/*
 * Turns RGB pictures into a video file through FFmpeg functions loaded at run time. open() builds
 * the container, encoder, frame and colour converter in the order FFmpeg needs and writes the
 * header. add() converts one picture to YUV, sends it to the encoder and has drain() write the
 * packets that are ready; finish() ends the stream, drains the rest and writes the trailer. Parts
 * owns FFmpeg's objects and frees them, so open() may return early at any step. add() uses parts_
 * unchecked and so needs an open() that succeeded.
 */
#include "app/video/VideoEncoder.h"

#include <fmt/format.h>

#include "app/video/FfmpegLibrary.h"

namespace app {

namespace {

std::string avError(const FfmpegLibrary& av, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av.av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

struct VideoEncoder::Parts {
  FfmpegLibrary av;     // loaded before the rest is made
  bool loaded = false;  // av's functions are there (nothing was made otherwise)
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scale = nullptr;
  bool headerWritten = false;
  bool fileOpen = false;

  ~Parts() {
    // After a failed load some function pointers may be null, so none may be called.
    if (!loaded) return;
    av.sws_freeContext(scale);
    av.av_packet_free(&packet);
    av.av_frame_free(&frame);
    av.avcodec_free_context(&codec);
    if (format) {
      // The file goes before the format context, which holds its `pb`. The stream is not freed
      // here: it belongs to that context.
      if (fileOpen) av.avio_closep(&format->pb);
      av.avformat_free_context(format);
    }
  }
};

// Both are defined here because unique_ptr needs the complete Parts to delete it.
VideoEncoder::VideoEncoder() = default;
VideoEncoder::~VideoEncoder() = default;

std::string VideoEncoder::codecName() const {
  return parts_ && parts_->codec && parts_->codec->codec ? parts_->codec->codec->name : "";
}

bool VideoEncoder::open(const std::filesystem::path& file, int width, int height, int fps,
                        std::string& error) {
  // YUV 4:2:0 keeps one colour sample for each 2 x 2 pixels, so 641 x 480 is refused.
  if (width <= 0 || height <= 0 || width % 2 != 0 || height % 2 != 0 || fps <= 0) {
    error = fmt::format("a video of {}x{} at {} frames a second cannot be made (even sizes only)", width,
                        height, fps);
    return false;
  }
  auto parts = std::make_unique<Parts>();
  // parts_ is replaced only after the libraries have loaded; a failed load leaves it as it was.
  if (!(parts->loaded = parts->av.load(error))) return false;
  parts_ = std::move(parts);
  Parts& p = *parts_;
  p.av.av_log_set_level(AV_LOG_ERROR);
  width_ = width;
  height_ = height;
  const std::string name = file.string();
  int status = p.av.avformat_alloc_output_context2(&p.format, nullptr, nullptr, name.c_str());
  if (status < 0 || !p.format) {
    error = fmt::format("cannot make a video named '{}': {}", name,
                        status < 0 ? avError(p.av, status) : "no container");
    return false;
  }
  const AVCodec* codec = p.av.avcodec_find_encoder_by_name("libx264");
  if (!codec) codec = p.av.avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  if (!codec) {
    error = "FFmpeg's libraries have no video encoder here";
    return false;
  }
  p.stream = p.av.avformat_new_stream(p.format, nullptr);
  p.codec = p.av.avcodec_alloc_context3(codec);
  p.frame = p.av.av_frame_alloc();
  p.packet = p.av.av_packet_alloc();
  if (!p.stream || !p.codec || !p.frame || !p.packet) {
    error = "out of memory for the video";
    return false;
  }
  p.codec->width = width;
  p.codec->height = height;
  // One unit of time is one picture, so a picture's number is its time: at 30 a second, number 45
  // shows at 1.5 s.
  p.codec->time_base = AVRational{1, fps};
  p.codec->framerate = AVRational{fps, 1};
  p.codec->pix_fmt = AV_PIX_FMT_YUV420P;
  // A key frame comes at least every two seconds (60 pictures at 30 a second), which keeps seeking
  // quick.
  p.codec->gop_size = fps * 2;
  // Containers such as MP4 keep the codec's headers in one place instead of in the stream. The
  // encoder must know before it is opened.
  if (p.format->oformat->flags & AVFMT_GLOBALHEADER) p.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (std::string(codec->name) == "libx264") {
    p.av.av_opt_set(p.codec->priv_data, "preset", "veryfast", 0);
    p.av.av_opt_set(p.codec->priv_data, "crf", "18", 0);
  } else {
    p.codec->bit_rate = 8'000'000;
    // With this flag the quality is held at quantiser 2, given in FFmpeg's lambda units.
    p.codec->flags |= AV_CODEC_FLAG_QSCALE;
    p.codec->global_quality = FF_QP2LAMBDA * 2;
  }
  // The parameters are copied after opening, since opening the encoder fills in its headers.
  if ((status = p.av.avcodec_open2(p.codec, codec, nullptr)) < 0 ||
      (status = p.av.avcodec_parameters_from_context(p.stream->codecpar, p.codec)) < 0) {
    error = fmt::format("cannot start the {} encoder: {}", codec->name, avError(p.av, status));
    return false;
  }
  // Only a request: writing the header may pick another time base, so drain() rescales each
  // packet.
  p.stream->time_base = p.codec->time_base;
  p.frame->format = p.codec->pix_fmt;
  p.frame->width = width;
  p.frame->height = height;
  // The format and size set above decide how much memory this takes.
  if ((status = p.av.av_frame_get_buffer(p.frame, 0)) < 0) {
    error = "out of memory for the video: " + avError(p.av, status);
    return false;
  }
  p.scale = p.av.sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_YUV420P,
                                SWS_BICUBIC, nullptr, nullptr, nullptr);
  // A format with the NOFILE flag handles its own output and gets no file from here.
  if (!(p.format->oformat->flags & AVFMT_NOFILE)) {
    if ((status = p.av.avio_open(&p.format->pb, name.c_str(), AVIO_FLAG_WRITE)) < 0) {
      error = fmt::format("cannot write the video '{}': {}", name, avError(p.av, status));
      return false;
    }
    p.fileOpen = true;
  }
  if ((status = p.av.avformat_write_header(p.format, nullptr)) < 0) {
    error = fmt::format("cannot write the video '{}': {}", name, avError(p.av, status));
    return false;
  }
  p.headerWritten = true;
  return true;
}

bool VideoEncoder::add(const std::vector<std::uint8_t>& rgbBottomUp, std::string& error) {
  Parts& p = *parts_;
  const int stride = width_ * 3;
  // Three bytes a pixel and no padding between rows: 640 x 360 takes exactly 691,200 bytes.
  if (rgbBottomUp.size() != static_cast<std::size_t>(stride) * height_) {
    error = "a picture of another size than the video's";
    return false;
  }
  // The encoder may still hold the last picture's buffers; the frame then gets new ones instead of
  // overwriting them.
  int status = p.av.av_frame_make_writable(p.frame);
  if (status < 0) {
    error = avError(p.av, status);
    return false;
  }
  // Rows from the bottom up: start at the last row and step back.
  const std::uint8_t* rows[1] = {rgbBottomUp.data() + static_cast<std::size_t>(stride) * (height_ - 1)};
  // The negative stride turns the picture over during conversion: at 4 x 2 the rows are read from
  // byte 12, then byte 0.
  const int strides[1] = {-stride};
  p.av.sws_scale(p.scale, rows, strides, 0, height_, p.frame->data, p.frame->linesize);
  p.frame->pts = frames_++;
  if ((status = p.av.avcodec_send_frame(p.codec, p.frame)) < 0) {
    error = "cannot encode a picture: " + avError(p.av, status);
    return false;
  }
  return drain(false, error);
}

bool VideoEncoder::drain(bool flushing, std::string& error) {
  Parts& p = *parts_;
  for (;;) {
    const int status = p.av.avcodec_receive_packet(p.codec, p.packet);
    // EAGAIN means the encoder wants more pictures before it gives another packet; the end of the
    // stream is a good result only when flushing.
    if (status == AVERROR(EAGAIN) || (flushing && status == AVERROR_EOF)) return true;
    if (status < 0) {
      error = "cannot encode a picture: " + avError(p.av, status);
      return false;
    }
    // Each picture lasts one frame, the last one too (a container cuts a picture of no duration).
    if (p.packet->duration <= 0) p.packet->duration = 1;
    // If the stream counts in 1/15360 s and the codec in 1/30 s, time 1 becomes 512.
    p.av.av_packet_rescale_ts(p.packet, p.codec->time_base, p.stream->time_base);
    p.packet->stream_index = p.stream->index;
    // This call takes over the packet's data and leaves it blank, ready for the next round.
    const int written = p.av.av_interleaved_write_frame(p.format, p.packet);
    if (written < 0) {
      error = "cannot write the video: " + avError(p.av, written);
      return false;
    }
  }
}

bool VideoEncoder::finish(std::string& error) {
  if (!parts_ || !parts_->headerWritten) return false;
  Parts& p = *parts_;
  // A null picture marks the end of the stream; AVERROR_EOF says it was marked before, which does
  // no harm.
  int status = p.av.avcodec_send_frame(p.codec, nullptr);
  if (status < 0 && status != AVERROR_EOF) {
    error = "cannot finish the video: " + avError(p.av, status);
    return false;
  }
  if (!drain(true, error)) return false;
  if ((status = p.av.av_write_trailer(p.format)) < 0) {
    error = "cannot finish the video: " + avError(p.av, status);
    return false;
  }
  // The trailer is written once, as a second finish() stops at the first check. ~Parts() closes
  // the file itself.
  p.headerWritten = false;
  return true;
}

}  // namespace app
