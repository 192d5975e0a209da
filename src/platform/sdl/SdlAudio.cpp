/*
 * Plays music and sounds through SDL_mixer, with clips known by number. LoadClip checks a name,
 * measures its file and hands out an index into clips_, which the playing calls take. Sounds go
 * through Chunk, or PitchedChunk for a changed pitch, and on to PlayChunk, while music keeps a
 * single stream in music_. Opening falls back from the real device to SDL's dummy one, and open_
 * stays false when neither works.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "platform/AssetName.h"
#include "platform/sdl/PitchShift.h"

namespace {

int MixVolume(float gain) {
  if (!(gain > 0.0f)) return 0;  // also NaN
  // A gain of 0.5 gives 64 of SDL_mixer's 128 steps; gains above 1 are capped at full volume.
  return std::min(MIX_MAX_VOLUME, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path audioDir) : audioDir_(std::move(audioDir)) {}

std::unique_ptr<SdlAudio> SdlAudio::Open(std::filesystem::path assetsDir, bool silent) {
  std::unique_ptr<SdlAudio> audio(new SdlAudio(std::move(assetsDir) / "audio"));
  if (!silent && audio->OpenDevice({})) return audio;
  // Set before the second attempt, so it is true whether or not the dummy device opens. Without a
  // device the object is still returned, and LoadClip then answers -1.
  audio->silent_ = true;
  if (!audio->OpenDevice("dummy")) {
    Debug::LogWarning("no audio at all; clips will not load");
  }
  return audio;
}

bool SdlAudio::OpenDevice(const std::string& driver) {
  context_.emplace(SdlContext::Audio, driver);
  std::string error = context_->error();
  // The mixer converts every clip to this format when it loads it.
  if (error.empty() && Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) error = Mix_GetError();
  if (!error.empty()) {
    Debug::LogWarning("audio device " + std::string(driver.empty() ? "" : "'" + driver + "' ") +
                      "cannot open (" + error + ")" + (driver.empty() ? "; playing silent" : ""));
    // Gives up this hold on the audio subsystem. SdlContext applies a driver name only when it
    // starts the subsystem, so a hold kept here would stop the next attempt from choosing another
    // driver.
    context_.reset();
    return false;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  return true;
}

// Playback halts before anything it reads is freed, and the chunks go before the mixer closes.
// Pitched chunks do not own their samples; those vectors are destroyed with pitched_ after this
// body. The context is released last because that may shut down SDL_mixer and the audio subsystem.
SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (music_ != nullptr) Mix_FreeMusic(music_);
    for (auto& [key, pitched] : pitched_) Mix_FreeChunk(pitched.chunk);
    for (Clip& clip : clips_) {
      if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
  }
  context_.reset();
}

// ---------------------------------------------------------------------------
// Clips

int SdlAudio::LoadClip(const std::string& name) {
  // The answer for a name is settled once: a loaded name returns its number again and a failed one
  // stays -1, without another look at the disk or a second warning.
  if (auto it = byName_.find(name); it != byName_.end()) return it->second;
  if (failed_.count(name) != 0) return -1;
  auto fail = [&](const std::string& why) {
    Debug::LogWarning("audio clip '" + name + "' cannot load: " + why);
    failed_.insert(name);
    return -1;
  };
  if (!open_) return fail("no audio device");
  // Names come from data files; none may reach a file outside audio/.
  if (const auto problem = AssetName::Problem(name)) return fail("not a name inside audio/: " + *problem);
  std::filesystem::path file;
  std::error_code ec;
  for (const char* extension : {".ogg", ".wav"}) {
    const std::filesystem::path candidate = audioDir_ / (name + extension);
    if (std::filesystem::is_regular_file(candidate, ec)) {
      file = candidate;
      break;
    }
  }
  if (file.empty()) return fail("no " + name + ".ogg or " + name + ".wav in " + audioDir_.string());
  // Opening the file as music reads its header and its length without
  // decoding it, and refuses what is not a sound at all.
  Mix_Music* probe = Mix_LoadMUS(file.string().c_str());
  if (probe == nullptr) return fail(file.string() + ": " + Mix_GetError());
  const double seconds = Mix_MusicDuration(probe);
  Mix_FreeMusic(probe);
  if (!(seconds > 0.0)) return fail(file.string() + ": no length (an empty or damaged file)");
  // Ids are indexes, so clips_ may only grow. Removing or reordering entries would make the ids
  // held by callers, byName_, pitched_ and musicClip_ mean other clips.
  clips_.push_back(Clip{name, file, seconds, nullptr});
  const int id = static_cast<int>(clips_.size()) - 1;
  byName_.emplace(name, id);
  return id;
}

const SdlAudio::Clip* SdlAudio::Find(int clip) const {
  if (clip < 0 || static_cast<size_t>(clip) >= clips_.size()) return nullptr;
  return &clips_[static_cast<size_t>(clip)];
}

Mix_Chunk* SdlAudio::Chunk(int clip) {
  if (Find(clip) == nullptr) return nullptr;
  Clip& entry = clips_[static_cast<size_t>(clip)];
  // A failed decode is recorded in failed_, so it is tried and logged once. The clip keeps its id
  // and length, and PlayMusic can still try it because it does not look at failed_.
  if (entry.chunk == nullptr && failed_.count(entry.name) == 0) {
    entry.chunk = Mix_LoadWAV_RW(SDL_RWFromFile(entry.file.string().c_str(), "rb"), 1);
    if (entry.chunk == nullptr) {
      Debug::LogWarning("audio clip '" + entry.name + "' cannot play as a sound: " + Mix_GetError());
      failed_.insert(entry.name);
    }
  }
  return entry.chunk;
}

float SdlAudio::ClipLength(int clip) const {
  const Clip* entry = Find(clip);
  return entry == nullptr ? 0.0f : static_cast<float>(entry->seconds);
}

// ---------------------------------------------------------------------------
// Music

void SdlAudio::PlayMusic(int clip, bool loop, float gain) {
  const Clip* entry = Find(clip);
  if (entry == nullptr || !open_) return;
  // The same clip keeps its open stream and simply starts again from the beginning. For another
  // clip the old stream is halted and freed first.
  if (clip != musicClip_) {
    Mix_HaltMusic();
    if (music_ != nullptr) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(entry->file.string().c_str());
    // The -1 after a failure makes the next request for this clip try the file again.
    musicClip_ = music_ != nullptr ? clip : -1;
    if (music_ == nullptr) {
      Debug::LogWarning("music '" + entry->name + "' cannot play: " + Mix_GetError());
      return;
    }
  }
  // The volume is set before the stream starts, so the first buffer
  // already plays at the new gain.
  Mix_VolumeMusic(MixVolume(gain));
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::StopMusic() {
  if (open_) Mix_HaltMusic();
}

void SdlAudio::SetMusicGain(float gain) {
  if (open_) Mix_VolumeMusic(MixVolume(gain));
}

bool SdlAudio::MusicPlaying() const { return open_ && Mix_PlayingMusic() != 0; }

// ---------------------------------------------------------------------------
// Sounds

int SdlAudio::PlaySound(int clip, float gain) { return PlayChunk(Chunk(clip), gain); }

int SdlAudio::PlayChunk(Mix_Chunk* chunk, float gain) {
  if (chunk == nullptr) return -1;
  // Choose the channel first so its volume is right before it starts.
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return -1;  // every sound channel busy: this one is skipped
  Mix_Volume(channel, MixVolume(gain));
  return Mix_PlayChannel(channel, chunk, 0);
}

Mix_Chunk* SdlAudio::PitchedChunk(int clip, float pitch) {
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr) return nullptr;
  // A streak raises the pitch in small steps: hundredths are close enough
  // and keep the number of copies small.
  const long hundredths = std::lround(pitch * 100.0f);
  if (hundredths == 100 || hundredths <= 0) return chunk;
  // Clip 3 at pitch 1.06 gets key 300106. Keys stay distinct as long as hundredths is below
  // 100000, that is, for pitches under 1000.
  const long key = static_cast<long>(clip) * 100000 + hundredths;
  if (auto it = pitched_.find(key); it != pitched_.end()) return it->second.chunk;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The mixer keeps every chunk in the device's format, which was opened as 16-bit.
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS || channels <= 0) return chunk;
  // alen counts bytes: in 16-bit stereo a frame takes 4, so 176400 bytes are 44100 frames.
  const std::size_t frames = chunk->alen / (sizeof(std::int16_t) * static_cast<std::size_t>(channels));
  Pitched made;
  made.samples = PitchShift::Resample(reinterpret_cast<const std::int16_t*>(chunk->abuf), frames, channels,
                                      static_cast<float>(hundredths) / 100.0f);
  // The chunk points straight into made.samples. Moving a vector hands over its buffer, so the
  // pointer still holds once the entry is in pitched_, but the samples must not be resized
  // afterwards.
  made.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made.samples.data()),
                                 static_cast<Uint32>(made.samples.size() * sizeof(std::int16_t)));
  if (made.chunk == nullptr) return chunk;
  return pitched_.emplace(key, std::move(made)).first->second.chunk;
}

int SdlAudio::PlayPitched(int clip, float gain, float pitch) { return PlayChunk(PitchedChunk(clip, pitch), gain); }

void SdlAudio::SetSoundGain(int channel, float gain) {
  // SDL_mixer takes channel -1 to mean all channels. The range check keeps the -1 of a failed play
  // from changing every sound.
  if (IsSoundChannel(channel)) Mix_Volume(channel, MixVolume(gain));
}

void SdlAudio::StopSound(int channel) {
  if (IsSoundChannel(channel)) Mix_HaltChannel(channel);
}
