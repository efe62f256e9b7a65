/*
 * Reports messages on a fixed ring of lines, reusing the oldest one, which moves behind its
 * siblings in order and widens from nothing.
 */
#include "ui/toasts/snow_message.h"

void SnowMessage::Awake() {
  gos = node()->GetAllInChildren<Image>();
  txts = node()->GetAllInChildren<Text>();
  for (Image* line : gos) line->node()->SetActive(false);
}

void SnowMessage::Show(const std::string& text) {
  // Without lines there is nothing to index, and the modulo below would divide by zero.
  if (gos.empty()) return;
  Node* line = gos[idx]->node();
  // Showing it anew restarts whatever the line plays.
  line->SetActive(false);
  line->SetActive(true);
  line->SetAsLastSibling();
  line->SetLocalScale({0, 1});
  Tweens::ScaleX(line, 1, 0.1f);
  txts[idx]->SetText(text);
  idx = (idx + 1) % gos.size();
}
