/*
 * Collects the retries of failed steps behind a single panel and runs them together on one press.
 */
#include "game/startup/startup_failure.h"

#include "foundation/string_ex.h"
#include "game/gm.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "ui/toasts/toast_group.h"

void StartupFailure::Report(std::string_view what, const std::string& detail, Action retry) {
  const std::string headline = StringEx::L(what);
  Debug::LogError(headline + ' ' + detail);
  StartupFailure& panel = *instance();
  panel.node()->SetActive(true);
  // Only the first failure writes its text on the panel; later ones are logged and add their
  // retry.
  if (panel.retries_.empty()) {
    panel.txt_what->SetText(headline);
    panel.txt_detail->SetText(RichText::Escape(StringEx::TryL(detail)));
  }
  panel.retries_.push_back(std::move(retry));
}

void StartupFailure::Btn_Retry() {
  node()->SetActive(false);
  // The list is emptied before the retries run, because one that fails at once reports again and
  // adds to it.
  for (const Action& retry : std::exchange(retries_, {})) retry();
}

void StartupFailure::Btn_Quit() { Application::Quit(); }

void QuitWithAlert(const std::string& text) {
  Debug::LogWarning(text);
  ToastGroup::Alert(text);
  GM::inst()->InvokeReal(ToastGroup::HidingTimeAlert, Application::Quit);
}
