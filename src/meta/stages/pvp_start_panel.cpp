/*
 * Fills a banner, shows it and hides it five seconds later.
 */
#include "meta/stages/pvp_start_panel.h"

#include "platform/format.h"

void PVPStartPanel::ShowAndHide(const std::string& name, int mmr) {
  constexpr float kShownSeconds = 5;
  txt_name->SetText(RichText::Escape(name));
  txt_mmr->SetText(Format("{0:n0}pt", mmr));
  node()->SetActive(true);
  // An earlier call's timer would otherwise cut the new banner short.
  hiding_.Stop();
  hiding_ = InvokeReal(kShownSeconds, [this] { node()->SetActive(false); });
}
