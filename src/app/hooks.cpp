/*
 * Fills the hooks through which lower layers reach toasts, server functions and translation
 * without including those headers themselves.
 */
#include "app/hooks.h"

#include "foundation/hooks.h"
#include "game/services/network_mng.h"
#include "platform/localization.h"
#include "platform/online.h"
#include "ui/toasts/toast_group.h"

void InstallHooks() {
  Hooks::show_toast = ToastGroup::Show;
  Hooks::show_alert = ToastGroup::Alert;
  // `answer` is copied into the callback, which may run after this function has returned.
  Hooks::post_function = [](const std::string& name, const Fields& fields, Hooks::FunctionAnswer answer) {
    NetworkMng::Call(name, false, fields,
                     [answer](const WebRequest& request) { answer(request.IsSuccess(), request.body()); });
  };
  // A failed translation hands on an empty text together with its error.
  Localization::SetMachineTranslator([](const std::string& text, const std::string& language, auto done) {
    Online::Translate(text, language,
                      [done](const Online::Result& result) { done(result.value.value_or(""), result.error); });
  });
}
