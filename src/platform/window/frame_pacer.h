#pragma once

/// Works out when frames of logic and pictures are due. Times are real seconds on one clock that counts system sleep.
class FramePacer {
 public:
  explicit FramePacer(double now) : next_frame_(now), next_picture_(now), last_awake_(now) {}

  /// How many frames to run before the picture that is drawn now.
  int TakeFrames(double now, int pictures_a_second);
  double next_picture() const { return next_picture_; }

  /// The system slept, or the process was stopped, since this was last asked.
  bool HasSlept(double now);

 private:
  double next_frame_, next_picture_, last_awake_;
};
