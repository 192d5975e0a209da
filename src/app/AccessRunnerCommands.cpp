// The runner's view of the self-voicing: what the voice was asked to say.
#include "app/RunnerSnapshots.h"
#include "platform/headless/SpeechRecorder.h"

namespace {

void WriteSpeech(Json& snap, Scene&) {
  const auto* recorder = dynamic_cast<const SpeechRecorder*>(Speech::Installed());
  if (!recorder) return;  // a real voice keeps no record
  Json said = Json::array();
  for (const SpeechRecorder::Line& line : recorder->said()) {
    said.push_back(Json{{"text", line.text}, {"language", line.language}});
  }
  snap["speech"] = Json{{"said", said}, {"stops", recorder->stops()}, {"speaking", recorder->IsSpeaking()}};
}

const RunnerSnapshots::Registration kSpeech{"speech", WriteSpeech};

}  // namespace
