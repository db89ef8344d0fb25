/*
 * Plays voices through OpenAL without making the caller wait for the device or for rendering. One
 * thread opens the device, and workers started by Prepare render clips and publish each buffer's
 * handle in buffers_. Update then pairs voices with channels, each of which owns one source. A
 * handle other than 0 can only exist once the device is open, which is why Start and FreeChannel
 * use OpenAL without checking the connection.
 */
#include "engine/audio/speakers.h"

#include <algorithm>
#include <chrono>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/synthesizer.h"

namespace dorvent::engine {
namespace {

/// Beyond this many voices, a new one replaces the effect that has played longest.
constexpr std::size_t kMaxChannels = 32;

// Returns at once. This works because the future comes from std::launch::async; a deferred one
// would never report ready.
template <class T>
bool IsReady(const std::shared_future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

ALuint Upload(const Wave& wave) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // OpenAL copies the samples, so the wave may be destroyed after this call. The size is in bytes,
  // over all channels.
  alBufferData(buffer, wave.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
               wave.samples.data(),
               static_cast<ALsizei>(wave.samples.size() * sizeof(std::int16_t)), kSampleRate);
  return buffer;
}

ALuint NewSource() {
  ALuint source = 0;
  alGenSources(1, &source);
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  // The resamplers are listed from worst to best, and the default one makes high notes gritty.
  alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
  return source;
}

void Adjust(ALuint source, const Voice& voice) {
  alSourcef(source, AL_GAIN, voice.volume);
  alSourcef(source, AL_PITCH, voice.pitch);
  alSourcei(source, AL_LOOPING, voice.loop);
}

// The flag works both ways: set by the owner it stops the source, and a source that has reached
// its end sets it. The state is checked before pausing or resuming because alSourcePlay on a
// source that is already playing would start it over.
void Follow(ALuint source, Voice& voice) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (voice.finished || state == AL_STOPPED) {
    alSourceStop(source);
    voice.finished = true;
    return;
  }
  Adjust(source, voice);
  if (voice.paused && state == AL_PLAYING) alSourcePause(source);
  if (!voice.paused && state == AL_PAUSED) alSourcePlay(source);
  alGetSourcef(source, AL_SEC_OFFSET, &voice.position);
}

}  // namespace

class Speakers::Connection final {
 public:
  /// Null if there is no device.
  static std::shared_ptr<Connection> Open() {
    // Held from the start by a shared pointer, so the early returns below release whatever was
    // opened so far through the destructor.
    auto connection = std::make_shared<Connection>();
    connection->device_ = alcOpenDevice(nullptr);
    if (!connection->device_) return nullptr;
    // No sound has a place in space, so filtering for headphones would only colour them.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    connection->context_ = alcCreateContext(connection->device_, attributes);
    if (!connection->context_ || !alcMakeContextCurrent(connection->context_)) return nullptr;
    return connection;
  }

  ~Connection() {
    if (context_) {
      // A context must not be current when it is destroyed, and a device cannot be closed while it
      // still has one.
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }

  ALCdevice* device() const { return device_; }

 private:
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
};

Speakers::Speakers() : opening_(std::async(std::launch::async, Connection::Open)) {}

Speakers::~Speakers() {
  // Workers skip their remaining clips from here on. The order below matters: a buffer cannot be
  // deleted while a source uses it, and clearing workers_ blocks until each worker has ended,
  // after which no new handle can appear. The connection goes last, with the members.
  closing_ = true;
  for (const Channel& channel : channels_) {
    alDeleteSources(1, &channel.source);
  }
  workers_.clear();
  for (const auto& [name, slot] : buffers_) {
    if (const ALuint buffer = slot) alDeleteBuffers(1, &buffer);
  }
}

Speakers::Connection* Speakers::connection() const {
  return IsReady(opening_) ? opening_.get().get() : nullptr;
}

// False while the device is still being opened.
bool Speakers::Failed() const {
  return IsReady(opening_) && !opening_.get();
}

void Speakers::Prepare(const std::vector<AudioClip>& clips) {
  std::vector<std::pair<AudioClip, std::atomic<unsigned>*>> jobs;
  for (const AudioClip& clip : clips) {
    // A name is queued only once, however often it is prepared. The workers keep pointers to the
    // map's values, which stay valid because inserting into a std::map does not move its elements.
    const auto [slot, isNew] = buffers_.try_emplace(clip.name, 0);
    if (isNew) jobs.emplace_back(clip, &slot->second);
  }
  if (jobs.empty()) return;
  workers_.push_back(std::async(std::launch::async, [this, jobs, opening = opening_] {
    // Without a device the slots stay 0 for good.
    if (!opening.get()) return;
    for (const auto& [clip, slot] : jobs) {
      if (!closing_) *slot = Upload(clip.Render());
    }
  }));
}

// Channels are followed first, so that those whose voices have ended are free for the new ones. A
// voice that is paused before it has started gets no channel until it is resumed.
void Speakers::Update(const std::vector<std::shared_ptr<Voice>>& voices) {
  for (Channel& channel : channels_) {
    if (!channel.voice) continue;
    Follow(channel.source, *channel.voice);
    if (channel.voice->finished) channel.voice.reset();
  }
  for (const auto& voice : voices) {
    const bool started = std::ranges::find(channels_, voice, &Channel::voice) != channels_.end();
    if (!started && !voice->finished && !voice->paused) Start(voice);
  }
}

void Speakers::Start(const std::shared_ptr<Voice>& voice) {
  Prepare({voice->clip});
  const ALuint buffer = buffers_.at(voice->clip.name);
  if (buffer == 0) {
    // The clip is not rendered yet. An effect is given up rather than heard late, while a loop
    // stays unfinished and is tried again at the next Update.
    voice->finished = !voice->loop;
    return;
  }
  Channel& channel = FreeChannel();
  channel.voice = voice;
  // OpenAL refuses a new buffer on a playing source, so FreeChannel has to return a stopped one.
  // The offset is set after the buffer and takes effect when the source is played.
  alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(channel.source, AL_SEC_OFFSET, voice->position);
  Adjust(channel.source, *voice);
  alSourcePlay(channel.source);
}

Speakers::Channel& Speakers::FreeChannel() {
  for (Channel& channel : channels_) {
    if (!channel.voice) return channel;
  }
  if (channels_.size() < kMaxChannels) return channels_.emplace_back(Channel{NewSource()});
  // Loops count as -1 and so lose to any effect: among effects at 0.2 and 1.5 seconds and a loop
  // at 90, the one at 1.5 is replaced. The reference returned is good only until channels_ grows.
  Channel& oldest = *std::ranges::max_element(channels_, {}, [](const Channel& channel) {
    return channel.voice->loop ? -1 : channel.voice->position;
  });
  oldest.voice->finished = true;
  alSourceStop(oldest.source);
  return oldest;
}

// Halts the whole device, so the sources keep their states and Follow does not take them for
// paused or stopped.
void Speakers::Suspend(bool suspended) {
  if (!connection()) return;
  if (suspended) {
    alcDevicePauseSOFT(connection()->device());
  } else {
    alcDeviceResumeSOFT(connection()->device());
  }
}

}  // namespace dorvent::engine
