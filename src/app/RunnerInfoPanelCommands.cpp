// `info-panel TEXT`: opens the self-closing information panel as a story
// script does, so its look can be checked before a place uses it.
#include <string>

#include "app/RunnerCommands.h"
#include "app/ScriptRunner.h"
#include "locations/PanelInfoNovella.h"

namespace {

RunnerStep InfoPanel(ScriptRunner& runner, const RunnerLine& line) {
  if (!PanelInfoNovella::Open(line.rest)) return runner.Fail(line, "info-panel: the scene has no panel canvas");
  return RunnerStep::Next;
}

const RunnerCommands::Registration kInfoPanel{
    {"info-panel", RunnerArgs::Required, "TEXT",
     "open the information panel (`PanelInfoNovella`) showing TEXT as written, as a story script does; it fades in "
     "over 0.5 s and its `ClickClose` fades it out and removes it",
     InfoPanel}};

}  // namespace
