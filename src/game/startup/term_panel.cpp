/*
 * Shows the consent panel and remembers the acceptance in the preferences, which CheckTerm reads.
 */
#include "game/startup/term_panel.h"

#include "foundation/resources_store.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace {

constexpr const char* kAcceptedKey = "term";

}  // namespace

bool TermPanel::CheckTerm() { return Prefs::GetInt(kAcceptedKey) != 0 || Device::SystemLanguage() != "Korean"; }

TermPanel* TermPanel::Instantiate() {
  return ResourcesStore::LoadTemplate("PrefabLibrary/term_pn")->Instantiate().Get<TermPanel>();
}

void TermPanel::Show(Action cb) {
  node()->SetActive(true);
  toggle->SetOn(false);
  // Applies the cleared toggle to the button, so OK stays disabled until the player ticks it.
  OnToggle();
  onOK = std::move(cb);
}

void TermPanel::Btn_Ok() {
  Prefs::SetInt(kAcceptedKey, 1);
  // The mark is already stored here, so CheckTerm holds inside the callback.
  if (onOK) onOK();
  node()->Destroy();
}

void TermPanel::ShowTerm() { Device::OpenUrl(Config::Get("url_terms")); }
