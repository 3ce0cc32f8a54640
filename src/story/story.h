#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "game/game_events.h"
#include "host/host.h"
#include "host/sound.h"
#include "match/match_flow.h"
#include "story/story_screen.h"

namespace pikarin {

// The story told on the main window in 37 steps: each click on the caption runs the step
// numbered story_step and counts it on. Four steps set up the matches; the last one ends the
// program.
class Story {
 public:
  // The story sets each match up on `match`.
  Story(MatchFlow& match, StoryScreen& screen, Host& host, Sound& sound)
      : match_(match), screen_(screen), host_(host), sound_(sound) {}

  static constexpr std::string_view kPrologueCaption = "ぷろろーぐ";
  // The picture the story screen shows with the prologue's caption.
  static constexpr StoryPicture kProloguePicture = StoryPicture::CastleNight;
  static constexpr int kLastStep = 36;
  // The range of the step counter: the stage select takes any number in it, and an advance
  // from the highest stays there.
  static constexpr int kLowestStep = -32768;
  static constexpr int kHighestStep = 32767;

  // Where the story reports each caption it tells, and what a match's set-up goes on with once
  // the board is ready (the game reports the match's start).
  void SetReport(const GameReport& report) { report_ = &report; }
  void SetMatchSetUp(std::function<void()> match_set_up) {
    match_set_up_ = std::move(match_set_up);
  }

  // The click action of the caption (and of a won match's end).
  void Advance();
  // The fight picture grows from its corner before every match.
  void FightIntro();
  // Every 500 ms: the caption's pointer bobs.
  void CaptionPointerTick();

  // The step the next advance runs; the stage select may set any number from kLowestStep to
  // kHighestStep.
  int story_step = 0;
  // Which of the two pointer pictures the caption shows next.
  int pointer_phase = 0;

 private:
  void RunStep(int n);
  void Flash(StoryPicture flash_picture, StoryPicture resting_picture);
  void SetUpMatch(int match);
  void ShowStoryAgain(StoryPicture picture, std::string_view caption);
  // The story screen rests on `picture` (None: it stays as it is).
  void ShowRestingPicture(StoryPicture picture);
  // The step's caption, with the picture it left on the screen if that one is new.
  void ReportCaption(std::string_view caption);

  MatchFlow& match_;
  StoryScreen& screen_;
  Host& host_;
  Sound& sound_;
  const GameReport* report_ = nullptr;
  std::function<void()> match_set_up_;
  // The picture the story screen rests on, and the one it rested on when a caption was last told.
  StoryPicture resting_picture_ = kProloguePicture;
  StoryPicture told_picture_ = kProloguePicture;
};

// The caption of step n (empty for a step that sets up a match or ends the game), and the
// picture the story screen rests on after it (None: the one shown before stays).
std::string_view StepCaption(int n);
StoryPicture StepPicture(int n);

// The names the story tells of: the hero, the four opponents (in match order), the mould king's
// castle and the game's title. A caption never breaks a line inside one of them.
std::span<const std::string_view> StoryNames();

}  // namespace pikarin
